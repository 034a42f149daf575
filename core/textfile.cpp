#include "textfile.h"

#include <QStringDecoder>

#include <optional>

namespace core
{

namespace
{
// What Windows-1252 puts at 0x80 to 0x9F; the rest of the code page is
// Latin-1. Kept here rather than asked of a codec library, which may not be
// present.
constexpr char16_t Windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QStringDecoder SystemDecoder()
{
    return QStringDecoder(QStringConverter::System, QStringConverter::Flag::Stateless |
                                                        QStringConverter::Flag::ConvertInitialBom);
}

// A UTF-8 byte-order mark at the start of a file marks its encoding and is no
// character of its text; anywhere else the character is kept.
void DropByteOrderMark(QString& text)
{
    if (text.startsWith(QChar(QChar::ByteOrderMark)))
        text.remove(0, 1);
}

// The bytes in the system's encoding; nothing when they are not valid in it.
std::optional<QString> SystemText(QStringDecoder& decoder, const QByteArray& bytes)
{
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}
} // namespace

// Every byte as Windows-1252: the five bytes that code page leaves undefined
// become the control characters of the same number.
static QString FromWindows1252(const QByteArray& bytes);

QByteArray ToDiskBytes(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size() + text.count('\n'));
    qsizetype start = 0;
    for (qsizetype feed; (feed = text.indexOf('\n', start)) >= 0; start = feed + 1) {
        out.append(text.constData() + start, feed - start);
        out.append("\r\n", 2);
    }
    out.append(text.constData() + start, text.size() - start);
    return out;
}

QList<QByteArray> LinesFromDiskBytes(const QByteArray& bytes)
{
    qsizetype end = bytes.indexOf('\x1a');
    if (end < 0)
        end = bytes.size();
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < end) {
        qsizetype feed = bytes.indexOf('\n', start);
        const bool terminated = feed >= 0 && feed < end;
        if (!terminated)
            feed = end;
        QByteArray line = bytes.mid(start, feed - start);
        line.replace('\r', QByteArray());
        // A trailing piece that was only carriage returns holds no bytes once
        // they are dropped, so it is not a line.
        if (terminated || !line.isEmpty())
            lines.append(line);
        start = feed + 1;
    }
    return lines;
}

QByteArray JoinedFromDiskBytes(QByteArray bytes)
{
    const qsizetype end = bytes.indexOf('\x1a');
    if (end >= 0)
        bytes.truncate(end);
    bytes.replace('\r', QByteArray());
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

QString FromDiskText(const QByteArray& bytes)
{
    QStringDecoder decoder = SystemDecoder();
    std::optional<QString> text = SystemText(decoder, bytes);
    if (!text)
        return FromWindows1252(bytes);
    DropByteOrderMark(*text);
    return *text;
}

static QString FromWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = quint8(byte);
        *out++ = b >= 0x80 && b < 0xA0 ? QChar(Windows1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

QByteArray ToDiskText(const QString& text)
{
    return text.toLocal8Bit();
}

QStringList TextLinesFromDiskBytes(const QByteArray& bytes)
{
    QStringList lines;
    const QList<QByteArray> raw = LinesFromDiskBytes(bytes);
    lines.reserve(raw.size());
    QStringDecoder decoder = SystemDecoder();
    for (const QByteArray& line : raw) {
        std::optional<QString> text = SystemText(decoder, line);
        if (!text)
            break;
        lines.append(std::move(*text));
    }
    if (lines.size() == raw.size()) {
        if (!lines.isEmpty())
            DropByteOrderMark(lines.first());
        return lines;
    }
    lines.clear();
    for (const QByteArray& line : raw)
        lines.append(FromWindows1252(line));
    return lines;
}

QString EditorLineEnds(const QString& text)
{
    // One pass into a buffer of the final size: QString::replace with a
    // longer replacement moves the rest of the text once per thousand line
    // ends, which for megabytes of short lines cost more than the save.
    QString out;
    out.reserve(text.size() + text.count(QLatin1Char('\n')));
    qsizetype start = 0;
    for (qsizetype feed; (feed = text.indexOf(QLatin1Char('\n'), start)) >= 0; start = feed + 1) {
        out.append(QStringView(text).mid(start, feed - start));
        out.append(QLatin1String("\r\n"));
    }
    out.append(QStringView(text).mid(start));
    return out;
}

Expected<QStringList, ReadProblem> ReadTextLines(const QString& path)
{
    const auto bytes = ReadRegularFile(path);
    if (!bytes)
        return bytes.error();
    return TextLinesFromDiskBytes(*bytes);
}

Expected<QString, ReadProblem> ReadTextJoined(const QString& path)
{
    auto bytes = ReadRegularFile(path);
    if (!bytes)
        return bytes.error();
    return FromDiskText(JoinedFromDiskBytes(std::move(*bytes)));
}

} // namespace core
