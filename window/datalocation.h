#pragma once
// The data folder a run works in, found and readied the way a start does it:
// the program's start and the tests' windows take it from here alike.

#include "datafolder.h"

#include <optional>

namespace platform
{
class Services;
}

// The folder of this run's data files, readied for its first start. When
// none can be had, says so (in the services' error box) and gives nothing:
// then nothing may be read or written, least of all in the working
// directory.
std::optional<core::DataLocation> FindDataFolder(platform::Services& services);
