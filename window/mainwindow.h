#pragma once
// The main window: a fixed-size frame with a strip of tabs over six pages,
// the start-up load and close-time save of every page's data file, hiding
// to the notification area with the tray icon's menu, and the desktop
// notifications the pages' reminders become.

#include "datafiles.h"
#include "page.h"
#include "wakeups.h"

#include <QHash>
#include <QWidget>

#include <functional>

class AboutPage;
class AlarmPage;
class HomeworkPage;
class NotesPage;
class QAction;
class QMenu;
class QPushButton;
class QStackedWidget;
class QSystemTrayIcon;
class StudentPage;
class TabStrip;
class TimeTablePage;

namespace platform
{
class Services;
struct Notification;
} // namespace platform

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // folder: the data folder the start found and prepared; an empty one
    // (none could be had) leaves every file unread and unwritten.
    MainWindow(platform::Services& services, const core::DataFolder& folder,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Starts hidden in the notification area, as at login; where there is
    // none, minimised to the taskbar, so the window can always come back.
    void startHiddenInTray();
    // Out of the tray or the taskbar and to the front, as when the user
    // starts the program again while it runs.
    void bringToFront();

    // Writes every data file from the pages, in the fixed order.
    void saveAll();
    // Saves once at the end of the run, whichever way it ends.
    void saveAtEnd();
    // Saves without ending the run: the session may still be cancelled.
    void saveForSessionEnd();

signals:
    // The user closed the window: the run ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    void buildPages();
    void buildPageKeys();
    void buildTray();
    struct PageSteps {
        std::function<void()> load;
        std::function<void()> save;
    };
    PageSteps pageSteps(core::DataStep step);
    void loadAll();
    void runStep(const std::function<void()>& step);
    void showPage(int index);
    void stepPage(int step);
    // The window's ways into and out of the tray. In: minimizeToTray is the
    // button's (the caption shows the state number first), hideInTray the
    // move itself, shared with startHiddenInTray. Out: showFromTray is the
    // icon's activation, bringToFront another start's, showForAlarm an alarm
    // nobody can hear.
    void minimizeToTray();
    void hideInTray();
    void trayActivated(int reason);
    void showFromTray();
    void showForAlarm();
    void showOnPage(Page page);
    void alarmRinging(bool ringing);
    void alarmRang();
    void showRingingInTray();
    void withdrawAlarmNotice();

    // What each notification sent is about, for its buttons and for where
    // it goes when no notification server takes it.
    enum class Notice { Alarm, MissedAlarm, Homework, NoTray };
    void tell(Notice notice, const platform::Notification& notification);
    bool userSeesWindow() const;
    void noticeAction(quint32 handle, const QString& key);
    void noticeUnsent(quint32 handle, const platform::Notification& notification);

    platform::Services& services;
    DataFiles files;
    WakeUps wakeUps;
    TabStrip* tabs = nullptr;
    QStackedWidget* pages = nullptr;
    StudentPage* studentPage = nullptr;
    TimeTablePage* timeTablePage = nullptr;
    NotesPage* notesPage = nullptr;
    HomeworkPage* homeworkPage = nullptr;
    AlarmPage* alarmPage = nullptr;
    AboutPage* aboutPage = nullptr;
    QPushButton* minimizeToTrayButton = nullptr;
    QSystemTrayIcon* trayIcon = nullptr;
    QMenu* trayMenu = nullptr;
    QAction* traySnooze = nullptr;
    QHash<quint32, Notice> notices;
    // The notification of the alarm ringing now, 0 for none.
    quint32 alarmNotice = 0;
    bool toldNoTray = false;
    bool saving = false;
    bool savedAtEnd = false;
};
