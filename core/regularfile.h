#pragma once
// Reading and replacing the files the program keeps: data files, pictures and
// sounds are all read through ReadRegularFile, and every file the program
// writes is replaced whole, never left half-written, and only ever where a
// regular file stands or nothing does.

#include "error.h"

#include <QByteArray>
#include <QFile>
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
// its owner only, and so is one put in the place of another user's file.
enum class FileMode {
    KeepOld, // a file of the user's that was there keeps its mode
    Private, // its owner's alone even so
};

// Why a save did not go ahead.
enum class SaveProblem {
    None,
    NotAFile,   // something other than a regular file stands there (see MayReplace)
    OthersLink, // a link another user made (root's are trusted) stands on the way
    Failed,     // the folder or the file may not be written, or the disk failed
};

// Replaces the file with bytes, atomically: on any failure the previous file
// is left as it was. False when that failed.
bool ReplaceFile(const QString& path, const QByteArray& bytes, FileMode mode = FileMode::KeepOld);

// A file replaced in two steps, so that other files can be written between
// opening it and committing it: if it cannot even be opened, the caller
// writes nothing else; if anything fails later, the old file stays.
//
// Where the file goes is settled once, at open(), through a handle on the
// folder it is to be in: the new file is made there and renamed over the
// name there, which replaces whatever stands at that name then (a link too,
// never what a link leads to). So in a folder others can write to, nothing
// they swap in after the look is ever written through, and a file of
// theirs is replaced by one of the user's own without being written (it
// need not be writable, only the folder). A link of the user's or root's is
// followed, as editors do; one another user made is not.
class PendingFile
{
public:
    explicit PendingFile(const QString& path, FileMode mode = FileMode::KeepOld);
    ~PendingFile();
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    // False when the file cannot be written at all, or when something other
    // than a regular file stands in its place; problem() says which.
    bool open();
    // Writes the whole content and puts it in the old file's place; false
    // (the old file untouched) when anything fails.
    bool commit(const QByteArray& bytes);
    SaveProblem problem() const { return trouble; }

private:
    class Place;
    QString path;
    FileMode mode;
    SaveProblem trouble = SaveProblem::None;
    std::unique_ptr<Place> place;
};

} // namespace core
