#pragma once
// The data folder's files for a page made on its own: what the benchmarks
// time when they time one page's load or save.

#include "datafiles.h"
#include "datafolder.h"
#include "fakeplatform.h"

inline DataFiles FilesOf(FakePlatform& fake)
{
    DataFiles files(fake, fake.dataFolder());
    return files;
}
