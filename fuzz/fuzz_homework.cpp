// "hw.dat": any lines become rows, and the rows written back give the same
// rows at the next start.

#include "homeworkfile.h"
#include "require.h"
#include "textfile.h"

#include <cstddef>
#include <cstdint>

// Turns the input bytes into homework rows, checks each row's text against its name and value,
// then saves the texts alone and parses them again, so names and values must be recovered from the
// text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<core::HomeworkRow> rows =
        core::HomeworkRowsFromLines(core::TextLinesFromDiskBytes(bytes));
    QStringList texts;
    for (const core::HomeworkRow& row : rows) {
        REQUIRE(!row.text.isEmpty());
        // Either the whole text is the name, or the parts rejoin exactly: "Math=Mon" passes as
        // "Math" and "Mon".
        REQUIRE(row.text == row.name || row.text == row.name + QLatin1Char('=') + row.value);
        texts.append(row.text);
    }
    const QByteArray saved = core::ToDiskBytes(core::ToDiskText(core::HomeworkFileText(texts)));
    const QList<core::HomeworkRow> again =
        core::HomeworkRowsFromLines(core::TextLinesFromDiskBytes(saved));
    // Must come before the loop, which indexes again up to the size of rows.
    REQUIRE(again.size() == rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        REQUIRE(again[i].name == rows[i].name);
        REQUIRE(again[i].value == rows[i].value);
        REQUIRE(again[i].text == rows[i].text);
    }
    return 0;
}
