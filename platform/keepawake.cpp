#include "keepawake.h"

#ifdef TAVELIN_WITH_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QFutureWatcher>
#include <QtConcurrent>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform
{

#ifdef TAVELIN_WITH_DBUS

namespace
{
// logind answers at once; this only keeps a hung bus from holding a worker
// thread (and the end of the run, which waits for it) for long.
constexpr int AnswerMsecs = 5000;

// Asks logind for a lock on sleep and idling; the lock's file descriptor
// (the caller's to close), or -1 where there is no logind or it refuses.
// Runs on a worker thread: even connecting to the system bus may wait.
int AskLogind(const QString& why)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return -1;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep:idle") << QStringLiteral("Tavelin") << why
         << QStringLiteral("block");
    const QDBusReply<QDBusUnixFileDescriptor> reply = bus.call(call, QDBus::Block, AnswerMsecs);
    if (!reply.isValid() || !reply.value().isValid())
        return -1;
    // A descriptor of its own: the reply's copies close with the reply.
    return ::fcntl(reply.value().fileDescriptor(), F_DUPFD_CLOEXEC, 0);
}
} // namespace

KeepAwake::KeepAwake(QObject* parent) : QObject(parent) {}

// An answer still on its way is lost with its descriptor, which then closes
// only when the run ends; a lock held closes now.
KeepAwake::~KeepAwake()
{
    if (lock >= 0)
        ::close(lock);
}

void KeepAwake::hold(bool awake)
{
    wanted = awake;
    if (!awake) {
        if (lock >= 0)
            ::close(lock);
        lock = -1;
        return;
    }
    if (lock >= 0 || asking)
        return;
    asking = true;
    // Shown by the desktop to whoever tries to suspend meanwhile.
    const QString why = tr("An alarm is ringing");
    auto* watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        watcher->deleteLater();
        answered(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(AskLogind, why));
}

void KeepAwake::answered(int descriptor)
{
    asking = false;
    if (descriptor < 0)
        return;
    if (wanted && lock < 0)
        lock = descriptor;
    else
        ::close(descriptor);
}

#else

KeepAwake::KeepAwake(QObject* parent) : QObject(parent) {}
KeepAwake::~KeepAwake() = default;
void KeepAwake::hold(bool) {}
void KeepAwake::answered(int) {}

#endif

} // namespace platform
