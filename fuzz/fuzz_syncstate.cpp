// The sync's state file, damaged any way: refused whole or read, and a
// state read is written back to the same bytes' meaning.

#include "require.h"
#include "syncstate.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<core::SyncState> state = core::SyncStateFromBytes(bytes);
    if (!state)
        return 0;
    for (const core::SyncedTask& task : state->tasks)
        REQUIRE(!task.uid.isEmpty() && !task.text.contains(QLatin1Char('\n')));
    const QByteArray saved = core::SyncStateBytes(*state);
    const std::optional<core::SyncState> again = core::SyncStateFromBytes(saved);
    REQUIRE(again.has_value());
    REQUIRE(core::SyncStateBytes(*again) == saved);
    return 0;
}
