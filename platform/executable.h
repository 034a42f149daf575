#pragma once
// Where the running executable really is.

#include <QString>

#include <optional>

namespace platform
{

// The executable's folder with a trailing separator, as a path Qt's file
// calls reach it by; nothing when the system will not tell.
std::optional<QString> ExecutableDirectory();

} // namespace platform
