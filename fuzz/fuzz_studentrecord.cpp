// "student_info.dat": any lines give a record, and the record written back
// gives the same record, picture marks included, at the next start.

#include "pages/studentrecord.h"
#include "require.h"
#include "storage/datafiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const StudentRecord record = StudentRecordFromLines(storage::TextLinesFromDiskBytes(bytes));
    const QByteArray saved = storage::ToDiskBytes(StudentRecordText(record).toLocal8Bit());
    const StudentRecord again = StudentRecordFromLines(storage::TextLinesFromDiskBytes(saved));
    REQUIRE(again.fields == record.fields);
    REQUIRE(again.photo == record.photo);
    REQUIRE(again.timeTable == record.timeTable);
    return 0;
}
