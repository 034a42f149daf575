#include "singlecopy.h"

#include "ownership.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

namespace platform
{

namespace
{
const QByteArray ComeForward = "come forward\n";
// Sent back only once the window was asked to come forward: a copy that
// accepts the connection but is already ending says nothing, and the new
// start then waits to start on its own.
const QByteArray CameForward = "came forward\n";

// QLockFile writes the process, the program, the computer's name and, since
// Qt 5.10, the machine's id, one per line.
struct LockOwner {
    bool readable = false;
    QString hostName;
    QByteArray hostId;
};

LockOwner ReadLockOwner(const QString& path)
{
    QFile file(path);
    LockOwner owner;
    if (!file.open(QIODevice::ReadOnly))
        return owner;
    const QList<QByteArray> lines = file.read(4096).split('\n');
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
    const QByteArray ourId = QSysInfo::machineUniqueId();
    if (!owner.hostId.isEmpty() && !ourId.isEmpty())
        return owner.hostId != ourId;
    return !owner.hostName.isEmpty() && owner.hostName != QSysInfo::machineHostName();
}
} // namespace

SingleCopy::SingleCopy(const QString& folder, const QString& serverName, int patienceMsecs,
                       QObject* parent)
    : QObject(parent), lockPath(folder + QStringLiteral("tavelin.lock")), serverName(serverName),
      patience(patienceMsecs), lock(lockPath)
{
    // Only a live owner counts, however old its lock: a student leaves the
    // program running for days.
    lock.setStaleLockTime(0);
}

SingleCopy::~SingleCopy() = default;

SingleCopy::LockState SingleCopy::tryLock()
{
    if (lock.tryLock(0)) {
        // It names a process and a computer: the user's business alone, as
        // the data files are.
        QFile::setPermissions(lockPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return LockState::Ours;
    }
    if (lock.error() != QLockFile::LockFailedError)
        return LockState::Unwritable;
    // In a folder others can write to, their lock is never the user's.
    const PathOwners owners = OwnersOf(lockPath);
    if (owners.linkByOther || owners.fileByOther)
        return LockState::NotUsers;
    const LockOwner owner = ReadLockOwner(lockPath);
    if (!owner.readable)
        return LockState::Garbled;
    if (IsAnotherComputer(owner)) {
        host = owner.hostName;
        return LockState::Foreign;
    }
    return LockState::Live;
}

SingleCopy::Claim SingleCopy::claim()
{
    const QDeadlineTimer deadline(patience);
    for (int removed = 0;;) {
        switch (tryLock()) {
        case LockState::Ours:
            return own();
        case LockState::Unwritable:
            return ownWithoutLock(deadline);
        case LockState::Foreign:
            return Claim::HeldElsewhere;
        case LockState::NotUsers:
            if (askForward() == Answer::Came)
                return Claim::HandedOver;
            if (removed++ < 3 && QFile::remove(lockPath))
                continue;
            // It stays where it is (a folder where only its owner may remove
            // it): the socket alone keeps a second copy out.
            return ownWithoutLock(deadline);
        case LockState::Garbled:
            // Empty or torn, as a power cut leaves it. Qt removes it only
            // where no process holds it, and a start writing it right now
            // does: that one is waited for like any live copy.
            if (removed++ < 3 && lock.removeStaleLockFile())
                continue;
            [[fallthrough]];
        case LockState::Live:
            if (askForward() == Answer::Came)
                return Claim::HandedOver;
            break;
        }
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(100);
    }
}

bool SingleCopy::claimQuietly()
{
    for (int removed = 0;; ++removed) {
        switch (tryLock()) {
        case LockState::Ours:
            return true;
        case LockState::Garbled:
            if (removed < 3 && lock.removeStaleLockFile())
                continue;
            return false;
        case LockState::Unwritable:
            // The running copy that could not write the lock either holds
            // the same one beside its socket.
            if (serverName.isEmpty())
                return true;
            localLock = std::make_unique<QLockFile>(serverName + QStringLiteral(".lock"));
            localLock->setStaleLockTime(0);
            return localLock->tryLock(0) || localLock->error() != QLockFile::LockFailedError;
        case LockState::Live:
        case LockState::Foreign:
        case LockState::NotUsers:
            return false;
        }
    }
}

SingleCopy::Claim SingleCopy::takeOver()
{
    if (!lock.removeStaleLockFile())
        QFile::remove(lockPath);
    const Claim claimed = claim();
    // Whoever holds it there also holds the file where it cannot be removed.
    return claimed == Claim::HeldElsewhere ? ownWithoutLock(QDeadlineTimer(patience)) : claimed;
}

SingleCopy::Claim SingleCopy::own()
{
    // A copy that could not write the folder's lock may be running here all
    // the same, known by its socket alone.
    if (askForward() == Answer::Came) {
        lock.unlock();
        return Claim::HandedOver;
    }
    listen();
    return Claim::Ours;
}

SingleCopy::Claim SingleCopy::ownWithoutLock(const QDeadlineTimer& deadline)
{
    if (serverName.isEmpty())
        return Claim::Unguarded;
    localLock = std::make_unique<QLockFile>(serverName + QStringLiteral(".lock"));
    localLock->setStaleLockTime(0);
    for (;;) {
        if (localLock->tryLock(0))
            return own();
        if (localLock->error() != QLockFile::LockFailedError)
            return Claim::Unguarded;
        if (askForward() == Answer::Came)
            return Claim::HandedOver;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        QThread::msleep(100);
    }
}

SingleCopy::Answer SingleCopy::askForward()
{
    if (serverName.isEmpty())
        return Answer::None;
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(500))
        return Answer::None;
    // Only the user's own copy may learn that the user started the program.
    if (!PeerIsThisUser(socket.socketDescriptor()))
        return Answer::None;
    socket.write(ComeForward);
    QByteArray answer;
    const QDeadlineTimer wait(2000);
    while (!answer.contains('\n') && socket.waitForReadyRead(int(wait.remainingTime())))
        answer += socket.readAll();
    answer += socket.readAll();
    return answer == CameForward ? Answer::Came : Answer::None;
}

void SingleCopy::listen()
{
    if (serverName.isEmpty())
        return;
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered at the name just now and this run holds the lock, so
    // what stands there was left by a copy that died.
    QLocalServer::removeServer(serverName);
    // A copy that cannot listen still runs; a later start then says it got
    // no answer.
    if (!server->listen(serverName)) {
        delete server;
        server = nullptr;
        return;
    }
    connect(server, &QLocalServer::newConnection, this, [this] {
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

void SingleCopy::stopAnswering()
{
    // The socket goes with the server: a start from now on finds nobody
    // listening and waits for the lock.
    delete server;
    server = nullptr;
}

} // namespace platform
