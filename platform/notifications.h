#pragma once
// Desktop notifications behind SystemServices: sent to the session's
// notification server (org.freedesktop.Notifications over D-Bus) without
// waiting for it, so a slow or missing server never holds up the program.
// Nothing reaches the bus before the first notification.

#include "servicetypes.h"

#include <QHash>
#include <QObject>
#include <QSet>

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
    void serverActionInvoked(uint id, const QString& key);
    void serverClosed(uint id, uint reason);

private:
    void listen();
    void answered(quint32 handle, const Notification& notification, const QDBusPendingCall& call);
    void close(uint id);
    void tellUnsent(quint32 handle, const Notification& notification);

    quint32 nextHandle = 1;
    bool listening = false;
    QSet<quint32> pending;      // sent, the server has not answered yet
    QSet<quint32> withdrawn;    // withdrawn before the server answered
    QHash<quint32, uint> shown; // handle -> the server's id
};

} // namespace platform
