#include "ownership.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace platform
{

namespace
{
QString ServerFileName(const QByteArray& folderIdentity)
{
    const QByteArray hash = QCryptographicHash::hash(folderIdentity, QCryptographicHash::Sha256);
    return QStringLiteral("tavelin-") + QString::fromLatin1(hash.toHex().left(24));
}
} // namespace

#ifdef Q_OS_UNIX

namespace
{
// A folder only this user can reach: a real folder (not a link to one), the
// user's own, closed to everyone else. One of the program's own that is the
// user's but was left open is closed again, through the folder itself and
// never by its name.
bool IsPrivateFolder(const QByteArray& path, bool mayClose)
{
    if (path.isEmpty() || !path.startsWith('/'))
        return false;
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    struct stat info {
    };
    bool privateFolder = ::fstat(folder, &info) == 0 && info.st_uid == ::geteuid();
    if (privateFolder && (info.st_mode & 077) != 0)
        privateFolder = mayClose && ::fchmod(folder, 0700) == 0;
    ::close(folder);
    return privateFolder;
}

// The folder as the system knows it, whatever path reached it; a folder
// not there yet by its cleaned path.
QByteArray FolderIdentity(const QByteArray& encoded)
{
    struct stat info {
    };
    if (::stat(encoded.constData(), &info) == 0)
        return "device " + QByteArray::number(quint64(info.st_dev)) + " inode " +
               QByteArray::number(quint64(info.st_ino));
    char real[PATH_MAX];
    if (::realpath(encoded.constData(), real))
        return QByteArray(real);
    return QFile::encodeName(QDir::cleanPath(QFile::decodeName(encoded)));
}
// The places a socket may be made in, with their trailing separator.
QList<QByteArray> PrivatePlaces()
{
    QList<QByteArray> places;
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime, false))
        places.append(runtime.endsWith('/') ? runtime : runtime + '/');
    // Not TMPDIR: two starts with different ones must still meet. A name
    // that someone else took first is refused, never shared.
    const QByteArray own = "/tmp/tavelin-" + QByteArray::number(quint64(::geteuid())) + '/';
    if ((::mkdir(own.constData(), 0700) == 0 || errno == EEXIST) && IsPrivateFolder(own, true) &&
        (places.isEmpty() || FolderIdentity(places[0]) != FolderIdentity(own)))
        places.append(own);
    return places;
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

QStringList PrivateServerNames(const QString& folder)
{
    const QByteArray name = ServerFileName(FolderIdentity(QFile::encodeName(folder))).toLatin1();
    QStringList names;
    for (const QByteArray& place : PrivatePlaces()) {
        // Its lock beside it must fit too.
        const QByteArray path = place + name + ".lock";
        if (size_t(path.size()) < sizeof(sockaddr_un::sun_path))
            names.append(QFile::decodeName(place + name));
    }
    return names;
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
QStringList PrivateServerNames(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    return {ServerFileName((real.isEmpty() ? QDir::cleanPath(folder) : real).toUtf8())};
}

#endif

QString PrivateServerName(const QString& folder)
{
    return PrivateServerNames(folder).value(0);
}

} // namespace platform
