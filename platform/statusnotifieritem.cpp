/*
 * Presents a QSystemTrayIcon as a status item on the session bus and keeps the two in step. show()
 * is the way in: it first lets follow() copy the icon, tooltip and attention state into members,
 * with a change signal for what differs, then takes or releases the bus name. The tray reads those
 * members through the exported properties, so they must be current before a signal goes out.
 * Clicks in the tray arrive as slot calls and leave as the QSystemTrayIcon's own activated()
 * signal. The objects are exported in the constructor, before the name is taken, so a tray that
 * learns the name finds them in place.
 */
#include "statusnotifieritem.h"

#include "dbusmenu.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtEndian>

#include <algorithm>

namespace platform
{

// The order of the fields is the format on the bus: this operator and its reader below must name
// them in the same order, or the tray misreads the icon.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusItemPixmap& pixmap)
{
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusItemPixmap& pixmap)
{
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

// The nested pixmap list goes through the StatusItemPixmap operators above.
QDBusArgument& operator<<(QDBusArgument& argument, const StatusItemToolTip& toolTip)
{
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, StatusItemToolTip& toolTip)
{
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

namespace
{
const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString WatcherPath = QStringLiteral("/StatusNotifierWatcher");
// Where a tray looks for an item registered by its service name.
const QString ItemPath = QStringLiteral("/StatusNotifierItem");
const QString MenuPath = QStringLiteral("/MenuBar");

// The sizes trays draw at (16 to 24 in a panel, more on dense screens),
// each as its own pixmap so none is scaled by the tray.
StatusItemPixmaps Pixmaps(const QIcon& icon)
{
    StatusItemPixmaps pixmaps;
    // A null icon gives an empty list, which the tray reads as no picture.
    if (icon.isNull())
        return pixmaps;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        // ARGB32 holds one pixel in each 32-bit word, which the copy below relies on. An icon may
        // hand back another size than the one asked for, so the image's own width and height are
        // used from here on.
        const QImage image =
            icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        if (image.isNull())
            continue;
        // Left uninitialized because the loops write every byte: a 22 by 22 image takes 22 * 22 *
        // 4 = 1936. The cast comes first so that the product is worked out in qsizetype.
        QByteArray bytes(qsizetype(image.width()) * image.height() * 4, Qt::Uninitialized);
        auto* out = reinterpret_cast<quint32*>(bytes.data());
        for (int y = 0; y < image.height(); ++y) {
            // Rows are fetched one at a time, as an image may pad them. A pixel 0xFF112233 leaves
            // as the bytes FF 11 22 33 on any machine.
            const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                *out++ = qToBigEndian(line[x]);
        }
        pixmaps.append({image.width(), image.height(), bytes});
    }
    return pixmaps;
}

// With both ends given, std::equal also compares the lengths: lists of different length differ,
// and two empty ones are the same.
bool SamePixmaps(const StatusItemPixmaps& a, const StatusItemPixmaps& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const StatusItemPixmap& x, const StatusItemPixmap& y) {
                          return x.width == y.width && x.height == y.height && x.bytes == y.bytes;
                      });
}
} // namespace

bool StatusNotifierItem::trayPresent()
{
    QDBusInterface watcher(Watcher, WatcherPath, Watcher, QDBusConnection::sessionBus());
    // Where the property cannot be read, the invalid QVariant becomes false, so a failed question
    // counts as no tray.
    return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
}

StatusNotifierItem::StatusNotifierItem(QSystemTrayIcon& icon, QObject* parent)
    : QObject(parent), icon(&icon)
{
    // The counter keeps names apart within one process: the first item of process 1234 is
    // org.kde.StatusNotifierItem-1234-1.
    static int instances = 0;
    serviceName = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                      .arg(QCoreApplication::applicationPid())
                      .arg(++instances);
    // QtDBus can only marshal these types once they are registered, so this comes before any
    // object with such properties is exported.
    qDBusRegisterMetaType<StatusItemPixmap>();
    qDBusRegisterMetaType<StatusItemPixmaps>();
    qDBusRegisterMetaType<StatusItemToolTip>();
    DBusMenu::registerTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The menu is looked up only here, so the icon needs its context menu before this item is
    // made.
    if (QMenu* contextMenu = icon.contextMenu()) {
        menu = new DBusMenu(*contextMenu, this);
        bus.registerObject(MenuPath, menu, QDBusConnection::ExportAllContents);
    }
    bus.registerObject(ItemPath, this, QDBusConnection::ExportAllContents);
    // A tray that starts again (its panel restarted) knows no items: each
    // registers anew with its watcher.
    watcherWatch =
        new QDBusServiceWatcher(Watcher, bus, QDBusServiceWatcher::WatchForRegistration, this);
    connect(watcherWatch, &QDBusServiceWatcher::serviceRegistered, this, [this] {
        // A hidden item holds no bus name, so there is nothing to announce until show() registers
        // it.
        if (registered)
            registerWithWatcher();
    });
}

StatusNotifierItem::~StatusNotifierItem()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The name goes first, so that the item leaves the tray before its objects disappear from the
    // bus.
    if (registered)
        bus.unregisterService(serviceName);
    bus.unregisterObject(ItemPath);
    if (menu)
        bus.unregisterObject(MenuPath);
}

QString StatusNotifierItem::id()
{
    const QString desktopId = QGuiApplication::desktopFileName();
    return desktopId.isEmpty() ? QCoreApplication::applicationName() : desktopId;
}

QString StatusNotifierItem::title()
{
    return QGuiApplication::applicationDisplayName();
}

QString StatusNotifierItem::status() const
{
    return attention ? QStringLiteral("NeedsAttention") : QStringLiteral("Active");
}

QDBusObjectPath StatusNotifierItem::menuPath()
{
    return QDBusObjectPath(MenuPath);
}

void StatusNotifierItem::show(bool shown, bool needsAttention)
{
    // Runs even when shown stays the same, so an alarm that starts ringing reaches a tray already
    // showing the item.
    follow(needsAttention);
    if (shown == registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (shown) {
        // A failure leaves registered false, so the next show(true) tries again.
        registered = bus.registerService(serviceName);
        if (!registered)
            qWarning("The tray icon could not take its name on the session bus: %s",
                     qPrintable(bus.lastError().message()));
        else
            registerWithWatcher();
    } else {
        // The watcher drops an item whose name leaves the bus.
        bus.unregisterService(serviceName);
        registered = false;
    }
}

void StatusNotifierItem::follow(bool needsAttention)
{
    if (!icon)
        return;
    const QIcon now = icon->icon();
    // The key is a cheap first test. An icon built again gets a new key with the same picture, so
    // the pixels are compared before the tray is told.
    if (now.cacheKey() != look.cacheKey()) {
        StatusItemPixmaps pixmaps = Pixmaps(now);
        const bool changed = now.name() != look.name() || !SamePixmaps(pixmaps, lookPixmaps);
        look = now;
        lookPixmaps = std::move(pixmaps);
        if (changed)
            emit NewIcon();
    }
    // The look it has while an alarm rings is the one a tray shows for
    // attention.
    if (needsAttention && now.cacheKey() != attentionLook.cacheKey()) {
        // lookPixmaps already belongs to the current icon here, as the block above has refreshed
        // it if needed.
        const bool changed =
            now.name() != attentionLook.name() || !SamePixmaps(lookPixmaps, attentionPixmaps);
        attentionLook = now;
        attentionPixmaps = lookPixmaps;
        if (changed)
            emit NewAttentionIcon();
    }
    if (icon->toolTip() != tip) {
        tip = icon->toolTip();
        emit NewToolTip();
    }
    if (needsAttention != attention) {
        // Set before the signal because status() reads it. The status comes last so that the
        // attention icon is in place when the tray hears of NeedsAttention.
        attention = needsAttention;
        emit NewStatus(status());
    }
}

void StatusNotifierItem::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        Watcher, WatcherPath, Watcher, QStringLiteral("RegisterStatusNotifierItem"));
    call << serviceName;
    // The call does not wait for the watcher, so a slow desktop cannot hold up the window.
    auto* pending =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        // Without a watcher no tray shows the item; one that starts later
        // is told again (above).
        if (done->isError() && done->error().type() != QDBusError::ServiceUnknown)
            qWarning("The tray did not take the icon: %s", qPrintable(done->error().message()));
    });
}

// icon is a QPointer: a click that arrives after the QSystemTrayIcon is gone does nothing.
void StatusNotifierItem::Activate(int x, int y)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (icon)
        emit icon->activated(QSystemTrayIcon::Trigger);
}

void StatusNotifierItem::SecondaryActivate(int x, int y)
{
    Q_UNUSED(x)
    Q_UNUSED(y)
    if (icon)
        emit icon->activated(QSystemTrayIcon::MiddleClick);
}

void StatusNotifierItem::ContextMenu(int x, int y)
{
    // popup() returns at once, so the tray's call is answered while the menu is still open.
    if (icon && icon->contextMenu())
        icon->contextMenu()->popup(QPoint(x, y));
}

void StatusNotifierItem::Scroll(int delta, const QString& orientation)
{
    // Scrolling over the icon means nothing here.
    Q_UNUSED(delta)
    Q_UNUSED(orientation)
}

} // namespace platform
