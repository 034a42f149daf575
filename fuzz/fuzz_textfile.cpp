// The text-file reader: any bytes on disk, read as lines and as one text.
// Both readings must agree, since the notepad takes the text whole while the
// other pages take it line by line.

#include "require.h"
#include "textfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace
{
QString Path()
{
    static QTemporaryDir dir;
    return dir.filePath(QStringLiteral("data.dat"));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile file(Path());
        REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        REQUIRE(file.write(bytes) == bytes.size());
    }
    const auto lines = core::ReadTextLines(Path());
    const auto joined = core::ReadTextJoined(Path());
    REQUIRE(lines && joined);
    REQUIRE(lines->join(QLatin1Char('\n')) == *joined);

    // Lines without the bytes the reader drops survive a write and a read.
    const QList<QByteArray> raw = core::LinesFromDiskBytes(bytes);
    QByteArray text;
    for (const QByteArray& line : raw)
        text += line + '\n';
    REQUIRE(core::LinesFromDiskBytes(core::ToDiskBytes(text)) == raw);
    return 0;
}
