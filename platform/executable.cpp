#include "executable.h"

#include <QCoreApplication>
#include <QDir>

#ifdef Q_OS_LINUX
#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#endif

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

} // namespace platform
