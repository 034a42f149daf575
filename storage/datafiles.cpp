/*
 * Finds the program's data files and converts their text between memory and disk. Reading runs
 * from ReadAll, which yields raw bytes or nothing, through a byte-level cleanup to decoding from
 * the local 8-bit encoding; writing encodes first, then expands line ends, then replaces the file.
 * The byte converters touch no file and share no state. The one piece of shared state is the
 * program directory, which has to be set before any data file path is built.
 */
#include "datafiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace storage
{

const QString FailureCaption = QStringLiteral("Saving Error");
const QString LoadFailureMessage = QStringLiteral(
    "Somthing wrong happend, either you've deleted the setting files genertaed by Tavelin\n"
    "or you don't have the access to write files in within this accout.\n"
    " the program will not load any information sorry for this distribution");
const QString SaveFailureMessage = QStringLiteral(
    "Somthing wrong happend, either disk space is full or you don't have the access to write "
    "files in within this accout.\n"
    " the program will not save any information sorry for this distribution");

namespace
{
// Empty until SetProgramDirectory runs; until then DataFilePath returns the bare file name, which
// resolves against the working directory.
QString programDirectory;
}

QString ProgramDirectory()
{
    return programDirectory;
}

void SetProgramDirectory(const QString& executablePath)
{
    // Windows paths may arrive with either separator; cut at whichever is last.
    const qsizetype cut = std::max(executablePath.lastIndexOf(QLatin1Char('/')),
                                   executablePath.lastIndexOf(QLatin1Char('\\')));
    // The + 1 keeps the separator: "C:\App\x.exe" has its last one at 6, so 7 characters remain,
    // "C:\App\". With no separator, cut is -1 and the result is empty.
    programDirectory = executablePath.left(cut + 1);
}

QString DataFilePath(const QString& fileName)
{
    return programDirectory + fileName;
}

QByteArray ToDiskBytes(const QByteArray& text)
{
    QByteArray out;
    // Each line feed grows by one byte, so this reserves the exact final size.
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
        // The search covers the whole array, so it can find a line feed beyond the Ctrl-Z; that
        // one must not end a line.
        const bool terminated = feed >= 0 && feed < end;
        if (!terminated)
            feed = end;
        QByteArray line = bytes.mid(start, feed - start);
        line.replace('\r', QByteArray());
        // A trailing piece that was only carriage returns holds no bytes once
        // they are dropped, so it is not a line.
        if (terminated || !line.isEmpty())
            lines.append(line);
        // After an unterminated piece this is end + 1, which ends the loop.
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
    // Only one line feed goes, so "a\n\n" becomes "a\n", matching the lines "a" and "" from
    // LinesFromDiskBytes. Carriage returns must be gone first, or one at the very end would hide
    // the line feed.
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

namespace
{
std::optional<QByteArray> ReadAll(const QString& path)
{
    // Only a regular file holds data: opening a named pipe waits for a writer
    // that never comes, and a device may never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll returns whatever it got even on failure; only error() tells a partial read from a
    // complete one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
} // namespace

std::optional<QString> ReadTextJoined(const QString& path)
{
    std::optional<QByteArray> bytes = ReadAll(path);
    if (!bytes)
        return std::nullopt;
    return QString::fromLocal8Bit(JoinedFromDiskBytes(std::move(*bytes)));
}

QStringList TextLinesFromDiskBytes(const QByteArray& bytes)
{
    QStringList lines;
    const QList<QByteArray> raw = LinesFromDiskBytes(bytes);
    lines.reserve(raw.size());
    for (const QByteArray& line : raw)
        lines.append(QString::fromLocal8Bit(line));
    return lines;
}

std::optional<QStringList> ReadTextLines(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadAll(path);
    if (!bytes)
        return std::nullopt;
    return TextLinesFromDiskBytes(*bytes);
}

bool WriteBytesFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write is dropped before commit, so partial data never replaces the existing file.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteTextFile(const QString& path, const QString& text)
{
    return WriteBytesFile(path, ToDiskBytes(text.toLocal8Bit()));
}

} // namespace storage
