#include "textfile.h"

#include "regularfile.h"

namespace core
{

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
    return QString::fromLocal8Bit(bytes);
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
    for (const QByteArray& line : raw)
        lines.append(FromDiskText(line));
    return lines;
}

QString EditorLineEnds(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

std::optional<QStringList> ReadTextLines(const QString& path)
{
    const auto bytes = ReadRegularFile(path);
    if (!bytes)
        return std::nullopt;
    return TextLinesFromDiskBytes(*bytes);
}

std::optional<QString> ReadTextJoined(const QString& path)
{
    auto bytes = ReadRegularFile(path);
    if (!bytes)
        return std::nullopt;
    return FromDiskText(JoinedFromDiskBytes(std::move(*bytes)));
}

bool WriteTextFile(const QString& path, const QString& text)
{
    return ReplaceFile(path, ToDiskBytes(ToDiskText(text)));
}

} // namespace core
