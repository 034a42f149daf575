#pragma once
// Reading and replacing the files the program keeps: data files, pictures and
// sounds are all read through ReadRegularFile, and every file the program
// writes is replaced whole, never left half-written, and only ever where a
// regular file stands or nothing does.

#include "error.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <limits>
#include <memory>

namespace core
{

struct ReadProblem {
    enum Kind {
        Missing,    // nothing at all stands at the path
        NotAFile,   // a directory, device, FIFO or socket stands in the file's place
        CannotOpen, // no permission, or a link that leads nowhere
        TooLarge,   // larger than the caller accepts
        ReadFailed, // opened, then failed
    };
    Kind kind;
    QString detail; // the system's words, where it gave any
};

// A regular file opened for reading, for a reader that takes only the parts
// it needs. Only a regular file is opened, as below.
Expected<std::unique_ptr<QFile>, ReadProblem> OpenRegularFile(const QString& path);

// The bytes of a regular file. Only a regular file is read (after following
// links): a named pipe would wait for a writer that never comes, and a device
// may never end. A file larger than maxBytes is a TooLarge problem.
Expected<QByteArray, ReadProblem>
ReadRegularFile(const QString& path, qint64 maxBytes = std::numeric_limits<qint64>::max());

// Whether a save may put a new file at path: after following links, nothing
// stands there yet or a regular file does. A link is written through (its
// target replaced, the link kept); a device, FIFO, socket, directory or a
// link that never ends is never replaced.
bool MayReplace(const QString& path);

// The mode a replaced file is given. A file made new is always readable by
// its owner only.
enum class FileMode {
    KeepOld, // a file that was there keeps its mode
    Private, // its owner's alone even so: the old file was someone else's,
             // whose choice of mode (everyone may read) is not the user's
};

// Replaces the file with bytes, atomically: on any failure the previous file
// is left as it was. False when that failed.
bool ReplaceFile(const QString& path, const QByteArray& bytes, FileMode mode = FileMode::KeepOld);

// A file replaced in two steps, so that other files can be written between
// opening it and committing it: if it cannot even be opened, the caller
// writes nothing else; if anything fails later, the old file stays.
class PendingFile
{
public:
    explicit PendingFile(const QString& path, FileMode mode = FileMode::KeepOld)
        : file(path), mode(mode)
    {
    }

    // False when the file cannot be written at all, or when something other
    // than a regular file stands in its place (see MayReplace).
    bool open();
    // Writes the whole content and puts it in the old file's place; false
    // (the old file untouched) when anything fails.
    bool commit(const QByteArray& bytes);

private:
    QSaveFile file; // never committed, it leaves the old file alone
    FileMode mode;
};

} // namespace core
