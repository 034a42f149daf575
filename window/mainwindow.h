#pragma once
// The main window: a fixed-size frame with a strip of tabs over six pages,
// the start-up load and close-time save of every page's data file, and
// hiding to the notification area, whose icon and the desktop notifications
// the Notices keep.

#include "datafiles.h"
#include "page.h"
#include "timekeeper.h"

#include <QWidget>

#include <functional>

class AboutPage;
class AlarmPage;
class HomeworkPage;
class HomeworkSyncer;
class NotesPage;
class Notices;
class QPushButton;
class QStackedWidget;
class StudentPage;
class SyncSetupDialog;
class TabStrip;
class TimeTablePage;

namespace platform
{
class Services;
}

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
    // Ends the run, whichever way it ends (the window closed, Quit in the
    // tray, a termination request, the session's end): takes the ringing
    // alarm's notification off the desktop and saves, once.
    void endRun();
    // Saves without ending the run: the session may still be cancelled.
    void saveForSessionEnd();

signals:
    // The user closed the window: the run ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildFrame();
    void buildPages();
    void buildPageKeys();
    void buildTray();
    void buildSync();
    void showSyncSetup();
    void exportHomework();
    struct PageSteps {
        std::function<void()> load;
        std::function<void()> save;
    };
    PageSteps pageSteps(core::DataStep step);
    void loadAll();
    void runStep(const std::function<void()>& step);
    void showPage(int index);
    // Takes the icon theme's copy of the program's icon, where there is one,
    // for the window and the tray. Asked after the first paint: the lookup
    // is the dearest single step of a start, and the painted icon the
    // window starts with is the same drawing.
    void followIconTheme();
    void stepPage(int step);
    // The window's ways into and out of the tray. In: minimizeToTray is the
    // button's (the caption shows the state number first), hideInTray the
    // move itself, shared with startHiddenInTray. Out: showFromTray is the
    // icon's activation, bringToFront another start's, showOnPage a
    // notification's, showForAlarm an alarm nobody can hear or be told of.
    void minimizeToTray();
    void hideInTray();
    void showFromTray();
    void showForAlarm();
    void showOnPage(Page page);

    platform::Services& services;
    DataFiles files;
    Timekeeper timekeeper;
    TabStrip* tabs = nullptr;
    QStackedWidget* pages = nullptr;
    StudentPage* studentPage = nullptr;
    TimeTablePage* timeTablePage = nullptr;
    NotesPage* notesPage = nullptr;
    HomeworkPage* homeworkPage = nullptr;
    AlarmPage* alarmPage = nullptr;
    AboutPage* aboutPage = nullptr;
    QPushButton* minimizeToTrayButton = nullptr;
    Notices* notices = nullptr;
    HomeworkSyncer* homeworkSyncer = nullptr;
    SyncSetupDialog* syncSetupDialog = nullptr;
    bool saving = false;
    bool ended = false;
    bool iconThemeAsked = false;
};
