#pragma once
// Where the data files live and how text goes to and from them.
//
// On disk every line feed of a text is written as CR LF; on reading every CR
// is dropped, a Ctrl-Z ends the data, and the rest splits into lines at line
// feeds (a final line without its line feed still counts, a final line feed
// adds no empty line). Texts are kept in the user's 8-bit code page.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace storage
{

// Shown in a box captioned FailureCaption when a data file cannot be read or
// written. The wording is the program's own and is kept exactly as it is.
extern const QString FailureCaption;
extern const QString LoadFailureMessage;
extern const QString SaveFailureMessage;

// The directory holding the executable, with its trailing separator.
QString ProgramDirectory();
// Derives ProgramDirectory from the executable's full path (native or '/'
// separators); kept for the rest of the run.
void SetProgramDirectory(const QString& executablePath);
// ProgramDirectory followed by the bare file name.
QString DataFilePath(const QString& fileName);

// Byte-level conventions, usable without any file.
QByteArray ToDiskBytes(const QByteArray& text);
QList<QByteArray> LinesFromDiskBytes(const QByteArray& bytes);
// The same lines as texts in the user's code page.
QStringList TextLinesFromDiskBytes(const QByteArray& bytes);

// Reads a data file's lines; nothing when the file cannot be opened or read.
std::optional<QStringList> ReadTextLines(const QString& path);
// The same lines joined by line feeds, without splitting them: the cheap way
// to take in a large text whole.
std::optional<QString> ReadTextJoined(const QString& path);
QByteArray JoinedFromDiskBytes(QByteArray bytes);
// Replaces the file with the text (atomically: on any failure the previous
// file is left as it was). Returns false on failure.
bool WriteTextFile(const QString& path, const QString& text);
bool WriteBytesFile(const QString& path, const QByteArray& bytes);

} // namespace storage
