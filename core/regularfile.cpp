#include "regularfile.h"

#include <QFileInfo>

#include <optional>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#else
#include <QSaveFile>
#endif

namespace core
{

namespace
{
// As many links as the system itself follows before it gives up on a path.
constexpr int MaxLinks = 40;

// What a path leads to once its links are followed; nothing for a link that
// leads round in a circle or further than the system would go.
std::optional<QFileInfo> Resolved(const QString& path)
{
    QFileInfo info(path);
    for (int links = 0; info.isSymLink(); ++links) {
        if (links == MaxLinks)
            return std::nullopt;
        info.setFile(info.symLinkTarget());
    }
    return info;
}
} // namespace

Expected<std::unique_ptr<QFile>, ReadProblem> OpenRegularFile(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return ReadProblem{ReadProblem::NotAFile, QString()};
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        // A dangling or circular link still stands in the file's place.
        const bool missing = !info.exists() && !info.isSymLink();
        return ReadProblem{missing ? ReadProblem::Missing : ReadProblem::CannotOpen,
                           file->errorString()};
    }
    return file;
}

Expected<QByteArray, ReadProblem> ReadRegularFile(const QString& path, qint64 maxBytes)
{
    Expected<std::unique_ptr<QFile>, ReadProblem> opened = OpenRegularFile(path);
    if (!opened)
        return opened.error();
    QFile& file = **opened;
    if (file.size() > maxBytes)
        return ReadProblem{ReadProblem::TooLarge, QString()};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return ReadProblem{ReadProblem::ReadFailed, file.errorString()};
    return bytes;
}

bool MayReplace(const QString& path)
{
    const std::optional<QFileInfo> target = Resolved(path);
    return target && (!target->exists() || target->isFile());
}

bool ReplaceFile(const QString& path, const QByteArray& bytes, FileMode mode)
{
    PendingFile file(path, mode);
    return file.open() && file.commit(bytes);
}

PendingFile::PendingFile(const QString& path, FileMode mode) : path(path), mode(mode) {}

#ifdef Q_OS_UNIX

namespace
{
// A folder handle that only names the folder: enough to make files in it
// and rename them there.
#ifdef O_PATH
constexpr int FolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// A file descriptor, closed with its owner.
class Handle
{
public:
    explicit Handle(int descriptor = -1) : descriptor(descriptor) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.descriptor, -1));
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    void reset(int replacement = -1)
    {
        if (descriptor >= 0)
            ::close(descriptor);
        descriptor = replacement;
    }
    int get() const { return descriptor; }
    bool valid() const { return descriptor >= 0; }

private:
    int descriptor;
};

// "a/b/c" as its folder "a/b" and its name "c"; a bare name is in ".".
std::pair<QByteArray, QByteArray> Split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArrayLiteral("."), path};
    return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

std::optional<QByteArray> ReadLink(int folder, const QByteArray& name)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length =
            ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
        if (length < 0)
            return std::nullopt;
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        if (target.size() >= PATH_MAX)
            return std::nullopt;
        target.resize(target.size() * 2);
    }
}

// A name for the new file beside the old, as "notes.txt.Ab3xYz".
QByteArray TemporaryName(const QByteArray& name)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary = name + '.';
    for (int i = 0; i < 6; ++i)
        temporary += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    return temporary;
}

bool WriteAll(int file, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(file, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= size_t(written);
    }
    return true;
}
} // namespace

// Where the new file goes: a handle on its folder and its name there, and
// the new file itself, made in that folder.
class PendingFile::Place
{
public:
    ~Place()
    {
        if (!temporaryName.isEmpty())
            ::unlinkat(folder.get(), temporaryName.constData(), 0);
    }

    // From the folder and name of the path, follows links of the user's and
    // root's to the file they lead to; the folder and name then are that
    // file's. Nothing more is looked up by path after this.
    SaveProblem settle()
    {
        const uid_t user = ::geteuid();
        for (int links = 0;; ++links) {
            if (name.isEmpty() || name == "." || name == "..")
                return SaveProblem::NotAFile;
            if (::fstatat(folder.get(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
                exists = false;
                return errno == ENOENT ? SaveProblem::None : SaveProblem::Failed;
            }
            exists = true;
            if (!S_ISLNK(status.st_mode))
                return S_ISREG(status.st_mode) ? SaveProblem::None : SaveProblem::NotAFile;
            if (status.st_uid != user && status.st_uid != 0)
                return SaveProblem::OthersLink;
            const std::optional<QByteArray> target = ReadLink(folder.get(), name);
            if (links == MaxLinks || !target)
                return SaveProblem::NotAFile;
            auto [where, next] = Split(*target);
            Handle nextFolder(::openat(folder.get(), where.constData(), FolderFlags));
            if (!nextFolder.valid())
                return errno == ELOOP ? SaveProblem::NotAFile : SaveProblem::Failed;
            folder = std::move(nextFolder);
            name = next;
        }
    }

    // The new file, readable by its owner alone until it is complete: unnamed
    // where the system can link it in later, so that a run that dies leaves
    // nothing behind.
    bool makeTemporary()
    {
#ifdef O_TMPFILE
        if (::access("/proc/self/fd", X_OK) == 0) {
            temporary.reset(::openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
            if (temporary.valid())
                return true;
            // Only a file system without unnamed files is worth a try with
            // a named one.
            if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
                return false;
        }
#endif
        for (int tries = 0; tries < 100; ++tries) {
            const QByteArray candidate = TemporaryName(name);
            temporary.reset(::openat(folder.get(), candidate.constData(),
                                     O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (temporary.valid()) {
                temporaryName = candidate;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    bool putInPlace(const QByteArray& bytes)
    {
        if (!WriteAll(temporary.get(), bytes) || ::fchmod(temporary.get(), mode) != 0 ||
            ::fsync(temporary.get()) != 0)
            return false;
        if (temporaryName.isEmpty()) {
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(temporary.get());
            for (int tries = 0; temporaryName.isEmpty(); ++tries) {
                const QByteArray candidate = TemporaryName(name);
                if (::linkat(AT_FDCWD, self.constData(), folder.get(), candidate.constData(),
                             AT_SYMLINK_FOLLOW) == 0)
                    temporaryName = candidate;
                else if (errno != EEXIST || tries == 100)
                    return false;
            }
        }
        if (::renameat(folder.get(), temporaryName.constData(), folder.get(), name.constData()) !=
            0)
            return false;
        temporaryName.clear();
        temporary.reset();
        return true;
    }

    Handle folder;
    QByteArray name;
    struct stat status {
    };
    bool exists = false;
    Handle temporary;
    QByteArray temporaryName; // the new file's name in the folder, once it has one
    mode_t mode = 0600;
};

PendingFile::~PendingFile() = default;

bool PendingFile::open()
{
    place.reset();
    auto settled = std::make_unique<Place>();
    const auto [folder, name] = Split(QFile::encodeName(path));
    settled->folder.reset(::open(folder.constData(), FolderFlags));
    settled->name = name;
    trouble = settled->folder.valid() ? settled->settle() : SaveProblem::Failed;
    if (trouble != SaveProblem::None)
        return false;
    // A file of the user's own keeps its mode, and one the user made
    // read-only stays unwritten, as an editor leaves it. Another user's file
    // is replaced by one of the user's own, which that user's choice of mode
    // (everyone may read) does not bind.
    if (settled->exists && settled->status.st_uid == ::geteuid()) {
        if (::faccessat(settled->folder.get(), settled->name.constData(), W_OK, AT_EACCESS) != 0) {
            trouble = SaveProblem::Failed;
            return false;
        }
        if (mode == FileMode::KeepOld)
            settled->mode = settled->status.st_mode & 0777;
    }
    if (!settled->makeTemporary()) {
        trouble = SaveProblem::Failed;
        return false;
    }
    place = std::move(settled);
    return true;
}

bool PendingFile::commit(const QByteArray& bytes)
{
    if (!place)
        return false;
    const bool done = place->putInPlace(bytes);
    place.reset();
    if (!done)
        trouble = SaveProblem::Failed;
    return done;
}

#else

// Elsewhere the system keeps no owners to tell apart, and QSaveFile writes
// beside the file it replaces.
class PendingFile::Place
{
public:
    explicit Place(const QString& path) : file(path) {}
    QSaveFile file; // never committed, it leaves the old file alone
};

PendingFile::~PendingFile() = default;

bool PendingFile::open()
{
    // QSaveFile renames its new file over whatever the path leads to, a
    // device node as readily as a file.
    if (!MayReplace(path)) {
        trouble = SaveProblem::NotAFile;
        return false;
    }
    const bool existed = QFileInfo::exists(path);
    place = std::make_unique<Place>(path);
    if (!place->file.open(QIODevice::WriteOnly)) {
        place.reset();
        trouble = SaveProblem::Failed;
        return false;
    }
    // A new file is made with the process's umask, which commonly lets
    // everyone read it; the student record holds a social ID. A file that
    // existed has been given its mode already, before anything is written.
    if (!existed || mode == FileMode::Private)
        place->file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

bool PendingFile::commit(const QByteArray& bytes)
{
    if (!place)
        return false;
    QSaveFile& file = place->file;
    const bool done = file.write(bytes) == bytes.size() && file.commit();
    if (!done)
        file.cancelWriting();
    place.reset();
    if (!done)
        trouble = SaveProblem::Failed;
    return done;
}

#endif

} // namespace core
