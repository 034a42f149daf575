#include "notifications.h"

#include "appinfo.h"

#include <QCoreApplication>
#include <QVariantMap>

#ifdef TAVELIN_WITH_DBUS
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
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

// Text as a server that renders markup shows it as it is: a homework named
// "<b>Tom & Jerry</b>" is not made bold, nor breaks the markup around it.
QString EscapedForMarkup(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&amp;"))
        .replace(QLatin1Char('<'), QStringLiteral("&lt;"))
        .replace(QLatin1Char('>'), QStringLiteral("&gt;"));
}
} // namespace
#endif

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent) {}

quint32 DesktopNotifications::send(const Notification& notification)
{
    const quint32 handle = nextHandle++;
#ifdef TAVELIN_WITH_DBUS
    if (QDBusConnection::sessionBus().isConnected()) {
        listen();
        pending.insert(handle);
        waiting.append({handle, notification});
        if (markup == Markup::Unknown)
            askCapabilities();
        else if (markup != Markup::Asking)
            sendWaiting();
        return handle;
    }
#endif
    tellUnsent(handle, notification);
    return handle;
}

void DesktopNotifications::askCapabilities()
{
#ifdef TAVELIN_WITH_DBUS
    markup = Markup::Asking;
    const int generation = serverGeneration;
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"));
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, generation](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                // A server that went meanwhile: its successor is asked.
                if (generation != serverGeneration)
                    return;
                const QDBusPendingReply<QStringList> reply = *finished;
                // No answer: the notifications themselves find out whether
                // any server is there.
                markup = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"))
                             ? Markup::Rendered
                             : Markup::Plain;
                sendWaiting();
            });
#endif
}

void DesktopNotifications::sendWaiting()
{
    const QList<std::pair<quint32, Notification>> ready = std::exchange(waiting, {});
    for (const auto& [handle, notification] : ready) {
        // Withdrawn before it was sent: whatever it was about is over.
        if (withdrawn.remove(handle)) {
            pending.remove(handle);
            continue;
        }
        dispatch(handle, notification);
    }
}

void DesktopNotifications::dispatch(quint32 handle, const Notification& notification)
{
#ifdef TAVELIN_WITH_DBUS
    QStringList actions;
    for (const auto& [key, label] : notification.actions)
        actions << key << label;
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue(notification.urgent ? CriticalUrgency : NormalUrgency));
    // Lets the desktop show the program's name and icon and group its
    // notifications with its menu entry.
    hints.insert(QStringLiteral("desktop-entry"), core::AppId);
    // An urgent notification comes with the alarm's own sound; the server's
    // would only cover it.
    if (notification.urgent)
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The summary is plain text to every server; only the body may be
    // markup.
    const QString body =
        markup == Markup::Rendered ? EscapedForMarkup(notification.body) : notification.body;
    // An urgent notification stays until it is dealt with or withdrawn;
    // others expire as the server sees fit.
    call << QCoreApplication::applicationName() << uint(0) << core::AppId << notification.summary
         << body << actions << hints << int(notification.urgent ? 0 : -1);
    auto* watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, handle, notification](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                answered(handle, notification, *finished);
            });
#else
    Q_UNUSED(handle)
    Q_UNUSED(notification)
#endif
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
    // The server that answered, by its own name on the bus: only its
    // signals are about this id.
    const QString server = reply.reply().service();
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
    shown.insert(handle, {reply.value(), server});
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
    const uint id = found->id;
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
                SLOT(serverActionInvoked(QDBusMessage)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(serverClosed(QDBusMessage)));
    // A server that ends or is replaced takes its notifications with it.
    auto* watcher =
        new QDBusServiceWatcher(Service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &DesktopNotifications::serverChanged);
#endif
}

void DesktopNotifications::serverChanged()
{
    ++serverGeneration;
    shown.clear();
    markup = Markup::Unknown;
    if (!waiting.isEmpty())
        askCapabilities();
}

std::optional<quint32> DesktopNotifications::handleFor(const QDBusMessage& message) const
{
#ifdef TAVELIN_WITH_DBUS
    const QList<QVariant> arguments = message.arguments();
    if (arguments.isEmpty())
        return std::nullopt;
    const uint said = arguments[0].toUInt();
    for (auto it = shown.constBegin(); it != shown.constEnd(); ++it) {
        if (it->id == said && it->server == message.service())
            return it.key();
    }
#else
    Q_UNUSED(message)
#endif
    return std::nullopt;
}

void DesktopNotifications::serverActionInvoked(const QDBusMessage& message)
{
    // The server tells every program of every notification's buttons; only
    // this run's own count, as that server numbered them.
    const std::optional<quint32> handle = handleFor(message);
#ifdef TAVELIN_WITH_DBUS
    if (handle && message.arguments().size() >= 2)
        emit action(*handle, message.arguments()[1].toString());
#endif
}

void DesktopNotifications::serverClosed(const QDBusMessage& message)
{
    if (const std::optional<quint32> handle = handleFor(message))
        shown.remove(*handle);
}

} // namespace platform
