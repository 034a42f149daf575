#include "singlecopy.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace
{
const QByteArray ComeForward = "come forward\n";

// Socket names are short and shared by the user's programs: the folder is
// named by a hash of its real path (a folder reached through /proc/self/fd
// has a path of its own in every process).
QString ServerName(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QString path = real.isEmpty() ? QDir::cleanPath(folder) : real;
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(path), QCryptographicHash::Sha256);
    return QStringLiteral("tavelin-") + QString::fromLatin1(hash.toHex().left(24));
}
} // namespace

SingleCopy::SingleCopy(const QString& folder, QObject* parent)
    : QObject(parent), serverName(ServerName(folder)), lock(folder + QStringLiteral("tavelin.lock"))
{
}

SingleCopy::Claim SingleCopy::claim()
{
    // Only a live owner counts: a lock left by a copy that died is taken
    // over, however recent it is.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        listen();
        return Claim::First;
    }
    if (lock.error() != QLockFile::LockFailedError) {
        // No lock can be kept in this folder (read-only, say); the saves will
        // tell the user what they cannot do there.
        return Claim::First;
    }
    return handOver() ? Claim::HandedOver : Claim::Unreachable;
}

void SingleCopy::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // Where the copy that held the lock died, its socket may still be there.
    QLocalServer::removeServer(serverName);
    // A copy that cannot listen still runs; a later start then says it got
    // no answer.
    if (!server->listen(serverName))
        return;
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(ComeForward))
                    emit anotherStart();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

bool SingleCopy::handOver()
{
    // The first copy may be starting up and not listening yet.
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName);
        if (socket.waitForConnected(500)) {
            socket.write(ComeForward);
            const bool sent = socket.waitForBytesWritten(1000);
            socket.waitForDisconnected(1000);
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}
