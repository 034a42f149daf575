// "hw.dat": any lines become rows, and the rows written back give the same
// rows at the next start.

#include "pages/homeworkrows.h"
#include "require.h"
#include "storage/datafiles.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<HomeworkRow> rows = HomeworkRowsFromLines(storage::TextLinesFromDiskBytes(bytes));
    QStringList texts;
    for (const HomeworkRow& row : rows) {
        REQUIRE(!row.text.isEmpty());
        REQUIRE(row.text == row.name || row.text == row.name + QLatin1Char('=') + row.value);
        texts.append(row.text);
    }
    const QByteArray saved = storage::ToDiskBytes(HomeworkFileText(texts).toLocal8Bit());
    const QList<HomeworkRow> again = HomeworkRowsFromLines(storage::TextLinesFromDiskBytes(saved));
    REQUIRE(again.size() == rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        REQUIRE(again[i].name == rows[i].name);
        REQUIRE(again[i].value == rows[i].value);
        REQUIRE(again[i].text == rows[i].text);
    }
    return 0;
}
