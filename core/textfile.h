#pragma once
// How text goes to and from the data files.
//
// On disk every line feed of a text is written as CR LF; on reading every CR
// is dropped, a Ctrl-Z ends the data, and the rest splits into lines at line
// feeds (a final line without its line feed still counts, a final line feed
// adds no empty line). Texts are written in the system's encoding; a file
// that is not valid in it is read as Windows-1252, the code page such files
// come from, so that no byte is lost.

#include "error.h"
#include "regularfile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace core
{

// Byte-level conventions, usable without any file.
QByteArray ToDiskBytes(const QByteArray& text);
QList<QByteArray> LinesFromDiskBytes(const QByteArray& bytes);
// The same lines joined by line feeds, without splitting them: the cheap way
// to take in a large text whole.
QByteArray JoinedFromDiskBytes(QByteArray bytes);

// Texts in the system's encoding (UTF-8 on Linux, the ANSI code page on
// Windows), and back. Bytes that are not valid in it are Windows-1252.
QString FromDiskText(const QByteArray& bytes);
QByteArray ToDiskText(const QString& text);
// The lines of the bytes, all decoded the same way: a file is in the system's
// encoding or it is not.
QStringList TextLinesFromDiskBytes(const QByteArray& bytes);

// Lines that an editor separates with CR LF: each line feed of the text
// becomes CR LF, which the conventions then put on disk as CR CR LF. Files
// the program wrote have always held that, and it reads them back
// (test_textfiles and test_notepad pin the bytes).
QString EditorLineEnds(const QString& text);

// A data file's lines, or its text with the lines joined by line feeds; why
// not when the file cannot be read.
Expected<QStringList, ReadProblem> ReadTextLines(const QString& path);
Expected<QString, ReadProblem> ReadTextJoined(const QString& path);

} // namespace core
