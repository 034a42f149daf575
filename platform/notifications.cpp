#include "notifications.h"

#include "appinfo.h"

#include <QCoreApplication>
#include <QVariantMap>

#ifdef TAVELIN_WITH_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace platform
{

#ifdef TAVELIN_WITH_DBUS
namespace
{
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString& Interface = Service;

// The urgency levels notification servers know.
constexpr uchar NormalUrgency = 1;
constexpr uchar CriticalUrgency = 2;
} // namespace
#endif

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent) {}

quint32 DesktopNotifications::send(const Notification& notification)
{
    const quint32 handle = nextHandle++;
#ifdef TAVELIN_WITH_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        listen();
        QStringList actions;
        for (const auto& [key, label] : notification.actions)
            actions << key << label;
        QVariantMap hints;
        hints.insert(QStringLiteral("urgency"),
                     QVariant::fromValue(notification.urgent ? CriticalUrgency : NormalUrgency));
        // Lets the desktop show the program's name and icon and group its
        // notifications with its menu entry.
        hints.insert(QStringLiteral("desktop-entry"), core::AppId);
        // An urgent notification comes with the alarm's own sound; the
        // server's would only cover it.
        if (notification.urgent)
            hints.insert(QStringLiteral("suppress-sound"), true);
        QDBusMessage call =
            QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
        // An urgent notification stays until it is dealt with or withdrawn;
        // others expire as the server sees fit.
        call << QCoreApplication::applicationName() << uint(0) << core::AppId
             << notification.summary << notification.body << actions << hints
             << int(notification.urgent ? 0 : -1);
        pending.insert(handle);
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, handle, notification](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    answered(handle, notification, *finished);
                });
        return handle;
    }
#endif
    tellUnsent(handle, notification);
    return handle;
}

void DesktopNotifications::tellUnsent(quint32 handle, const Notification& notification)
{
    // From the event loop, so the caller has the handle before it hears of
    // it.
    QMetaObject::invokeMethod(
        this, [this, handle, notification] { emit unsent(handle, notification); },
        Qt::QueuedConnection);
}

void DesktopNotifications::answered(quint32 handle, const Notification& notification,
                                    const QDBusPendingCall& call)
{
#ifdef TAVELIN_WITH_DBUS
    pending.remove(handle);
    const QDBusPendingReply<uint> reply = call;
    // Withdrawn while on its way: whatever it was about is over.
    if (withdrawn.remove(handle)) {
        if (!reply.isError())
            close(reply.value());
        return;
    }
    if (reply.isError()) {
        emit unsent(handle, notification);
        return;
    }
    shown.insert(handle, reply.value());
#else
    Q_UNUSED(handle)
    Q_UNUSED(notification)
    Q_UNUSED(call)
#endif
}

void DesktopNotifications::withdraw(quint32 handle)
{
    if (pending.contains(handle)) {
        withdrawn.insert(handle);
        return;
    }
    const auto found = shown.constFind(handle);
    if (found == shown.constEnd())
        return;
    const uint id = *found;
    shown.erase(found);
    close(id);
}

void DesktopNotifications::close(uint id)
{
#ifdef TAVELIN_WITH_DBUS
    // Not waited for: a notification the user closed a moment ago answers
    // with an error, and gone is what was asked.
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    QDBusConnection::sessionBus().send(call);
#else
    Q_UNUSED(id)
#endif
}

void DesktopNotifications::listen()
{
#ifdef TAVELIN_WITH_DBUS
    if (listening)
        return;
    listening = true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(serverActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(serverClosed(uint, uint)));
#endif
}

void DesktopNotifications::serverActionInvoked(uint id, const QString& key)
{
    // The server tells every program of every notification's buttons; only
    // this run's own count.
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        if (it.value() == id) {
            emit action(it.key(), key);
            return;
        }
    }
}

void DesktopNotifications::serverClosed(uint id, uint)
{
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        if (it.value() == id) {
            shown.erase(it);
            return;
        }
    }
}

} // namespace platform
