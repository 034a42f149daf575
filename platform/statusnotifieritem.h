#pragma once
// The tray icon as a status item of the program's own
// (org.kde.StatusNotifierItem on the session bus, its menu as
// com.canonical.dbusmenu), for desktops whose notification area shows such
// items: KDE Plasma, LXQt, Xfce, GNOME with AppIndicator. Qt exports a
// QSystemTrayIcon the same way but always as "Active"; this item says
// "NeedsAttention" while an alarm rings, which such a tray marks (a red or
// blinking icon, the attention icon), and is otherwise the QSystemTrayIcon
// it is given: its icon, tooltip and menu, and the host's activations
// arrive as the icon's activated().

#include <QByteArray>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QSystemTrayIcon;
class QDBusServiceWatcher;

namespace platform
{

class DBusMenu;

// One size of an icon: (iiay), ARGB32 in network byte order.
struct StatusItemPixmap {
    int width = 0;
    int height = 0;
    QByteArray bytes;
};
using StatusItemPixmaps = QList<StatusItemPixmap>;
// (sa(iiay)ss): an icon, the title and a text under it.
struct StatusItemToolTip {
    QString iconName;
    StatusItemPixmaps pixmaps;
    QString title;
    QString text;
};

QDBusArgument& operator<<(QDBusArgument& argument, const StatusItemPixmap& pixmap);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusItemPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const StatusItemToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, StatusItemToolTip& toolTip);

class StatusNotifierItem : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ noName)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(platform::StatusItemPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ noName)
    Q_PROPERTY(platform::StatusItemPixmaps OverlayIconPixmap READ noPixmap)
    Q_PROPERTY(QString AttentionIconName READ attentionIconName)
    Q_PROPERTY(platform::StatusItemPixmaps AttentionIconPixmap READ attentionIconPixmap)
    Q_PROPERTY(QString AttentionMovieName READ noName)
    Q_PROPERTY(platform::StatusItemToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menuPath)

public:
    // Whether the desktop shows status items: a watcher is on the session
    // bus and a tray (its host) has registered with it. Asks the bus and
    // waits for the answer.
    static bool trayPresent();

    StatusNotifierItem(QSystemTrayIcon& icon, QObject* parent);
    ~StatusNotifierItem() override;
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    // Puts the item in the tray (shown) or takes it out, with the icon and
    // tooltip the QSystemTrayIcon has now; needsAttention while an alarm
    // rings.
    void show(bool shown, bool needsAttention);

    static QString category() { return QStringLiteral("ApplicationStatus"); }
    static QString id();
    static QString title();
    QString status() const;
    static int windowId() { return 0; }
    static QString noName() { return {}; }
    static StatusItemPixmaps noPixmap() { return {}; }
    QString iconName() const { return look.name(); }
    StatusItemPixmaps iconPixmap() const { return lookPixmaps; }
    QString attentionIconName() const { return attentionLook.name(); }
    StatusItemPixmaps attentionIconPixmap() const { return attentionPixmaps; }
    StatusItemToolTip toolTip() const { return {QString(), {}, tip, QString()}; }
    static bool itemIsMenu() { return false; }
    static QDBusObjectPath menuPath();

public slots:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    void registerWithWatcher();
    void follow(bool needsAttention);

    QPointer<QSystemTrayIcon> icon;
    DBusMenu* menu = nullptr;
    QDBusServiceWatcher* watcherWatch = nullptr;
    QString serviceName;
    bool registered = false;
    bool attention = false;
    QIcon look;
    StatusItemPixmaps lookPixmaps;
    QIcon attentionLook;
    StatusItemPixmaps attentionPixmaps;
    QString tip;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::StatusItemPixmap)
Q_DECLARE_METATYPE(platform::StatusItemToolTip)
Q_DECLARE_METATYPE(platform::StatusItemPixmaps)
