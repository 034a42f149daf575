// "student_info.dat": any lines give a record, and the record written back
// gives the same record, picture marks included, at the next start.

#include "require.h"
#include "studentrecord.h"
#include "textfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const core::StudentRecord record =
        core::StudentRecordFromLines(core::TextLinesFromDiskBytes(bytes));
    const QByteArray saved = core::ToDiskBytes(core::ToDiskText(core::StudentRecordText(record)));
    const core::StudentRecord again =
        core::StudentRecordFromLines(core::TextLinesFromDiskBytes(saved));
    REQUIRE(again.fields == record.fields);
    REQUIRE(again.photo == record.photo);
    REQUIRE(again.timeTable == record.timeTable);
    return 0;
}
