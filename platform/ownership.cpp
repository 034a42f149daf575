#include "ownership.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform
{

namespace
{
QString ServerFileName(const QByteArray& folderBytes)
{
    const QByteArray hash = QCryptographicHash::hash(folderBytes, QCryptographicHash::Sha256);
    return QStringLiteral("tavelin-") + QString::fromLatin1(hash.toHex().left(24));
}
} // namespace

#ifdef Q_OS_UNIX

namespace
{
// A folder only this user can reach: a real folder (not a link to one), the
// user's own, closed to everyone else. One of the program's own that is the
// user's but was left open is closed again.
bool IsPrivateFolder(const QByteArray& path, bool mayClose)
{
    struct stat info {
    };
    if (path.isEmpty() || !path.startsWith('/') || ::lstat(path.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    if ((info.st_mode & 077) == 0)
        return true;
    return mayClose && ::chmod(path.constData(), 0700) == 0;
}

QByteArray PrivateRuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime, false))
        return runtime.endsWith('/') ? runtime : runtime + '/';
    // Not TMPDIR: two starts with different ones must still meet. A name
    // that someone else took first is refused, never shared.
    const QByteArray own = "/tmp/tavelin-" + QByteArray::number(quint64(::geteuid()));
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return QByteArray();
    return IsPrivateFolder(own, true) ? own + '/' : QByteArray();
}

QByteArray RealPathBytes(const QString& folder)
{
    const QByteArray encoded = QFile::encodeName(folder);
    char real[PATH_MAX];
    if (::realpath(encoded.constData(), real))
        return QByteArray(real);
    return QFile::encodeName(QDir::cleanPath(folder));
}
} // namespace

PathOwners OwnersOf(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const uid_t user = ::geteuid();
    PathOwners owners;
    struct stat info {
    };
    if (::lstat(encoded.constData(), &info) != 0)
        return owners;
    if (S_ISLNK(info.st_mode)) {
        owners.linkByOther = info.st_uid != user && info.st_uid != 0;
        if (::stat(encoded.constData(), &info) != 0)
            return owners;
    }
    owners.fileByOther = info.st_uid != user;
    return owners;
}

bool PeerIsThisUser(qintptr socketDescriptor)
{
#if defined(SO_PEERCRED)
    struct ucred peer {
    };
    socklen_t size = sizeof peer;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return false;
    return peer.uid == ::geteuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    if (::getpeereid(int(socketDescriptor), &uid, &gid) != 0)
        return false;
    return uid == ::geteuid();
#endif
}

QString PrivateServerName(const QString& folder)
{
    const QByteArray runtime = PrivateRuntimeFolder();
    if (runtime.isEmpty())
        return QString();
    return QFile::decodeName(runtime) + ServerFileName(RealPathBytes(folder));
}

#else

PathOwners OwnersOf(const QString&)
{
    return PathOwners();
}

// A pipe made with the user-only option admits this user alone.
bool PeerIsThisUser(qintptr)
{
    return true;
}

// Pipes live in one namespace of the system's; the user-only option is what
// keeps them private.
QString PrivateServerName(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    return ServerFileName((real.isEmpty() ? QDir::cleanPath(folder) : real).toUtf8());
}

#endif

} // namespace platform
