#pragma once
// A QMenu as a desktop's status-item tray reads it over D-Bus: the
// com.canonical.dbusmenu interface (version 3) that KDE Plasma, LXQt, Xfce
// and GNOME's AppIndicator extension show as the icon's menu. The menu's
// actions keep their text, enabled and visible state and check marks as
// they change; a click in the tray triggers the action from the event loop.

#include <QDBusArgument>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QAction;
class QMenu;

namespace platform
{

// One item and, as deep as asked, its children: (ia{sv}av).
struct DBusMenuLayout {
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayout> children;
};
// One item's properties: (ia{sv}).
struct DBusMenuItem {
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItems = QList<DBusMenuItem>;
// The names of properties an item no longer has: (ias).
struct DBusMenuItemKeys {
    int id = 0;
    QStringList names;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;
// One of the events a host sends at once: (isvu).
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEvents = QList<DBusMenuEvent>;

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

class DBusMenu : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    // Registers the types once; call before the object is exported.
    static void registerTypes();
    DBusMenu(QMenu& menu, QObject* parent);

    static uint version() { return 3; }
    static QString textDirection();
    static QString status() { return QStringLiteral("normal"); }
    static QStringList iconThemePath() { return {}; }

public slots:
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   platform::DBusMenuLayout& layout);
    platform::DBusMenuItems GetGroupProperties(const QList<int>& ids,
                                               const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const platform::DBusMenuEvents& events);
    bool AboutToShow(int id);
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

signals:
    void ItemsPropertiesUpdated(const platform::DBusMenuItems& updatedProps,
                                const platform::DBusMenuItemKeysList& removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int idOf(QAction* action);
    QAction* actionOf(int id) const;
    // The menu the item's children are in: the top menu for 0.
    QMenu* menuOf(int id) const;
    void watch(QMenu* menu);
    QVariantMap propertiesOf(int id, const QStringList& names) const;
    DBusMenuLayout layoutOf(int id, int depth, const QStringList& names);

    QPointer<QMenu> menu;
    QHash<QAction*, int> ids;
    QHash<int, QPointer<QAction>> actions;
    int lastId = 0;
    uint revision = 1;
};

} // namespace platform

Q_DECLARE_METATYPE(platform::DBusMenuLayout)
Q_DECLARE_METATYPE(platform::DBusMenuItem)
Q_DECLARE_METATYPE(platform::DBusMenuItemKeys)
Q_DECLARE_METATYPE(platform::DBusMenuEvent)
// The lists under their own names too: QtDBus finds a method's types by the
// names its signature spells.
Q_DECLARE_METATYPE(platform::DBusMenuItems)
Q_DECLARE_METATYPE(platform::DBusMenuItemKeysList)
Q_DECLARE_METATYPE(platform::DBusMenuEvents)
