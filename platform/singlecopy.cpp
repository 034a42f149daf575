#include "singlecopy.h"

#include "ownership.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QLockFile>
#endif

#include <utility>

namespace platform
{

namespace
{
const QByteArray ComeForward = "come forward\n";
// Sent back only once the window was asked to come forward: a copy that
// accepts the connection but is already ending says nothing, and the new
// start then waits to start on its own.
const QByteArray CameForward = "came forward\n";

// A lock says, one per line, which process of which program holds it on
// which computer (by name, and by the machine's id), as QLockFile writes
// them.
struct LockOwner {
    bool readable = false;
    QString hostName;
    QByteArray hostId;
};

LockOwner ParseLockOwner(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\n');
    LockOwner owner;
    bool isNumber = false;
    owner.readable = lines.size() >= 3 && lines[0].toLongLong(&isNumber) > 0 && isNumber;
    if (owner.readable) {
        owner.hostName = QString::fromUtf8(lines[2]);
        if (lines.size() >= 4)
            owner.hostId = lines[3];
    }
    return owner;
}

// As QLockFile tells them apart: by the machine's id where both are known,
// else by name; a lock with no computer in it is this one's.
bool IsAnotherComputer(const LockOwner& owner)
{
    if (!owner.readable)
        return false;
    const QByteArray ourId = QSysInfo::machineUniqueId();
    if (!owner.hostId.isEmpty() && !ourId.isEmpty())
        return owner.hostId != ourId;
    return !owner.hostName.isEmpty() && owner.hostName != QSysInfo::machineHostName();
}
} // namespace

// A lock file, held by this run or not.
class LockFile
{
public:
    enum class State {
        Ours,       // this run holds it now
        Held,       // a running copy holds it
        Foreign,    // it names another computer: host()
        NotUsers,   // what stands at its name is not the user's lock
        Unwritable, // no lock can be had at its name (a read-only folder)
    };

    explicit LockFile(const QString& path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // evenIfForeign: a lock nobody holds is taken although it names another
    // computer, as the user decided.
    State tryLock(bool evenIfForeign);
    QString host() const { return otherHost; }
    // After NotUsers: takes away what stands at the name, where the folder
    // lets the user; false where it stays.
    bool removeStranger();
    // Lets go of the lock, and its file goes.
    void unlock();

private:
    QString path;
    QString otherHost;
#ifdef Q_OS_UNIX
    int held = -1; // the locked file, while this run holds it
    dev_t strangerDevice = 0;
    ino_t strangerInode = 0;
#else
    QLockFile lock;
#endif
};

#ifdef Q_OS_UNIX

// The lock is the flock() on the file: the kernel lets it go with the last
// process holding it, however that process ends, and a pid in the file that
// some process uses again means nothing. The file is opened, never followed
// through a link, made with its mode, and changed only through the handle
// opened: what another user swaps in at its name is never written or given
// a mode.
LockFile::LockFile(const QString& path) : path(path) {}

LockFile::~LockFile()
{
    unlock();
}

LockFile::State LockFile::tryLock(bool evenIfForeign)
{
    const QByteArray name = QFile::encodeName(path);
    // A copy ending, or a start taking a stranger's file away, may remove
    // the file between its opening and its locking; then it is opened again.
    for (int tries = 0; tries < 10; ++tries) {
        const int file =
            ::open(name.constData(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0600);
        struct stat status {
        };
        if (file < 0) {
            if (::lstat(name.constData(), &status) != 0)
                return State::Unwritable;
            strangerDevice = status.st_dev;
            strangerInode = status.st_ino;
            return State::NotUsers;
        }
        if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid()) {
            strangerDevice = status.st_dev;
            strangerInode = status.st_ino;
            ::close(file);
            return State::NotUsers;
        }
        QByteArray said(4096, Qt::Uninitialized);
        const ssize_t length = ::pread(file, said.data(), size_t(said.size()), 0);
        said.resize(std::max<ssize_t>(length, 0));
        const LockOwner owner = ParseLockOwner(said);
        if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(file);
            // A file system without locks keeps no lock here.
            if (error != EWOULDBLOCK)
                return State::Unwritable;
            if (IsAnotherComputer(owner)) {
                otherHost = owner.hostName;
                return State::Foreign;
            }
            return State::Held;
        }
        struct stat standing {
        };
        if (::lstat(name.constData(), &standing) != 0 || standing.st_dev != status.st_dev ||
            standing.st_ino != status.st_ino) {
            ::close(file);
            continue;
        }
        if (!evenIfForeign && IsAnotherComputer(owner)) {
            otherHost = owner.hostName;
            ::close(file);
            return State::Foreign;
        }
        // It names a process and a computer: the user's business alone, as
        // the data files are.
        if ((status.st_mode & 07777) != 0600)
            ::fchmod(file, 0600);
        // Who holds it now. Where the disk is too full for it, the lock is
        // held all the same, and the empty file names this computer.
        const QByteArray content = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                   QCoreApplication::applicationName().toUtf8() + '\n' +
                                   QSysInfo::machineHostName().toUtf8() + '\n' +
                                   QSysInfo::machineUniqueId() + '\n';
        if (::ftruncate(file, 0) == 0 &&
            ::pwrite(file, content.constData(), size_t(content.size()), 0) != content.size())
            (void)!::ftruncate(file, 0);
        held = file;
        return State::Ours;
    }
    return State::Held;
}

bool LockFile::removeStranger()
{
    // Only what was looked at, not a lock a start made there since.
    const QByteArray name = QFile::encodeName(path);
    struct stat status {
    };
    return ::lstat(name.constData(), &status) == 0 && status.st_dev == strangerDevice &&
           status.st_ino == strangerInode && ::unlink(name.constData()) == 0;
}

void LockFile::unlock()
{
    if (held < 0)
        return;
    // Gone with the run. Removed while still held, so that a start waiting
    // for it finds the name free, or its own file there.
    const QByteArray name = QFile::encodeName(path);
    struct stat standing {
    };
    struct stat status {
    };
    if (::lstat(name.constData(), &standing) == 0 && ::fstat(held, &status) == 0 &&
        standing.st_dev == status.st_dev && standing.st_ino == status.st_ino)
        ::unlink(name.constData());
    ::close(held);
    held = -1;
}

#else

// Elsewhere QLockFile's own lock: a file opened for writing by nobody else
// while its copy runs, which Qt removes as stale only where no process holds
// it open.
LockFile::LockFile(const QString& path) : path(path), lock(path)
{
    // Only a live owner counts, however old its lock: a student leaves the
    // program running for days.
    lock.setStaleLockTime(0);
}

LockFile::~LockFile() = default;

LockFile::State LockFile::tryLock(bool evenIfForeign)
{
    for (int tries = 0; tries < 3; ++tries) {
        if (lock.tryLock(0))
            return State::Ours;
        if (lock.error() != QLockFile::LockFailedError)
            return State::Unwritable;
        QFile file(path);
        const LockOwner owner =
            ParseLockOwner(file.open(QIODevice::ReadOnly) ? file.read(4096) : QByteArray());
        if (IsAnotherComputer(owner) && !evenIfForeign) {
            otherHost = owner.hostName;
            return State::Foreign;
        }
        if (!lock.removeStaleLockFile())
            return IsAnotherComputer(owner) ? State::Foreign : State::Held;
    }
    return State::Held;
}

bool LockFile::removeStranger()
{
    return false;
}

void LockFile::unlock()
{
    lock.unlock();
}

#endif

SingleCopy::SingleCopy(const QString& folder, const QStringList& serverNames, int patienceMsecs,
                       QObject* parent)
    : QObject(parent), serverNames(serverNames), patience(patienceMsecs),
      lock(std::make_unique<LockFile>(folder + QStringLiteral("tavelin.lock")))
{
}

SingleCopy::SingleCopy(const QString& folder, const QString& serverName, int patienceMsecs,
                       QObject* parent)
    : SingleCopy(folder, serverName.isEmpty() ? QStringList() : QStringList{serverName},
                 patienceMsecs, parent)
{
}

SingleCopy::~SingleCopy() = default;

SingleCopy::Claim SingleCopy::claim()
{
    return claimFolder(false);
}

bool SingleCopy::claimQuietly()
{
    for (int removed = 0;;) {
        switch (lock->tryLock(false)) {
        case LockFile::State::Ours:
            return true;
        case LockFile::State::Held:
        case LockFile::State::Foreign:
            return false;
        case LockFile::State::NotUsers:
            if (removed++ < 3 && lock->removeStranger())
                continue;
            [[fallthrough]];
        case LockFile::State::Unwritable: {
            // A running copy that could not lock the folder either holds the
            // same lock in the sockets' private folders.
            localLocks.clear();
            bool held = false;
            for (const QString& name : std::as_const(serverNames)) {
                localLocks.push_back(std::make_unique<LockFile>(name + QStringLiteral(".lock")));
                held = held || localLocks.back()->tryLock(false) == LockFile::State::Held;
            }
            return !held;
        }
        }
    }
}

SingleCopy::Claim SingleCopy::takeOver()
{
    return claimFolder(true);
}

SingleCopy::Claim SingleCopy::claimFolder(bool takingOver)
{
    const QDeadlineTimer deadline(patience);
    bool heldElsewhere = false;
    for (int removed = 0;;) {
        switch (lock->tryLock(takingOver)) {
        case LockFile::State::Ours:
            return own();
        case LockFile::State::Unwritable:
            return ownWithoutLock(deadline);
        case LockFile::State::Foreign:
            if (!takingOver) {
                host = lock->host();
                return Claim::HeldElsewhere;
            }
            // Held, there or by a start here that took it over a moment
            // ago: that one is asked, the other computer cannot be.
            heldElsewhere = true;
            [[fallthrough]];
        case LockFile::State::Held:
            if (askForward() == Answer::Came)
                return Claim::HandedOver;
            break;
        case LockFile::State::NotUsers:
            if (askForward() == Answer::Came)
                return Claim::HandedOver;
            if (removed++ < 3 && lock->removeStranger())
                continue;
            // It stays where it is (a folder where only its owner may remove
            // it): the private lock and the socket keep a second copy out.
            return ownWithoutLock(deadline);
        }
        if (deadline.hasExpired())
            // The other computer holds the file where it cannot be taken;
            // the user chose to start all the same.
            return heldElsewhere ? ownWithoutLock(QDeadlineTimer(patience)) : Claim::NoAnswer;
        QThread::msleep(100);
    }
}

SingleCopy::Claim SingleCopy::own()
{
    // A copy that could not lock the folder may be running here all the
    // same, known by its socket alone.
    if (askForward() == Answer::Came) {
        lock->unlock();
        localLocks.clear();
        return Claim::HandedOver;
    }
    listen();
    return Claim::Ours;
}

SingleCopy::Claim SingleCopy::ownWithoutLock(const QDeadlineTimer& deadline)
{
    localLocks.clear();
    for (const QString& name : std::as_const(serverNames))
        localLocks.push_back(std::make_unique<LockFile>(name + QStringLiteral(".lock")));
    for (;;) {
        // Every private place is locked, so that two starts meet in any one
        // they share (two runtime folders, the same /tmp).
        bool anyLocked = false;
        bool held = false;
        for (const std::unique_ptr<LockFile>& local : localLocks) {
            switch (local->tryLock(false)) {
            case LockFile::State::Ours:
                anyLocked = true;
                break;
            case LockFile::State::Held:
                held = true;
                break;
            default:
                break;
            }
        }
        if (!held)
            return anyLocked ? own() : Claim::Unguarded;
        // Let go of what was taken, so that the copy found can be asked and
        // the next try starts level.
        for (const std::unique_ptr<LockFile>& local : localLocks)
            local->unlock();
        if (askForward() == Answer::Came)
            return Claim::HandedOver;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(100);
    }
}

SingleCopy::Answer SingleCopy::askForward()
{
    for (const QString& serverName : std::as_const(serverNames)) {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        if (!socket.waitForConnected(500))
            continue;
        // Only the user's own copy may learn that the user started the
        // program.
        if (!PeerIsThisUser(socket.socketDescriptor()))
            continue;
        socket.write(ComeForward);
        QByteArray answer;
        const QDeadlineTimer wait(2000);
        while (!answer.contains('\n') && socket.waitForReadyRead(int(wait.remainingTime())))
            answer += socket.readAll();
        answer += socket.readAll();
        if (answer == CameForward)
            return Answer::Came;
    }
    return Answer::None;
}

void SingleCopy::listen()
{
    for (const QString& serverName : std::as_const(serverNames)) {
        auto* server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        // Nobody answered at the name just now and this run holds the lock,
        // so what stands there was left by a copy that died.
        QLocalServer::removeServer(serverName);
        // A copy that cannot listen still runs; a later start then says it
        // got no answer.
        if (!server->listen(serverName)) {
            delete server;
            continue;
        }
        servers.push_back(server);
        connect(server, &QLocalServer::newConnection, this, [this, server] {
            while (QLocalSocket* socket = server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                if (!PeerIsThisUser(socket->socketDescriptor())) {
                    socket->abort();
                    continue;
                }
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    if (socket->readLine() == ComeForward) {
                        emit anotherStart();
                        socket->write(CameForward);
                    }
                    socket->disconnectFromServer();
                });
            }
        });
    }
}

void SingleCopy::stopAnswering()
{
    // The sockets go with their servers: a start from now on finds nobody
    // listening and waits for the lock.
    for (QLocalServer* server : servers)
        delete server;
    servers.clear();
}

} // namespace platform
