#pragma once
// Reading and replacing the files the program keeps: data files, pictures and
// sounds are all read through ReadRegularFile, and every file the program
// writes is replaced whole, never left half-written.

#include "error.h"

#include <QByteArray>
#include <QSaveFile>
#include <QString>

#include <limits>

namespace core
{

struct ReadProblem {
    enum Kind {
        NotAFile,   // a directory, device, FIFO or socket stands in the file's place
        CannotOpen, // missing, or no permission
        TooLarge,   // larger than the caller accepts
        ReadFailed, // opened, then failed
    };
    Kind kind;
    QString detail; // the system's words, where it gave any
};

enum class OverLimit {
    Refuse,   // a larger file is a TooLarge problem
    ReadStart // only the first maxBytes are read
};

// The bytes of a regular file. Only a regular file is read (after following
// links): a named pipe would wait for a writer that never comes, and a device
// may never end.
Expected<QByteArray, ReadProblem>
ReadRegularFile(const QString& path, qint64 maxBytes = std::numeric_limits<qint64>::max(),
                OverLimit overLimit = OverLimit::Refuse);

// Replaces the file with bytes, atomically: on any failure the previous file
// is left as it was. False when that failed.
bool ReplaceFile(const QString& path, const QByteArray& bytes);

// A file replaced in two steps, so that other files can be written between
// opening it and committing it: if it cannot even be opened, the caller
// writes nothing else; if anything fails later, the old file stays.
class PendingFile
{
public:
    explicit PendingFile(const QString& path) : file(path) {}

    // False when the file cannot be written at all.
    bool open();
    // Writes the whole content and puts it in the old file's place; false
    // (the old file untouched) when anything fails.
    bool commit(const QByteArray& bytes);

private:
    QSaveFile file; // never committed, it leaves the old file alone
};

} // namespace core
