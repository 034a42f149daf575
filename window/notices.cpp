#include "notices.h"

#include "alarmpage.h"
#include "artwork.h"
#include "homeworkpage.h"
#include "services.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include <optional>

namespace
{
// The tray icon's tooltip, the first line of it while an alarm rings.
QString TrayTitle()
{
    return Notices::tr("Tavelin Organizer | QERN");
}
// The keys of the notifications' buttons; "default" is the notification's
// own click.
const QString Default = QStringLiteral("default");
const QString SnoozeKey = QStringLiteral("snooze");
const QString StopKey = QStringLiteral("stop");
} // namespace

Notices::Notices(platform::Services& services, QWidget& window, AlarmPage& alarmPage,
                 HomeworkPage& homeworkPage)
    : QObject(&window), services(services), window(window), alarmPage(alarmPage)
{
    buildIcon();
    connect(&alarmPage, &AlarmPage::ringingChanged, this, &Notices::alarmRinging);
    connect(&alarmPage, &AlarmPage::rang, this, &Notices::alarmRang);
    connect(&alarmPage, &AlarmPage::statusChanged, this, &Notices::showRingingInTray);
    connect(&alarmPage, &AlarmPage::missed, this, [this](const QString& text) {
        tell(Notice::MissedAlarm,
             {tr("Alarm missed"), text, false, {{Default, tr("Show Tavelin")}}});
    });
    connect(&homeworkPage, &HomeworkPage::reminder, this, &Notices::tellAboutHomework);
    connect(&services, &platform::Services::notificationAction, this, &Notices::noticeAction);
    connect(&services, &platform::Services::notificationUnsent, this, &Notices::noticeUnsent);
}

void Notices::buildIcon()
{
    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setObjectName(QStringLiteral("trayIcon"));
    trayIcon->setIcon(PaintedAppIcon());
    trayIcon->setToolTip(TrayTitle());
    connect(trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { iconActivated(reason); });
    // For desktops where a right-click is how a tray icon is used; a status-
    // item tray gets the same menu over D-Bus.
    trayMenu = new QMenu(&window);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    QAction* show = trayMenu->addAction(tr("Show Tavelin"));
    show->setObjectName(QStringLiteral("trayShow"));
    connect(show, &QAction::triggered, this, &Notices::frontWanted);
    traySnooze = trayMenu->addAction(tr("Snooze"));
    traySnooze->setObjectName(QStringLiteral("traySnooze"));
    traySnooze->setVisible(false);
    connect(traySnooze, &QAction::triggered, this, [this] {
        if (alarmPage.ringing())
            alarmPage.snooze();
    });
    // Stops this ring only; the alarm rings again on its next day.
    trayStop = trayMenu->addAction(tr("Stop"));
    trayStop->setObjectName(QStringLiteral("trayStop"));
    trayStop->setVisible(false);
    connect(trayStop, &QAction::triggered, &alarmPage, &AlarmPage::stopRinging);
    QAction* syncSetup = trayMenu->addAction(tr("Sync homework…"));
    syncSetup->setObjectName(QStringLiteral("traySyncSetup"));
    connect(syncSetup, &QAction::triggered, this, &Notices::syncSetupWanted);
    QAction* exportAll = trayMenu->addAction(tr("Export homework…"));
    exportAll->setObjectName(QStringLiteral("trayExport"));
    connect(exportAll, &QAction::triggered, this, &Notices::exportWanted);
    QAction* quit = trayMenu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("trayQuit"));
    connect(quit, &QAction::triggered, this, &Notices::quitWanted);
    trayIcon->setContextMenu(trayMenu);
}

void Notices::followIconTheme()
{
    showRingingInTray();
}

void Notices::showIcon()
{
    iconVisible = true;
    showTray();
}

void Notices::hideIcon()
{
    iconVisible = false;
    showTray();
}

bool Notices::iconShown() const
{
    return iconVisible;
}

void Notices::showTray()
{
    services.showTrayIcon(*trayIcon, iconVisible,
                          alarmPage.ringing() ? platform::TrayStatus::NeedsAttention
                                              : platform::TrayStatus::Active);
}

void Notices::tellNoTray()
{
    if (toldNoTray)
        return;
    toldNoTray = true;
    tell(Notice::NoTray,
         {tr("No notification area: Tavelin is minimised instead"), QString(), false, {}});
}

void Notices::endRun()
{
    withdrawAlarmNotice();
}

void Notices::tellAlarmsEndWithRun()
{
    tell(Notice::AlarmsEnd,
         {tr("Tavelin is closed: the alarm will not ring"),
          tr("Start Tavelin again for its alarms, or choose \"Keep armed after a restart\" and "
             "\"Start Tavelin at login\" on the Alarm Clock page."),
          false,
          {}});
}

void Notices::iconActivated(int reason)
{
    // Where the notification area reports double-clicks, a single click
    // comes first and must do nothing; an area of D-Bus status items only
    // ever reports the host's activation, so that one restores.
    if (reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && !services.trayReportsDoubleClick()))
        emit restoreWanted();
}

void Notices::alarmRinging(bool ringing)
{
    showRingingInTray();
    if (!ringing)
        withdrawAlarmNotice();
}

void Notices::withdrawAlarmNotice()
{
    if (!alarmNotice)
        return;
    services.withdrawNotification(alarmNotice);
    notices.remove(alarmNotice);
    alarmNotice = 0;
}

void Notices::showRingingInTray()
{
    const bool ringing = alarmPage.ringing();
    trayIcon->setIcon(ringing ? RingingIcon() : AppIcon());
    showToolTip();
    traySnooze->setVisible(ringing);
    trayStop->setText(alarmPage.stopText());
    trayStop->setVisible(ringing);
    showTray();
}

void Notices::showToolTip()
{
    // What the status line says, also while armed or snoozed, so a look at
    // the icon tells when the next alarm rings; the homework sync's under it.
    QString tip = TrayTitle();
    const QString status = alarmPage.statusText();
    if (!status.isEmpty())
        tip += QLatin1Char('\n') + status;
    if (!syncStatus.isEmpty())
        tip += QLatin1Char('\n') + syncStatus;
    if (trayIcon->toolTip() == tip)
        return;
    trayIcon->setToolTip(tip);
    showTray();
}

void Notices::setSyncStatus(const QString& status)
{
    syncStatus = status;
    showToolTip();
}

// A user at the window hears the alarm and sees the page; anyone else gets a
// notification whose buttons do what the page's do.
void Notices::alarmRang()
{
    showRingingInTray();
    withdrawAlarmNotice();
    if (userSeesWindow())
        return;
    const platform::Notification notification = {alarmPage.ringingSummary(),
                                                 alarmPage.statusText(),
                                                 true,
                                                 {{Default, tr("Show Tavelin")},
                                                  {SnoozeKey, tr("Snooze")},
                                                  {StopKey, alarmPage.stopText()}}};
    tell(Notice::Alarm, notification);
}

bool Notices::userSeesWindow() const
{
    return window.isVisible() && !window.isMinimized() && window.isActiveWindow();
}

void Notices::tellAboutHomework(const QString& summary, const QString& body)
{
    tell(Notice::Homework, {summary, body, false, {{Default, tr("Show Tavelin")}}});
}

void Notices::tell(Notice notice, const platform::Notification& notification)
{
    const quint32 handle = services.notify(notification);
    notices.insert(handle, notice);
    if (notice == Notice::Alarm)
        alarmNotice = handle;
}

void Notices::noticeAction(quint32 handle, const QString& key)
{
    const auto found = notices.constFind(handle);
    if (found == notices.constEnd())
        return;
    switch (*found) {
    case Notice::Alarm:
        if (key == Default) {
            emit pageWanted(Page::AlarmClock);
            return;
        }
        // Only of the alarm ringing now: a button of one whose ringing ended
        // must not start a snooze.
        if (handle != alarmNotice)
            return;
        if (key == SnoozeKey)
            alarmPage.snooze();
        else if (key == StopKey)
            alarmPage.stopRinging();
        return;
    case Notice::MissedAlarm:
        if (key == Default)
            emit pageWanted(Page::AlarmClock);
        return;
    case Notice::Homework:
        if (key == Default)
            emit pageWanted(Page::Homework);
        return;
    case Notice::NoTray:
    case Notice::AlarmsEnd:
        return;
    }
}

// No notification server took it. The classic notification area (and
// Windows) draws a balloon of its own; a status-item tray would only ask the
// same missing server. An alarm then brings the window forward, as an alarm
// nobody can hear does; the rest is left unsaid.
void Notices::noticeUnsent(quint32 handle, const platform::Notification& notification)
{
    const std::optional<Notice> notice =
        notices.contains(handle) ? std::optional(notices.take(handle)) : std::nullopt;
    if (!notice)
        return;
    if (iconVisible && services.trayReportsDoubleClick()) {
        services.showTrayMessage(*trayIcon, notification);
        return;
    }
    if (*notice == Notice::Alarm && handle == alarmNotice)
        emit alarmUntold();
}
