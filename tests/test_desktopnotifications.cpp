// Desktop notifications against notification servers of the test's own, on
// a session bus of its own: what reaches a server, and which of the
// server's signals count. A server that restarts numbers its notifications
// from 1 again, and the ids of the one before mean nothing then; a signal
// counts only from the server that issued the id. Names go out as the
// server reads them: escaped where it renders markup.

#include "notifications.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

namespace
{
const QString Service = "org.freedesktop.Notifications";
const QString Path = "/org/freedesktop/Notifications";

class FakeServer : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // Takes the server's name on a connection of its own.
    FakeServer(const QString& address, const QString& connection, QStringList capabilities)
        : connection(connection), capabilities(std::move(capabilities))
    {
        QDBusConnection bus = QDBusConnection::connectToBus(address, connection);
        bus.registerObject(Path, this, QDBusConnection::ExportAllSlots);
        registered = bus.registerService(Service);
    }
    // Gone: its name is free for the next.
    ~FakeServer() override
    {
        QDBusConnection(connection).unregisterService(Service);
        QDBusConnection::disconnectFromBus(connection);
    }

    // Sends one of the server's signals about id.
    void emitSignal(const QString& name, uint id, const QVariant& argument) const
    {
        QDBusMessage signal = QDBusMessage::createSignal(Path, Service, name);
        signal << id << argument;
        QDBusConnection(connection).send(signal);
    }

    bool registered = false;
    QStringList bodies; // of each Notify, in order
    QList<uint> closed; // each CloseNotification
    uint nextId = 1;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString&, const QString& body,
                const QStringList&, const QVariantMap&, int)
    {
        bodies.append(body);
        return nextId++;
    }
    void CloseNotification(uint id) { closed.append(id); }
    QStringList GetCapabilities() { return capabilities; }

private:
    QString connection;
    QStringList capabilities;
};

platform::Notification Ringing(const QString& body = "Wake up")
{
    return {"Alarm 1 — 07:00:00", body, true, {{"snooze", "Snooze"}, {"stop", "Stop"}}};
}
} // namespace

class TestDesktopNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void signalsOfAnotherServer_data();
    void signalsOfAnotherServer();
    void bodyAsTheServerReadsIt_data();
    void bodyAsTheServerReadsIt();

private:
    QProcess bus;
    QString address;
};

void TestDesktopNotifications::initTestCase()
{
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!bus.waitForStarted())
        QSKIP("dbus-daemon not installed");
    QVERIFY(bus.waitForReadyRead());
    address = QString::fromUtf8(bus.readLine().trimmed());
    QVERIFY(!address.isEmpty());
    // Read by the program's first use of the session bus, which comes after.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
}

void TestDesktopNotifications::cleanupTestCase()
{
    bus.terminate();
    bus.waitForFinished();
}

void TestDesktopNotifications::signalsOfAnotherServer_data()
{
    QTest::addColumn<bool>("restarted"); // false: the same server runs on
    QTest::newRow("a restarted server's own notification 1") << true;
    QTest::newRow("another program speaking as the server") << false;
}

// The alarm's notification is id 1 of the first server. Then either the
// server restarts and its id 1 is another program's, or another program
// sends the server's signals itself: "stop" on id 1 and its closing never
// reach the alarm, and withdrawing the alarm's notification closes nothing
// of the new server's. What the server really says of a notification of
// Tavelin's, sent after, arrives: so the others had their chance to arrive
// before it.
void TestDesktopNotifications::signalsOfAnotherServer()
{
    QFETCH(bool, restarted);
    platform::DesktopNotifications notifications;
    QSignalSpy actions(&notifications, &platform::DesktopNotifications::action);
    auto first = std::make_unique<FakeServer>(address, "first", QStringList{"actions", "body"});
    QVERIFY(first->registered);
    const quint32 alarm = notifications.send(Ringing());
    QTRY_COMPARE(first->bodies.size(), 1);

    std::unique_ptr<FakeServer> second;
    if (restarted) {
        first.reset();
        second = std::make_unique<FakeServer>(address, "second", QStringList{"actions", "body"});
        QVERIFY(second->registered);
        // Its notification 1 is another program's.
        second->nextId = 2;
    } else {
        second = std::make_unique<FakeServer>(address, "second", QStringList{});
    }
    second->emitSignal("ActionInvoked", 1, QStringLiteral("stop"));
    second->emitSignal("NotificationClosed", 1, 2U);

    FakeServer& current = restarted ? *second : *first;
    const quint32 later = notifications.send(Ringing("Later"));
    QTRY_COMPARE(current.bodies.size(), restarted ? 1 : 2);
    const uint laterId = current.nextId - 1;
    notifications.withdraw(alarm);
    current.emitSignal("ActionInvoked", laterId, QStringLiteral("snooze"));
    QTRY_COMPARE(actions.size(), 1);
    QCOMPARE(actions[0], (QVariantList{later, QStringLiteral("snooze")}));
    notifications.withdraw(later);
    QTRY_VERIFY(current.closed.contains(laterId));
    QCOMPARE(current.closed, (restarted ? QList<uint>{laterId} : QList<uint>{1, laterId}));
}

void TestDesktopNotifications::bodyAsTheServerReadsIt_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("received");
    const QString name = "Essay <b>Tom & Jerry</b> > 3";
    QTest::newRow("a server that renders markup")
        << QStringList{"actions", "body", "body-markup"} << name
        << "Essay &lt;b&gt;Tom &amp; Jerry&lt;/b&gt; &gt; 3";
    QTest::newRow("a server that shows text as it is")
        << QStringList{"actions", "body"} << name << name;
    QTest::newRow("nothing to escape") << QStringList{"body-markup"} << "Read chapter 4"
                                       << "Read chapter 4";
}

void TestDesktopNotifications::bodyAsTheServerReadsIt()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);
    QFETCH(QString, received);
    FakeServer server(address, "server", capabilities);
    QVERIFY(server.registered);
    platform::DesktopNotifications notifications;
    notifications.send(Ringing(body));
    notifications.send(Ringing(body));
    QTRY_COMPARE(server.bodies.size(), 2);
    QCOMPARE(server.bodies, (QStringList{received, received}));
}

QTEST_GUILESS_MAIN(TestDesktopNotifications)
#include "test_desktopnotifications.moc"
