/*
 * Exposes a QMenu and its submenus over D-Bus as a tree of numbered items. watch() installs an
 * event filter on each menu and idOf() numbers its actions; the host then reads the tree through
 * GetLayout and the property calls, all of which draw on propertiesOf(). Changes travel the other
 * way: Qt's action events reach eventFilter(), which emits the signals that tell the host what to
 * read again. Clicks come in through Event() and trigger the matching action. registerTypes() must
 * have run before the structs can be sent, since the stream operators are found through the
 * metatype system.
 */
#include "dbusmenu.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QApplication>
#include <QDBusMetaType>
#include <QMenu>

namespace platform
{

// The order of the fields is the wire format and must match the reading operator below. The same
// holds for the other pairs.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayout& layout)
{
    argument.beginStructure();
    argument << layout.id << layout.properties;
    // The element type is named up front, so that an item without children still sends a correctly
    // typed empty array.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    // A D-Bus signature cannot refer to itself, so each child travels inside a variant.
    // Marshalling that variant calls this operator again, one level deeper.
    for (const DBusMenuLayout& child : layout.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayout& layout)
{
    argument.beginStructure();
    argument >> layout.id >> layout.properties;
    layout.children.clear();
    argument.beginArray();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The cast unpacks the child through this same operator, so the whole subtree is read
        // recursively.
        layout.children.append(qdbus_cast<DBusMenuLayout>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItem& item)
{
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItem& item)
{
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemKeys& keys)
{
    argument.beginStructure();
    argument << keys.id << keys.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemKeys& keys)
{
    argument.beginStructure();
    argument >> keys.id >> keys.names;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event)
{
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event)
{
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

namespace
{
// A mnemonic is marked with "_" over D-Bus, with "&" in Qt; a literal "_"
// is doubled.
QString Label(const QString& text)
{
    // For example, "&Open a_b" becomes "_Open a__b", and "R&&D" becomes "R&D".
    QString label;
    label.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('_')) {
            // Doubled so that the host does not take an underscore in the text for a mnemonic.
            label += QStringLiteral("__");
        } else if (c == QLatin1Char('&') && i + 1 < text.size()) {
            // Steps past the "&" and handles the character after it in the same round. A second
            // "&" is a literal one and gets no marker; an "&" at the very end of the text never
            // gets here and is copied as it is.
            ++i;
            if (text.at(i) != QLatin1Char('&'))
                label += QLatin1Char('_');
            label += text.at(i);
        } else {
            label += c;
        }
    }
    return label;
}
} // namespace

void DBusMenu::registerTypes()
{
    // The initializer of a local static runs once, however often this function is called.
    static const bool registered = [] {
        qDBusRegisterMetaType<DBusMenuLayout>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<DBusMenuItems>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEvents>();
        return true;
    }();
    Q_UNUSED(registered)
}

DBusMenu::DBusMenu(QMenu& menu, QObject* parent) : QObject(parent), menu(&menu)
{
    // Numbers the whole tree right away, so a change to any existing action can be reported under
    // an id from the start.
    watch(&menu);
}

QString DBusMenu::textDirection()
{
    return QApplication::isRightToLeft() ? QStringLiteral("rtl") : QStringLiteral("ltr");
}

void DBusMenu::watch(QMenu* watched)
{
    // Each menu learns of its actions' changes (ActionChanged) and of
    // actions added or removed; the tray hears of them from here.
    watched->installEventFilter(this);
    // Goes down into submenus, as a filter on the top menu does not see the action events of the
    // menus below it. Qt keeps a filter object only once per watched object, so watching a menu
    // again does not double the signals.
    for (QAction* action : watched->actions()) {
        idOf(action);
        if (action->menu())
            watch(action->menu());
    }
}

bool DBusMenu::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ActionChanged: {
        QAction* action = static_cast<QActionEvent*>(event)->action();
        const int id = idOf(action);
        // An empty name list asks for all properties, so the host gets the item's full present
        // state and needs no record of what changed.
        emit ItemsPropertiesUpdated({{id, propertiesOf(id, {})}}, {});
        break;
    }
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved: {
        QAction* action = static_cast<QActionEvent*>(event)->action();
        // A submenu that arrives later has to be watched as well, or changes inside it would go
        // unnoticed.
        if (event->type() == QEvent::ActionAdded && action->menu())
            watch(action->menu());
        const QMenu* parentMenu = qobject_cast<QMenu*>(watched);
        // The host knows a submenu by the id of the action that opens it; the top menu has no such
        // id and is 0.
        const int parent = parentMenu == menu ? 0 : ids.value(parentMenu->menuAction(), 0);
        // Raised before the signal goes out, so a host that answers with GetLayout gets a revision
        // at least as new as the one announced.
        emit LayoutUpdated(++revision, parent);
        break;
    }
    default:
        break;
    }
    // The event is only observed; passing it on lets the menu handle it as usual.
    return QObject::eventFilter(watched, event);
}

// Gives an action its id on first sight and the same one from then on. Counting starts at 1,
// because 0 stands for the top menu, and the id of a destroyed action is not handed out again.
int DBusMenu::idOf(QAction* action)
{
    const auto found = ids.constFind(action);
    if (found != ids.constEnd())
        return *found;
    const int id = ++lastId;
    ids.insert(action, id);
    actions.insert(id, action);
    // The pointer serves only as a key here and is not followed, as the action is already being
    // destroyed. Without the removal, a new action at the same address would inherit the old id.
    connect(action, &QObject::destroyed, this, [this, action, id] {
        ids.remove(action);
        actions.remove(id);
    });
    return id;
}

// Null for 0 and for ids that are unknown or whose action is gone; callers must check.
QAction* DBusMenu::actionOf(int id) const
{
    return actions.value(id);
}

QMenu* DBusMenu::menuOf(int id) const
{
    if (id == 0)
        return menu;
    const QAction* action = actionOf(id);
    return action ? action->menu() : nullptr;
}

// Builds the full set first and then keeps the names asked for; no names means all. An unknown id
// gives an empty map.
QVariantMap DBusMenu::propertiesOf(int id, const QStringList& names) const
{
    QVariantMap properties;
    if (id == 0) {
        properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    } else if (const QAction* action = actionOf(id)) {
        if (action->isSeparator()) {
            properties.insert(QStringLiteral("type"), QStringLiteral("separator"));
        } else {
            properties.insert(QStringLiteral("label"), Label(action->text()));
            if (action->menu())
                properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
            if (action->isCheckable()) {
                // Only an exclusive group makes radio buttons; a checkable action on its own or in
                // a non-exclusive group shows a check mark.
                const bool radio = action->actionGroup() && action->actionGroup()->isExclusive();
                properties.insert(QStringLiteral("toggle-type"),
                                  radio ? QStringLiteral("radio") : QStringLiteral("checkmark"));
                properties.insert(QStringLiteral("toggle-state"), action->isChecked() ? 1 : 0);
            }
        }
        properties.insert(QStringLiteral("enabled"), action->isEnabled());
        properties.insert(QStringLiteral("visible"), action->isVisible());
    }
    if (names.isEmpty())
        return properties;
    QVariantMap asked;
    // Names the item does not have are left out, not answered with a default.
    for (const QString& name : names) {
        const auto found = properties.constFind(name);
        if (found != properties.constEnd())
            asked.insert(name, *found);
    }
    return asked;
}

// Depth 0 gives the item alone, 1 adds its children, and a negative depth the whole tree. With 1,
// the children are built with depth 0 and stop there; -1 is passed down unchanged.
DBusMenuLayout DBusMenu::layoutOf(int id, int depth, const QStringList& names)
{
    DBusMenuLayout layout{id, propertiesOf(id, names), {}};
    const QMenu* children = menuOf(id);
    if (!children || depth == 0)
        return layout;
    // idOf and not a plain lookup, so an action without an id gets one here and the host can refer
    // to it later. This is why the method is not const.
    for (QAction* action : children->actions())
        layout.children.append(layoutOf(idOf(action), depth < 0 ? -1 : depth - 1, names));
    return layout;
}

// QtDBus sends the return value first and then the reference parameter, so the answer is the
// revision followed by the layout.
uint DBusMenu::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                         DBusMenuLayout& layout)
{
    layout = layoutOf(parentId, recursionDepth, propertyNames);
    return revision;
}

DBusMenuItems DBusMenu::GetGroupProperties(const QList<int>& ids, const QStringList& propertyNames)
{
    DBusMenuItems items;
    for (const int id : ids) {
        // The top menu has no action but does have properties, so 0 is let through by name.
        // Unknown ids are skipped.
        if (id == 0 || actionOf(id))
            items.append({id, propertiesOf(id, propertyNames)});
    }
    return items;
}

QDBusVariant DBusMenu::GetProperty(int id, const QString& name)
{
    return QDBusVariant(propertiesOf(id, {name}).value(name));
}

void DBusMenu::Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp)
{
    Q_UNUSED(data)
    Q_UNUSED(timestamp)
    QAction* action = actionOf(id);
    // The state is checked again at this point, because the host may have sent the click from an
    // older picture of the menu. Hover and open events end here too, as do clicks on an item that
    // only opens a submenu.
    if (eventId != QLatin1String("clicked") || !action || !action->isEnabled() ||
        !action->isVisible() || action->menu())
        return;
    // After the answer has gone: "Quit" ends the run.
    QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
}

// Known items get their events even when others in the group are unknown; only ids without an
// action are returned. An event that Event() ignores does not count as unknown.
QList<int> DBusMenu::EventGroup(const DBusMenuEvents& events)
{
    QList<int> unknown;
    for (const DBusMenuEvent& event : events) {
        if (actionOf(event.id))
            Event(event.id, event.eventId, event.data, event.timestamp);
        else
            unknown.append(event.id);
    }
    return unknown;
}

bool DBusMenu::AboutToShow(int id)
{
    // Nothing to fetch first: the menu is up to date at every moment.
    Q_UNUSED(id)
    return false;
}

// The returned list names the items that need a fresh layout, and there are none, for the reason
// given in AboutToShow. Unknown ids go back through the second output.
QList<int> DBusMenu::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors)
{
    for (const int id : ids) {
        if (id != 0 && !actionOf(id))
            idErrors.append(id);
    }
    return {};
}

} // namespace platform
