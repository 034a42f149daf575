#pragma once
// How text goes to and from the data files.
//
// On disk every line feed of a text is written as CR LF; on reading every CR
// is dropped, a Ctrl-Z ends the data, and the rest splits into lines at line
// feeds (a final line without its line feed still counts, a final line feed
// adds no empty line). Texts are kept in the user's 8-bit code page.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace core
{

// Byte-level conventions, usable without any file.
QByteArray ToDiskBytes(const QByteArray& text);
QList<QByteArray> LinesFromDiskBytes(const QByteArray& bytes);
// The same lines joined by line feeds, without splitting them: the cheap way
// to take in a large text whole.
QByteArray JoinedFromDiskBytes(QByteArray bytes);

// Texts in the user's code page, and back.
QString FromDiskText(const QByteArray& bytes);
QByteArray ToDiskText(const QString& text);
QStringList TextLinesFromDiskBytes(const QByteArray& bytes);

// Lines that an editor separates with CR LF: each line feed of the text
// becomes CR LF, which the conventions then put on disk as CR CR LF.
QString EditorLineEnds(const QString& text);

// A data file's lines, or its text with the lines joined by line feeds;
// nothing when the file cannot be read.
std::optional<QStringList> ReadTextLines(const QString& path);
std::optional<QString> ReadTextJoined(const QString& path);

// Replaces the file with the text (atomically: on any failure the previous
// file is left as it was). Returns false on failure.
bool WriteTextFile(const QString& path, const QString& text);

} // namespace core
