#include "executable.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <QByteArray>
#include <QFile>
#include <QList>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#endif

#include <utility>

namespace platform
{

#ifdef Q_OS_LINUX
namespace
{
// The kernel's own record of the executable: bytes, links followed. Qt's
// applicationFilePath() reads the same link but gives up on a name that is
// not UTF-8, and every data path would then be relative to the working
// directory.
std::optional<QByteArray> ExecutableLink()
{
    QByteArray link(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", link.data(), size_t(link.size()));
        if (length < 0)
            return std::nullopt;
        if (length < link.size()) {
            link.resize(length);
            return link;
        }
        if (link.size() >= 1 << 20)
            return std::nullopt;
        link.resize(link.size() * 2);
    }
}
} // namespace

std::optional<QString> ExecutableDirectory()
{
    const std::optional<QByteArray> link = ExecutableLink();
    if (!link || !link->startsWith('/'))
        return std::nullopt;
    const QByteArray directory = link->left(link->lastIndexOf('/') + 1);
    const QString name = QFile::decodeName(directory);
    if (QFile::encodeName(name) == directory)
        return name;
    // Qt's file names are Unicode, and a byte that is not UTF-8 (a Latin-1
    // folder name, say) decodes to a replacement character that names
    // another file. The folder is then reached through a handle to it, held
    // for the whole run; the kernel follows /proc/self/fd/N to the folder
    // itself.
    static const int handle = ::open(directory.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return std::nullopt;
    return QStringLiteral("/proc/self/fd/%1/").arg(handle);
}
#else
std::optional<QString> ExecutableDirectory()
{
    const QString directory = QCoreApplication::applicationDirPath();
    if (directory.isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(directory + QLatin1Char('/'));
}
#endif

namespace
{
void Close(int descriptor)
{
#ifdef Q_OS_UNIX
    if (descriptor >= 0)
        ::close(descriptor);
#else
    Q_UNUSED(descriptor)
#endif
}
} // namespace

TrustedProgram::TrustedProgram(TrustedProgram&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), refusal(other.refusal)
{
}

TrustedProgram& TrustedProgram::operator=(TrustedProgram&& other) noexcept
{
    if (this != &other) {
        Close(descriptor);
        descriptor = std::exchange(other.descriptor, -1);
        refusal = other.refusal;
    }
    return *this;
}

TrustedProgram::~TrustedProgram()
{
    Close(descriptor);
}

#ifdef Q_OS_LINUX

namespace
{
// Whether what stands here could have been put or changed by nobody but
// the user and root. A folder open to others counts where its sticky bit
// keeps them from renaming or removing what is not theirs; the next entry
// down must then be the user's or root's, as every entry is.
bool OnlyUserOrRoot(const struct stat& status, bool folder)
{
    if (status.st_uid != ::geteuid() && status.st_uid != 0)
        return false;
    if (folder)
        return S_ISDIR(status.st_mode) &&
               ((status.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (status.st_mode & S_ISVTX));
    return S_ISREG(status.st_mode) && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0 &&
           (status.st_mode & 0111) != 0;
}
} // namespace

TrustedProgram OpenTrustedProgram(const QString& path)
{
    TrustedProgram program;
    program.refusal = TrustedProgram::Refusal::Missing;
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), real) || real[0] != '/')
        return program;
    int current = ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat status {
    };
    if (current < 0 || ::fstat(current, &status) != 0 || !OnlyUserOrRoot(status, true)) {
        program.refusal = TrustedProgram::Refusal::OthersMayChange;
        if (current >= 0)
            ::close(current);
        return program;
    }
    const QList<QByteArray> names = QByteArray(real).split('/');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i].isEmpty())
            continue;
        const bool last = i == names.size() - 1;
        const int next = ::openat(current, names[i].constData(),
                                  O_PATH | O_NOFOLLOW | O_CLOEXEC | (last ? 0 : O_DIRECTORY));
        ::close(current);
        current = next;
        if (current < 0) {
            // A link in place of what was just there: someone is at work.
            if (errno == ELOOP || errno == ENOTDIR)
                program.refusal = TrustedProgram::Refusal::OthersMayChange;
            return program;
        }
        if (::fstat(current, &status) != 0 || !OnlyUserOrRoot(status, !last)) {
            program.refusal = TrustedProgram::Refusal::OthersMayChange;
            ::close(current);
            return program;
        }
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(current);
        return program;
    }
    program.descriptor = current;
    program.refusal.reset();
    return program;
}

QString TrustedProgram::startName() const
{
    if (descriptor < 0)
        return QString();
    // The kernel's own view of the file through its handle, nothing mounted
    // in its place.
    struct statfs system {
    };
    if (::statfs("/proc/self/fd", &system) != 0 || system.f_type != PROC_SUPER_MAGIC)
        return QString();
    const QByteArray name = "/proc/self/fd/" + QByteArray::number(descriptor);
    struct stat opened {
    };
    struct stat named {
    };
    if (::fstat(descriptor, &opened) != 0 || ::stat(name.constData(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino)
        return QString();
    return QString::fromLatin1(name);
}

#else

TrustedProgram OpenTrustedProgram(const QString&)
{
    TrustedProgram program;
    program.refusal = TrustedProgram::Refusal::Missing;
    return program;
}

QString TrustedProgram::startName() const
{
    return QString();
}

#endif

} // namespace platform
