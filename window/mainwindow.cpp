#include "mainwindow.h"

#include "aboutpage.h"
#include "alarmpage.h"
#include "artwork.h"
#include "homeworkpage.h"
#include "notespage.h"
#include "place.h"
#include "services.h"
#include "studentpage.h"
#include "tabstrip.h"
#include "textfit.h"
#include "timetablepage.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QSystemTrayIcon>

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
// The tray icon's tooltip, the first line of it while an alarm rings.
QString TrayTitle()
{
    return QCoreApplication::translate("MainWindow", "Tavelin Organizer | QERN");
}
// The keys of the notifications' buttons; "default" is the notification's
// own click.
const QString Default = QStringLiteral("default");
const QString SnoozeKey = QStringLiteral("snooze");
const QString StopKey = QStringLiteral("stop");

// The caption shows the window's state as a number after "Minimize to tray":
// 0 normal, 1 minimised, 2 maximised (full screen counts as maximised). The
// program has always done so (test_tray_about pins it).
// A plain widget is a "filler" to screen readers; the main window is a
// frame, named by its title.
QAccessibleInterface* MainWindowAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("MainWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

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
    : QWidget(parent), services(services), files(services, folder), wakeUps(services)
{
    buildFrame();
    buildPages();
    buildPageKeys();
    buildTray();
    loadAll();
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
    setWindowIcon(AppIcon());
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
    homeworkPage = new HomeworkPage(services, files, wakeUps);
    alarmPage = new AlarmPage(services, files, wakeUps);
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
    connect(alarmPage, &AlarmPage::ringingChanged, this, &MainWindow::alarmRinging);
    connect(alarmPage, &AlarmPage::rang, this, &MainWindow::alarmRang);
    connect(alarmPage, &AlarmPage::missed, this, [this](const QString& text) {
        tell(Notice::MissedAlarm,
             {tr("Alarm missed"), text, false, {{Default, tr("Show Tavelin")}}});
    });
    connect(homeworkPage, &HomeworkPage::reminder, this,
            [this](const QString& summary, const QString& body) {
                tell(Notice::Homework, {summary, body, false, {{Default, tr("Show Tavelin")}}});
            });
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

    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setObjectName(QStringLiteral("trayIcon"));
    trayIcon->setIcon(AppIcon());
    trayIcon->setToolTip(TrayTitle());
    connect(trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { trayActivated(reason); });
    // For desktops where a right-click is how a tray icon is used; a status-
    // item tray gets the same menu over D-Bus.
    trayMenu = new QMenu(this);
    trayMenu->setObjectName(QStringLiteral("trayMenu"));
    QAction* show = trayMenu->addAction(tr("Show Tavelin"));
    show->setObjectName(QStringLiteral("trayShow"));
    connect(show, &QAction::triggered, this, &MainWindow::bringToFront);
    traySnooze = trayMenu->addAction(tr("Snooze"));
    traySnooze->setObjectName(QStringLiteral("traySnooze"));
    traySnooze->setVisible(false);
    connect(traySnooze, &QAction::triggered, this, [this] {
        if (alarmPage->ringing())
            alarmPage->snooze();
    });
    QAction* quit = trayMenu->addAction(tr("Quit"));
    quit->setObjectName(QStringLiteral("trayQuit"));
    // Exactly what closing the window does, hidden or not.
    connect(quit, &QAction::triggered, this, &QWidget::close);
    trayIcon->setContextMenu(trayMenu);
    connect(&services, &platform::Services::notificationAction, this, &MainWindow::noticeAction);
    connect(&services, &platform::Services::notificationUnsent, this, &MainWindow::noticeUnsent);
    // Where no sound can be heard, the window itself has to wake the user.
    connect(&services, &platform::Services::soundUnheard, this, &MainWindow::showForAlarm);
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

void MainWindow::saveAtEnd()
{
    if (savedAtEnd)
        return;
    // A start from now on must not hand over to a run that is ending: it
    // waits for this save and starts on its own.
    services.stopAnsweringStarts();
    saveForSessionEnd();
    savedAtEnd = true;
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
    saveAtEnd();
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

void MainWindow::startHiddenInTray()
{
    hideInTray();
}

void MainWindow::bringToFront()
{
    // Out of the tray the usual way, so the tray icon goes too.
    if (isHidden() && trayIcon->isVisible())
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
        if (!toldNoTray) {
            toldNoTray = true;
            tell(Notice::NoTray,
                 {tr("No notification area: Tavelin is minimised instead"), QString(), false, {}});
        }
        return;
    }
    hide();
    trayIcon->show();
}

void MainWindow::trayActivated(int reason)
{
    // Where the notification area reports double-clicks, a single click
    // comes first and must do nothing; an area of D-Bus status items only
    // ever reports the host's activation, so that one restores.
    if (reason == QSystemTrayIcon::DoubleClick ||
        (reason == QSystemTrayIcon::Trigger && !services.trayReportsDoubleClick()))
        showFromTray();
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
    trayIcon->hide();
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

void MainWindow::alarmRinging(bool ringing)
{
    showRingingInTray();
    if (!ringing)
        withdrawAlarmNotice();
}

void MainWindow::withdrawAlarmNotice()
{
    if (!alarmNotice)
        return;
    services.withdrawNotification(alarmNotice);
    notices.remove(alarmNotice);
    alarmNotice = 0;
}

void MainWindow::showRingingInTray()
{
    const bool ringing = alarmPage->ringing();
    trayIcon->setIcon(ringing ? RingingIcon() : AppIcon());
    QString tip = TrayTitle();
    if (ringing)
        tip += QLatin1Char('\n') + alarmPage->statusText();
    trayIcon->setToolTip(tip);
    traySnooze->setVisible(ringing);
}

// A user at the window hears the alarm and sees the page; anyone else gets a
// notification whose buttons do what the page's do.
void MainWindow::alarmRang()
{
    showRingingInTray();
    withdrawAlarmNotice();
    if (userSeesWindow())
        return;
    const platform::Notification notification = {
        alarmPage->ringingSummary(),
        alarmPage->statusText(),
        true,
        {{Default, tr("Show Tavelin")}, {SnoozeKey, tr("Snooze")}, {StopKey, tr("Stop")}}};
    tell(Notice::Alarm, notification);
}

bool MainWindow::userSeesWindow() const
{
    return isVisible() && !isMinimized() && isActiveWindow();
}

void MainWindow::tell(Notice notice, const platform::Notification& notification)
{
    const quint32 handle = services.notify(notification);
    notices.insert(handle, notice);
    if (notice == Notice::Alarm)
        alarmNotice = handle;
}

void MainWindow::noticeAction(quint32 handle, const QString& key)
{
    const auto found = notices.constFind(handle);
    if (found == notices.constEnd())
        return;
    switch (*found) {
    case Notice::Alarm:
        if (key == Default) {
            showOnPage(Page::AlarmClock);
            return;
        }
        // Only of the alarm ringing now: a button of one whose ringing ended
        // must not start a snooze.
        if (handle != alarmNotice)
            return;
        if (key == SnoozeKey)
            alarmPage->snooze();
        else if (key == StopKey)
            alarmPage->stopRinging();
        return;
    case Notice::MissedAlarm:
        if (key == Default)
            showOnPage(Page::AlarmClock);
        return;
    case Notice::Homework:
        if (key == Default)
            showOnPage(Page::Homework);
        return;
    case Notice::NoTray:
        return;
    }
}

// No notification server took it. The classic notification area (and
// Windows) draws a balloon of its own; a status-item tray would only ask the
// same missing server. An alarm then brings the window forward, as an alarm
// nobody can hear does; the rest is left unsaid.
void MainWindow::noticeUnsent(quint32 handle, const platform::Notification& notification)
{
    const std::optional<Notice> notice =
        notices.contains(handle) ? std::optional(notices.take(handle)) : std::nullopt;
    if (!notice)
        return;
    if (trayIcon->isVisible() && services.trayReportsDoubleClick()) {
        services.showTrayMessage(*trayIcon, notification);
        return;
    }
    if (*notice == Notice::Alarm && handle == alarmNotice)
        showForAlarm();
}
