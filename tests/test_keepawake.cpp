// Kept awake while an alarm rings: the lock asked of logind, against a
// stand-in for it on a bus of the test's own given as the system bus. The
// lock is a pipe's writing end; its reading end sees the pipe hang up once
// every copy of the lock is closed, which is how logind sees it let go.

#include "keepawake.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace
{
class FakeLogind : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    QStringList calls; // "what|who|why|mode"
    bool refuse = false;
    // The reading end of the last lock handed out.
    int readEnd = -1;

    ~FakeLogind() override
    {
        if (readEnd >= 0)
            ::close(readEnd);
    }

    // Whether every copy of the last lock is closed.
    bool released() const
    {
        pollfd pipe{readEnd, POLLIN, 0};
        return ::poll(&pipe, 1, 0) == 1 && (pipe.revents & POLLHUP);
    }

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode)
    {
        calls.append(QStringList{what, who, why, mode}.join('|'));
        if (refuse) {
            sendErrorReply(QDBusError::AccessDenied, "Permission denied");
            return {};
        }
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) < 0)
            return {};
        if (readEnd >= 0)
            ::close(readEnd);
        readEnd = ends[0];
        // The reply carries a copy; this one closes now.
        const QDBusUnixFileDescriptor lock(ends[1]);
        ::close(ends[1]);
        return lock;
    }
};

// Until the question asked on the worker thread is answered and the answer
// has reached the object. The stand-in answers from this thread's events.
void Settle(const platform::KeepAwake& keep)
{
    QTRY_VERIFY_WITH_TIMEOUT(!keep.asking(), 20000);
}

const QString Asked = "sleep:idle|Tavelin|An alarm is ringing|block";

// The stand-in's own copy of a lock goes with the reply that carried it,
// which its bus thread frees once sent: on a busy machine a little later.
constexpr int LetGoMsecs = 30000;
} // namespace

class TestKeepAwake : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void noLogindNothingHappens();
    void heldWhileRinging();
    void answerAfterTheRingIsLetGo();
    void refusedNothingHappens();

private:
    QProcess bus;
    FakeLogind logind;
};

void TestKeepAwake::initTestCase()
{
    // A configuration of the test's own: the machine's service files could
    // start a real logind, or anything else, on demand.
    bus.start("dbus-daemon",
              {"--config-file=" TAVELIN_TEST_BUS_CONFIG, "--nofork", "--print-address=1"});
    if (!bus.waitForStarted())
        QSKIP("dbus-daemon not installed");
    QVERIFY(bus.waitForReadyRead());
    const QByteArray address = bus.readLine().trimmed();
    QVERIFY(!address.isEmpty());
    // Read by the first use of the system bus, which comes after.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address);
    QDBusConnection fake = QDBusConnection::connectToBus(QString::fromUtf8(address), "logind");
    QVERIFY(fake.isConnected());
    QVERIFY(
        fake.registerObject("/org/freedesktop/login1", &logind, QDBusConnection::ExportAllSlots));
}

void TestKeepAwake::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus("logind");
    bus.terminate();
    bus.waitForFinished();
}

// Whatever happens, nothing is said.
void TestKeepAwake::init()
{
    QTest::failOnWarning(QRegularExpression(".*"));
    logind.calls.clear();
    logind.refuse = false;
    QDBusConnection fake("logind");
    fake.registerService("org.freedesktop.login1");
}

void TestKeepAwake::noLogindNothingHappens()
{
    QDBusConnection("logind").unregisterService("org.freedesktop.login1");
    platform::KeepAwake keep;
    keep.hold(true);
    Settle(keep);
    QVERIFY(!keep.held());
    keep.hold(false);
    QCOMPARE(logind.calls, QStringList{});
}

// One lock from the first ring on (a ring going on asks no more), let go
// when the ringing ends, and asked anew for the next.
void TestKeepAwake::heldWhileRinging()
{
    platform::KeepAwake keep;
    keep.hold(true);
    Settle(keep);
    QVERIFY(keep.held());
    QCOMPARE(logind.calls, QStringList{Asked});
    QVERIFY(!logind.released());
    keep.hold(true);
    Settle(keep);
    QCOMPARE(logind.calls, QStringList{Asked});
    keep.hold(false);
    QVERIFY(!keep.held());
    QTRY_VERIFY_WITH_TIMEOUT(logind.released(), LetGoMsecs);
    keep.hold(true);
    Settle(keep);
    QVERIFY(keep.held());
    QCOMPARE(logind.calls, (QStringList{Asked, Asked}));
    QVERIFY(!logind.released());
}

// The ringing ended before logind answered: the lock is let go on arrival.
void TestKeepAwake::answerAfterTheRingIsLetGo()
{
    platform::KeepAwake keep;
    keep.hold(true);
    keep.hold(false);
    Settle(keep);
    QCOMPARE(logind.calls, QStringList{Asked});
    QVERIFY(!keep.held());
    QTRY_VERIFY_WITH_TIMEOUT(logind.released(), LetGoMsecs);
}

void TestKeepAwake::refusedNothingHappens()
{
    logind.refuse = true;
    platform::KeepAwake keep;
    keep.hold(true);
    Settle(keep);
    QCOMPARE(logind.calls, QStringList{Asked});
    QVERIFY(!keep.held());
}

QTEST_GUILESS_MAIN(TestKeepAwake)
#include "test_keepawake.moc"
