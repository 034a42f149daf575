#pragma once
// What the program tells a user who is not looking at its window, and where
// the user's answer leads: the tray icon with its tooltip and menu, the
// desktop notifications of a ringing or missed alarm and of homework due,
// and, where no notification server takes one, the tray's own balloon or the
// window brought forward. Each notification's buttons act on the page it is
// about.

#include "page.h"

#include <QHash>
#include <QObject>

class AlarmPage;
class HomeworkPage;
class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace platform
{
class Services;
struct Notification;
} // namespace platform

class Notices : public QObject
{
    Q_OBJECT

public:
    // window: the main window, whose being in sight decides whether a
    // ringing alarm is notified; the icon's menu belongs to it.
    Notices(platform::Services& services, QWidget& window, AlarmPage& alarmPage,
            HomeworkPage& homeworkPage);

    // The icon in the notification area, shown while the window hides
    // there. It starts as the painted drawing; followIconTheme takes the
    // icon theme's copy where Tavelin is installed.
    void followIconTheme();
    void showIcon();
    void hideIcon();
    bool iconShown() const;
    // The window could not hide in a notification area and was minimised
    // instead: the user is told so, once a run.
    void tellNoTray();
    // The run ends: the ringing alarm's notification goes with it.
    void endRun();
    // The homework sync's status, under the name in the icon's tooltip.
    void setSyncStatus(const QString& status);
    // A notification about the homework; a click shows its page.
    void tellAboutHomework(const QString& summary, const QString& body);
    // The user closes the program with an alarm armed that no later start
    // arms again: told, as the program goes, that it will not ring.
    void tellAlarmsEndWithRun();

signals:
    // The user activated the icon: the window comes out of the tray.
    void restoreWanted();
    // "Show Tavelin" in the icon's menu.
    void frontWanted();
    // A notification was clicked: the window to the front on its page.
    void pageWanted(Page page);
    // An alarm rang that no notification can tell of: the window itself
    // must come forward.
    void alarmUntold();
    // "Sync homework..." and "Export homework..." in the icon's menu.
    void syncSetupWanted();
    void exportWanted();
    // "Quit" in the icon's menu: exactly what closing the window does.
    void quitWanted();

private:
    void buildIcon();
    void iconActivated(int reason);
    void alarmRinging(bool ringing);
    void alarmRang();
    void showRingingInTray();
    void withdrawAlarmNotice();
    void showToolTip();
    // The icon as it is now, in the notification area or out of it.
    void showTray();

    // What each notification sent is about, for its buttons and for where
    // it goes when no notification server takes it.
    enum class Notice { Alarm, MissedAlarm, Homework, NoTray, AlarmsEnd };
    void tell(Notice notice, const platform::Notification& notification);
    bool userSeesWindow() const;
    void noticeAction(quint32 handle, const QString& key);
    void noticeUnsent(quint32 handle, const platform::Notification& notification);

    platform::Services& services;
    QWidget& window;
    AlarmPage& alarmPage;
    QSystemTrayIcon* trayIcon = nullptr;
    QMenu* trayMenu = nullptr;
    QAction* traySnooze = nullptr;
    QAction* trayStop = nullptr;
    QHash<quint32, Notice> notices;
    // The notification of the alarm ringing now, 0 for none.
    quint32 alarmNotice = 0;
    bool toldNoTray = false;
    bool iconVisible = false;
    QString syncStatus;
};
