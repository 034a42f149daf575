#pragma once
// Desktop notifications behind SystemServices: sent to the session's
// notification server (org.freedesktop.Notifications over D-Bus) without
// waiting for it, so a slow or missing server never holds up the program.
// Nothing reaches the bus before the first notification. What the server
// says counts only about the notifications it took itself: when it is
// restarted (another owner of its name) every id of the one before is
// forgotten.

#include "servicetypes.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <optional>
#include <utility>

class QDBusMessage;
class QDBusPendingCall;

namespace platform
{

class DesktopNotifications : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotifications(QObject* parent = nullptr);

    // The notification's handle; unsent() follows from the event loop
    // where no server takes it.
    quint32 send(const Notification& notification);
    void withdraw(quint32 handle);

signals:
    void action(quint32 handle, const QString& key);
    void unsent(quint32 handle, const platform::Notification& notification);

private slots:
    void serverActionInvoked(const QDBusMessage& message);
    void serverClosed(const QDBusMessage& message);

private:
    // A notification the server took: its id there, and the server (by its
    // own name on the bus) that gave it. Another server, or the same one
    // started again, numbers its own notifications from 1.
    struct Shown {
        uint id = 0;
        QString server;
    };
    // Whether the server shows the body as markup, which names are then
    // escaped for; asked once a server, before its first notification.
    enum class Markup { Unknown, Asking, Plain, Rendered };

    void listen();
    void askCapabilities();
    void sendWaiting();
    void dispatch(quint32 handle, const Notification& notification);
    void answered(quint32 handle, const Notification& notification, const QDBusPendingCall& call);
    void serverChanged();
    // The handle of the notification the server's signal is about, where it
    // is one of this run's from that server.
    std::optional<quint32> handleFor(const QDBusMessage& message) const;
    void close(uint id);
    void tellUnsent(quint32 handle, const Notification& notification);

    quint32 nextHandle = 1;
    bool listening = false;
    Markup markup = Markup::Unknown;
    int serverGeneration = 0;                        // counts the server's changes of owner
    QList<std::pair<quint32, Notification>> waiting; // until the server's capabilities are known
    QSet<quint32> pending;                           // sent, the server has not answered yet
    QSet<quint32> withdrawn;                         // withdrawn before the server answered
    QHash<quint32, Shown> shown;                     // handle -> the server's id
};

} // namespace platform
