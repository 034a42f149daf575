#pragma once
// One load or save step of a data file, with the user told once when the file
// cannot be read or written.

#include <QString>
#include <QStringList>

#include <optional>

// The lines of ProgramDirectory + fileName, or nothing after showing the
// load-failure box.
std::optional<QStringList> LoadDataLines(const QString& fileName);
// The same lines joined by line feeds.
std::optional<QString> LoadDataText(const QString& fileName);

// Writes text (line feeds become CR LF) to ProgramDirectory + fileName;
// shows the save-failure box and returns false when that fails, leaving the
// previous file as it was.
bool SaveDataText(const QString& fileName, const QString& text);
bool SaveDataBytes(const QString& fileName, const QByteArray& bytes);
