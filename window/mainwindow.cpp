#include "mainwindow.h"

#include "aboutpage.h"
#include "alarmpage.h"
#include "artwork.h"
#include "homeworkexport.h"
#include "homeworkpage.h"
#include "homeworksyncer.h"
#include "notespage.h"
#include "notices.h"
#include "place.h"
#include "services.h"
#include "studentpage.h"
#include "syncsetupdialog.h"
#include "tabstrip.h"
#include "textfit.h"
#include "timetablepage.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>

#include <array>
#include <functional>

namespace
{
constexpr int ClientWidth = 553;
constexpr int ClientHeight = 266;

// The texts are the untranslated ones; they are translated when shown.
struct PageLook {
    const char* tab;
    const char* caption;
    // "Minimize to tray" sits at the foot of the first three pages only.
    bool trayButton;
};
constexpr std::array<PageLook, PageCount> Pages = {{
    {QT_TRANSLATE_NOOP("MainWindow", "Student Information"),
     QT_TRANSLATE_NOOP("MainWindow", "Tavelin >> Student Information"), true},
    {QT_TRANSLATE_NOOP("MainWindow", "Time Table"),
     QT_TRANSLATE_NOOP("MainWindow", "Tavelin >> Time Table"), true},
    {QT_TRANSLATE_NOOP("MainWindow", "Note Taker"),
     QT_TRANSLATE_NOOP("MainWindow", "Tavelin >> Note Taker"), true},
    {QT_TRANSLATE_NOOP("MainWindow", "Home Work Reminder"),
     QT_TRANSLATE_NOOP("MainWindow", "Tavelin >> Home Work Reminder"), false},
    {QT_TRANSLATE_NOOP("MainWindow", "Alarm Clock"),
     QT_TRANSLATE_NOOP("MainWindow", "Tavelin >> Alarm Clock"), false},
    {QT_TRANSLATE_NOOP("MainWindow", "About"), QT_TRANSLATE_NOOP("MainWindow", "Tavelin >> About"),
     false},
}};

// A plain widget is a "filler" to screen readers; the main window is a
// frame, named by its title.
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("MainWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The caption shows the window's state as a number after "Minimize to tray":
// 0 normal, 1 minimised, 2 maximised (full screen counts as maximised). The
// program has always done so (test_tray_about pins it).
int WindowStateNumber(Qt::WindowStates state)
{
    if (state & Qt::WindowMinimized)
        return 1;
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return 2;
    return 0;
}
} // namespace

MainWindow::MainWindow(platform::Services& services, const core::DataFolder& folder,
                       QWidget* parent)
    : QWidget(parent), services(services), files(services, folder), timekeeper(services)
{
    buildFrame();
    buildPages();
    buildPageKeys();
    buildTray();
    buildSync();
    loadAll();
    homeworkSyncer->start();
    // Once every caption is in, the thanks text too.
    FitCaptions(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
{
    static const bool frameForScreenReaders = [] {
        QAccessible::installFactory(MainWindowAccessible);
        return true;
    }();
    Q_UNUSED(frameForScreenReaders)
    setObjectName(QStringLiteral("mainWindow"));
    // The program's name, the same in every language, until a page is chosen.
    setWindowTitle(QStringLiteral("Tavelin"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    setFont(font);
    setWindowIcon(PaintedAppIcon());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void MainWindow::buildPages()
{
    tabs = Place<TabStrip>(this, "tabs", {0, 0, ClientWidth, 24});
    pages = Place<QStackedWidget>(this, "pages", {0, 24, ClientWidth, 241});
    pages->setAccessibleName(tr("Pages"));

    timeTablePage = new TimeTablePage(services);
    studentPage = new StudentPage(services, files, timeTablePage->pictureSlot());
    notesPage = new NotesPage(files);
    homeworkPage = new HomeworkPage(services, files, timekeeper);
    alarmPage = new AlarmPage(services, files, timekeeper);
    aboutPage = new AboutPage(services);
    const std::array<QWidget*, Pages.size()> widgets = {studentPage,  timeTablePage, notesPage,
                                                        homeworkPage, alarmPage,     aboutPage};
    const std::array<const char*, Pages.size()> names = {
        "studentPage", "timeTablePage", "notesPage", "homeworkPage", "alarmPage", "aboutPage"};
    for (size_t i = 0; i < Pages.size(); ++i) {
        widgets[i]->setObjectName(QString::fromLatin1(names[i]));
        widgets[i]->setAccessibleName(tr(Pages[i].tab));
        // Opaque, like the window behind it.
        widgets[i]->setAutoFillBackground(true);
        pages->addWidget(widgets[i]);
        tabs->addTab(tr(Pages[i].tab));
    }
    // Connected only now: adding the first tab selects it, and the caption
    // stays "Tavelin" until the user changes page.
    connect(tabs, &QTabBar::currentChanged, this, &MainWindow::showPage);
}

// Ctrl+Tab and Ctrl+PgDn go to the next page, Ctrl+Shift+Tab and Ctrl+PgUp to
// the one before, from wherever the focus is.
void MainWindow::buildPageKeys()
{
    const std::pair<QKeySequence, int> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Tab), 1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), -1},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1},
        {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1},
    };
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { stepPage(step); });
    }
    // To the tray from every page, the Alarm Clock page too, which has no
    // button for it.
    auto* toTray = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(toTray, &QShortcut::activated, this, &MainWindow::minimizeToTray);
}

void MainWindow::stepPage(int step)
{
    // The strip takes the focus first, so the page it leaves takes no key
    // with it and the page it shows gets none it did not ask for.
    tabs->setFocus(Qt::ShortcutFocusReason);
    tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
}

void MainWindow::buildTray()
{
    minimizeToTrayButton =
        PlaceButton(this, "minimizeToTrayButton", {3, 242, 102, 21}, tr("Minimize to tray"));
    minimizeToTrayButton->raise();
    connect(minimizeToTrayButton, &QPushButton::clicked, this, &MainWindow::minimizeToTray);

    notices = new Notices(services, *this, *alarmPage, *homeworkPage);
    connect(notices, &Notices::restoreWanted, this, &MainWindow::showFromTray);
    connect(notices, &Notices::frontWanted, this, &MainWindow::bringToFront);
    connect(notices, &Notices::pageWanted, this, &MainWindow::showOnPage);
    connect(notices, &Notices::alarmUntold, this, &MainWindow::showForAlarm);
    // Exactly what closing the window does, hidden or not.
    connect(notices, &Notices::quitWanted, this, &QWidget::close);
    // Where no sound can be heard, the window itself has to wake the user.
    connect(&services, &platform::Services::soundUnheard, this, &MainWindow::showForAlarm);
}

// The homework list kept the same as the student's CalDAV task list, where
// that is set up; its status shows on the page and in the tray's tooltip.
void MainWindow::buildSync()
{
    homeworkSyncer = new HomeworkSyncer(services, files, timekeeper, *homeworkPage);
    homeworkSyncer->setParent(this);
    connect(homeworkSyncer, &HomeworkSyncer::statusChanged, notices, &Notices::setSyncStatus);
    connect(homeworkSyncer, &HomeworkSyncer::notice, notices, &Notices::tellAboutHomework);
    connect(homeworkPage, &HomeworkPage::syncSetupWanted, this, &MainWindow::showSyncSetup);
    connect(notices, &Notices::syncSetupWanted, this, &MainWindow::showSyncSetup);
    connect(homeworkPage, &HomeworkPage::exportWanted, this, &MainWindow::exportHomework);
    connect(notices, &Notices::exportWanted, this, &MainWindow::exportHomework);
}

// The dialog goes beside the window, which goes on meanwhile.
void MainWindow::showSyncSetup()
{
    // Without a data folder the sync has no place for what it remembers.
    if (files.folder().directory().isEmpty())
        return;
    if (!syncSetupDialog)
        syncSetupDialog = new SyncSetupDialog(services, *homeworkSyncer, this);
    syncSetupDialog->showCurrent();
    syncSetupDialog->show();
    syncSetupDialog->raise();
    syncSetupDialog->activateWindow();
}

void MainWindow::exportHomework()
{
    ExportHomework(services, this, homeworkPage->syncRows());
}

// The page that loads and saves each data file.
MainWindow::PageSteps MainWindow::pageSteps(core::DataStep step)
{
    switch (step) {
    case core::DataStep::StudentRecord:
        return {[this] { studentPage->load(); }, [this] { studentPage->save(); }};
    case core::DataStep::Notes:
        return {[this] { notesPage->load(); }, [this] { notesPage->save(); }};
    case core::DataStep::Homework:
        return {[this] { homeworkPage->load(); }, [this] { homeworkPage->save(); }};
    case core::DataStep::AlarmTimes:
        return {[this] { alarmPage->loadTimes(); }, [this] { alarmPage->saveTimes(); }};
    case core::DataStep::AlarmSound:
        return {[this] { alarmPage->loadSound(); }, [this] { alarmPage->saveSound(); }};
    case core::DataStep::AlarmChoices:
        return {[this] { alarmPage->loadChoices(); }, [this] { alarmPage->saveChoices(); }};
    }
    return {[] {}, [] {}};
}

// A step that fails must not cost the steps after it.
void MainWindow::runStep(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        services.showCurrentError();
    }
}

void MainWindow::loadAll()
{
    aboutPage->setThanksText();
    // Without a data folder every path would be relative to the working
    // directory, another folder's files.
    if (files.folder().directory().isEmpty())
        return;
    for (const core::DataStep step : core::DataSteps)
        runStep(pageSteps(step).load);
}

void MainWindow::saveAll()
{
    // Without a data folder every path would be relative to the working
    // directory, another folder's files.
    if (files.folder().directory().isEmpty())
        return;
    for (const core::DataStep step : core::DataSteps)
        runStep(pageSteps(step).save);
}

void MainWindow::endRun()
{
    if (ended)
        return;
    // Its Snooze and Stop would answer to nobody once the program is gone.
    notices->endRun();
    // A start from now on must not hand over to a run that is ending: it
    // waits for this save and starts on its own.
    services.stopAnsweringStarts();
    // What the sync could not send in a few seconds waits for the next start.
    homeworkSyncer->finish();
    saveForSessionEnd();
    ended = true;
}

void MainWindow::saveForSessionEnd()
{
    // A termination request can arrive while a save-failure box of this save
    // runs its own event loop; that one must not start a second save.
    if (saving)
        return;
    saving = true;
    saveAll();
    saving = false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ended && alarmPage->armedAlarmEndsWithRun())
        notices->tellAlarmsEndWithRun();
    endRun();
    event->accept();
    emit closed();
}

void MainWindow::showPage(int index)
{
    if (index < 0 || index >= int(Pages.size()))
        return;
    pages->setCurrentIndex(index);
    minimizeToTrayButton->setVisible(Pages[size_t(index)].trayButton);
    setWindowTitle(tr(Pages[size_t(index)].caption));
}

void MainWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The window is on screen: now the icon theme may be looked into.
    if (!iconThemeAsked) {
        iconThemeAsked = true;
        QMetaObject::invokeMethod(this, &MainWindow::followIconTheme, Qt::QueuedConnection);
    }
}

void MainWindow::followIconTheme()
{
    iconThemeAsked = true;
    if (!ThemeHasAppIcon())
        return;
    setWindowIcon(AppIcon());
    notices->followIconTheme();
}

void MainWindow::startHiddenInTray()
{
    // No first paint to wait for: the tray shows the theme's icon at once.
    followIconTheme();
    hideInTray();
}

void MainWindow::bringToFront()
{
    // Out of the tray the usual way, so the tray icon goes too.
    if (isHidden() && notices->iconShown())
        showFromTray();
    show();
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void MainWindow::minimizeToTray()
{
    setWindowTitle(QString::number(WindowStateNumber(windowState())));
    hideInTray();
}

void MainWindow::hideInTray()
{
    if (!services.systemTrayAvailable()) {
        // Without a notification area a hidden window could never come
        // back; the taskbar is the nearest safe place. Where the desktop
        // cannot minimise either, the window stays, and the user is told
        // why, once.
        showMinimized();
        notices->tellNoTray();
        return;
    }
    hide();
    notices->showIcon();
}

void MainWindow::showFromTray()
{
    // Whoever brings the window back while an alarm rings wants to stop it.
    if (alarmPage->ringing())
        tabs->setCurrentIndex(int(Page::AlarmClock));
    show();
    // Keyboard users expect to carry on typing in the window they restored.
    raise();
    activateWindow();
    notices->hideIcon();
}

void MainWindow::showForAlarm()
{
    if (alarmPage->ringing())
        tabs->setCurrentIndex(int(Page::AlarmClock));
    bringToFront();
    QApplication::alert(this);
}

void MainWindow::showOnPage(Page page)
{
    tabs->setCurrentIndex(int(page));
    bringToFront();
}
