// Hiding to the notification area, the About page and its links, and the
// window's keyboard and screen-reader access.

#include "aboutpage.h"
#include "fakeplatform.h"
#include "find.h"
#include "icontheme.h"
#include "mainwindow.h"
#include "systemservices.h"
#include "tabs.h"
#include "waitfornothing.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTimeEdit>
#include <QtTest>

// Stands in for the browser: the desktop's URL opener hands it the address.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Kept in order of arrival and compared as a whole list, so a missing, repeated or swapped
    // address shows up.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by its name, given as the string "open", so renaming it or
    // changing its parameter breaks the link without a compile error.
    void open(const QUrl& url) { urls.append(url); }
};

class TestTrayAbout : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these slots in the order of declaration; one ending in _data fills the table of
    // rows for the slot it is named after.
    void minimizeToTrayAndBack();
    void withoutNotificationAreaMinimisesToTaskbar();
    void trayActivation_data();
    void trayActivation();
    void ringingAlarmIsFoundFromTheTray();
    void aboutPageTexts();
    void linksOpenTheirPage_data();
    void linksOpenTheirPage();
    void linksGoThroughDesktopUrlOpener();
    void linksAreLinksToScreenReaders();
    void tabVisitsThePageInOrder_data();
    void tabVisitsThePageInOrder();
    void controlsNamedByTheirLabels_data();
    void controlsNamedByTheirLabels();
    void startInTray_data();
    void startInTray();
    void iconFollowsInstalledTheme_data();
    void iconFollowsInstalledTheme();
};

namespace
{
// Inner parts of a compound control (a picker's text field) count as the
// control itself.
QWidget* Named(QWidget* focus, const QWidget& window)
{
    // Climbs from an unnamed inner widget to the nearest ancestor with an object name, stopping at
    // the window so that it cannot run past the top.
    while (focus != &window && focus->objectName().isEmpty())
        focus = focus->parentWidget();
    // The text field inside a spin box has an object name of its own, so the walk above stops
    // there, one level short of the picker. A time edit's inner field is therefore reported as,
    // say, "dueTime".
    if (qobject_cast<QAbstractSpinBox*>(focus->parentWidget()))
        focus = focus->parentWidget();
    return focus;
}

// A failed QCOMPARE returns from this helper only: the test is marked as failed, but the caller
// carries on with its next line.
void switchTo(MainWindow& form, Page page)
{
    ShowPage(form, page);
    QCOMPARE(ShownPage(form), page);
}

QSystemTrayIcon* Tray(const MainWindow& form)
{
    return Find<QSystemTrayIcon>(form, "trayIcon");
}

QLabel* Link(const MainWindow& form, const char* name)
{
    return Find<QLabel>(form, "aboutPage", name);
}
} // namespace

void TestTrayAbout::minimizeToTrayAndBack()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // An armed alarm gives the tooltip a status to show and the wall clock a moment to hold; both
    // are checked once the window is hidden.
    Find<QPushButton>(form, "alarmPage", "arm1Button")->click();
    // Leaves a known page open, so that the restored window can be checked for showing the same
    // one.
    switchTo(form, Page::Notes);

    QTest::mouseClick(Find<QPushButton>(form, "minimizeToTrayButton"), Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(Tray(form)->isVisible());
    // Hiding sets the title to "0", and it is still "0" after the window returns; the page change
    // further down gives it a caption again.
    QCOMPARE(form.windowTitle(), QString("0"));
    // Under the program's name, when the armed alarm rings.
    QCOMPARE(Tray(form)->toolTip(),
             "Tavelin Organizer | QERN\n" + Find<QLabel>(form, "alarmPage", "status")->text());
    for (int size : {16, 32, 48})
        QVERIFY(!Tray(form)->icon().pixmap(size).isNull());
    // The armed alarm's moment stays armed on the wall clock while hidden.
    QVERIFY(fake.wallClockArmedFor);

    // A double-click is preceded by a single-click activation.
    emit Tray(form)->activated(QSystemTrayIcon::Trigger);
    QVERIFY(!form.isVisible());
    QVERIFY(Tray(form)->isVisible());

    // The signal is emitted by hand, so the test needs no real click on the desktop's notification
    // area.
    emit Tray(form)->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(form.isVisible());
    QVERIFY(!form.isMinimized());
    QVERIFY(!Tray(form)->isVisible());
    QCOMPARE(form.windowTitle(), QString("0"));
    QVERIFY(Find<QWidget>(form, "notesPage", "notes")->isVisible());

    switchTo(form, Page::Student);
    QCOMPARE(form.windowTitle(), QString("Tavelin >> Student Information"));

    // Hiding is not closing: nothing was written until the window closes.
    QCOMPARE(fake.read("notes.txt"), QByteArray());
    QVERIFY(fake.boxes.isEmpty());
}

void TestTrayAbout::withoutNotificationAreaMinimisesToTaskbar()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // Set before the window is built, so it holds at whatever moment the window asks for it.
    fake.trayAvailable = false;
    MainWindow form(fake, fake.dataFolder());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(Find<QPushButton>(form, "minimizeToTrayButton"), Qt::LeftButton);
    // Qt counts a minimised window as visible, so the two checks together tell the taskbar from
    // the tray, where isVisible() would be false.
    QVERIFY(form.isVisible());
    QVERIFY(form.isMinimized());
    QVERIFY(!Tray(form)->isVisible());
    QCOMPARE(form.windowTitle(), QString("0"));
}

void TestTrayAbout::trayActivation_data()
{
    QTest::addColumn<bool>("doubleClicks"); // false: a D-Bus status-item tray
    // The activations to emit, in order, as ints; the test casts them back to the enum.
    QTest::addColumn<QList<int>>("reasons");
    QTest::addColumn<bool>("restored");
    const int trigger = QSystemTrayIcon::Trigger;
    QTest::newRow("classic tray: one click does nothing") << true << QList<int>{trigger} << false;
    QTest::newRow("classic tray: a double-click restores")
        << true << QList<int>{trigger, int(QSystemTrayIcon::DoubleClick)} << true;
    // The same single Trigger that leaves the classic tray's window hidden restores it here: with
    // doubleClicks false, the window has no second click to wait for.
    QTest::newRow("status-item tray: the host's activation restores")
        << false << QList<int>{trigger} << true;
    QTest::newRow("status-item tray: a middle click does nothing")
        << false << QList<int>{int(QSystemTrayIcon::MiddleClick)} << false;
}

void TestTrayAbout::trayActivation()
{
    QFETCH(bool, doubleClicks);
    QFETCH(QList<int>, reasons);
    QFETCH(bool, restored);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.trayDoubleClicks = doubleClicks;
    MainWindow form(fake, fake.dataFolder());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Find<QPushButton>(form, "minimizeToTrayButton")->click();
    QVERIFY(form.isHidden());
    for (int reason : reasons)
        emit Tray(form)->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(form.isVisible(), restored);
    // Window and tray icon take turns: whichever way the row ends, exactly one of them is visible,
    // so the user is never left with neither.
    QCOMPARE(Tray(form)->isVisible(), !restored);
}

// An alarm rings while the window is in the tray: the icon says so, the
// window comes back on the Alarm Clock page, and the icon calms down once the
// alarm is snoozed.
void TestTrayAbout::ringingAlarmIsFoundFromTheTray()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Setting the time and clicking work on a page that is not shown. The test never changes the
    // page itself, so the page found at the end is the window's own choice.
    Find<QTimeEdit>(form, "alarmPage", "alarm2Time")->setTime(QTime(7, 30, 0));
    Find<QPushButton>(form, "alarmPage", "arm2Button")->click();
    Find<QPushButton>(form, "minimizeToTrayButton")->click();
    // The reference picture, taken after arming and hiding but before the ring, so that ringing is
    // the difference left between the two images.
    const QImage calm = Tray(form)->icon().pixmap(32).toImage();

    // Half a second past the alarm's 7:30:00, so its moment already lies behind the fake clock
    // when the sounds are counted.
    fake.runUntil(QDateTime(fake.clock.date(), QTime(7, 30, 0, 500)));
    QCOMPARE(fake.sounds.size(), 1);
    QVERIFY(Tray(form)->icon().pixmap(32).toImage() != calm);
    emit Tray(form)->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(form.isVisible());
    QCOMPARE(ShownPage(form), Page::AlarmClock);
    QCOMPARE(form.windowTitle(), QString("Tavelin >> Alarm Clock"));

    // Snoozing has to bring back the very same picture, not merely another one, hence the
    // comparison with the image taken earlier.
    Find<QPushButton>(form, "alarmPage", "snoozeButton")->click();
    QCOMPARE(Tray(form)->icon().pixmap(32).toImage(), calm);
}

void TestTrayAbout::aboutPageTexts()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    form.show();
    switchTo(form, Page::About);

    QVERIFY(!WebSiteAddress().isEmpty());
    // The pages are appended as "/about.html" and "/contact.html", so a slash at the end of the
    // address would be doubled.
    QVERIFY(!WebSiteAddress().endsWith('/'));
    QCOMPARE(Link(form, "aboutLink")->text(),
             "Click here to visit myAbout page... [ " + WebSiteAddress() + " ]");
    QCOMPARE(Link(form, "contactLink")->text(),
             "Click here to Contact ME ... [ " + ContactAddress() + " ]");
    for (QLabel* link : {Link(form, "aboutLink"), Link(form, "contactLink")}) {
        QVERIFY(link->isVisible());
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        // A label narrower than its size hint would clip the address at the end of the text.
        QVERIFY2(link->width() >= link->sizeHint().width(), "link text cut off");
    }

    QLabel* thanks = Link(form, "thanks");
    QCOMPARE(thanks->text(), QString("Did you Liked this free software ?\n"
                                     "there are many more free software @ my Web-Site\n"
                                     "Please support me by showing up my banners\n"
                                     "in your signitures and / or WebSite, blogs, spaces.. ;-)\n"
                                     "\n"
                                     "                                -QERN"));
    QCOMPARE(thanks->pos(), QPoint(45, 103));
    QCOMPARE(thanks->size(), thanks->sizeHint());

    QLabel* aboutPicture = Link(form, "picture");
    const QPixmap picture = aboutPicture->pixmap();
    // Measured in device-independent pixels: on a screen with scale factor 2 the pixmap may hold
    // 200 x 200 pixels and still count as 100 x 100.
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(100, 100));
    QCOMPARE(aboutPicture->geometry(), QRect(433, 9, 110, 112));
    // A drawn picture, not an empty square: more than a handful of colours.
    const QImage image = picture.toImage();
    // Samples every fifth pixel in both directions, which at scale factor 1 gives 20 x 20 = 400
    // samples. A plain fill would leave a single colour in the set.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 5)
        for (int x = 0; x < image.width(); x += 5)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 8);
}

void TestTrayAbout::linksOpenTheirPage_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("how");
    // The path expected after the web site's address; empty means that nothing may be opened.
    QTest::addColumn<QString>("page");
    QTest::newRow("about, mouse") << "aboutLink"
                                  << "mouse"
                                  << "/about.html";
    QTest::newRow("contact, mouse") << "contactLink"
                                    << "mouse"
                                    << "/contact.html";
    QTest::newRow("about, Enter") << "aboutLink"
                                  << "enter"
                                  << "/about.html";
    QTest::newRow("contact, Space") << "contactLink"
                                    << "space"
                                    << "/contact.html";
    QTest::newRow("press dragged off the link") << "aboutLink"
                                                << "drag-off"
                                                << "";
}

void TestTrayAbout::linksOpenTheirPage()
{
    QFETCH(QString, link);
    QFETCH(QString, how);
    QFETCH(QString, page);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    switchTo(form, Page::About);
    QLabel* label = Link(form, qPrintable(link));

    if (how == "mouse") {
        QTest::mouseClick(label, Qt::LeftButton);
    } else if (how == "drag-off") {
        QTest::mousePress(label, Qt::LeftButton);
        // The position is relative to the label, so (-20, -20) lies above and to the left of it: a
        // press that ends there must not count as a click.
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, -20));
    } else {
        // The keyboard way: Tab from the tab strip onto the link first.
        form.activateWindow();
        // Without an active window there is no focus widget, and the key clicks below would have
        // no target.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Find<QTabBar>(form, "tabs")->setFocus(Qt::TabFocusReason);
        // Each Tab goes to whatever has the focus at that moment. The limit of five ends the loop
        // when the link cannot be reached, and the comparison below then fails instead of the test
        // hanging.
        for (int i = 0; i < 5 && QApplication::focusWidget() != label; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(label, how == "enter" ? Qt::Key_Return : Qt::Key_Space);
    }

    QList<QUrl> expected;
    if (!page.isEmpty())
        expected.append(QUrl(WebSiteAddress() + page));
    // Comparing whole lists also catches a link that opens twice, and for the drag-off row it
    // demands an empty list.
    QCOMPARE(fake.urls, expected);
    QVERIFY(fake.errors.isEmpty());
    QVERIFY(fake.boxes.isEmpty());
}

void TestTrayAbout::linksGoThroughDesktopUrlOpener()
{
    // Everything recorded but the URL opener, which is the real one.
    struct RealUrlOpener : FakePlatform {
        platform::SystemServices real;
        // Sends this one call on to the real services, which lets the test see what reaches the
        // desktop instead of what the fake would have recorded.
        void openUrl(const QUrl& url) override { real.openUrl(url); }
    } fake;
    fake.seedEmptyDataFiles();
    const QString scheme = QUrl(WebSiteAddress()).scheme();
    UrlCatcher browser;
    // Handlers are registered per scheme, and both links share the scheme of the site's address.
    // It has to be in place before the first click, or the real browser would open.
    QDesktopServices::setUrlHandler(scheme, &browser, "open");
    {
        // The inner block destroys the window before the handler is removed, so the catcher is in
        // place for the window's whole life.
        MainWindow form(fake, fake.dataFolder());
        form.show();
        switchTo(form, Page::About);
        QTest::mouseClick(Link(form, "aboutLink"), Qt::LeftButton);
        QTest::mouseClick(Link(form, "contactLink"), Qt::LeftButton);
    }
    // The registration belongs to the whole process, so leaving it would affect the tests that run
    // later.
    QDesktopServices::unsetUrlHandler(scheme);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    QCOMPARE(browser.urls, (QList<QUrl>{QUrl(WebSiteAddress() + "/about.html"),
                                        QUrl(WebSiteAddress() + "/contact.html")}));
}

void TestTrayAbout::linksAreLinksToScreenReaders()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    switchTo(form, Page::About);
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(Link(form, "contactLink"));
    QVERIFY(link);
    // A plain QLabel reports itself as static text, so this role has to be provided on purpose for
    // a screen reader to announce a link.
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), Link(form, "contactLink")->text());
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through the accessibility interface involves no mouse or key event, yet it must
    // lead to the same address as a click.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fake.urls, QList<QUrl>{QUrl(WebSiteAddress() + "/contact.html")});

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(Link(form, "picture"));
    QCOMPARE(picture->text(QAccessible::Name), QString("About picture"));
}

// The controls each page's Tab walk reaches, in order, after the tab strip.
// Controls a build lacks are left out of the expectation.
void TestTrayAbout::tabVisitsThePageInOrder_data()
{
    QTest::addColumn<Page>("tab");
    QTest::addColumn<QStringList>("order");
    // The entries are object names, compared as text. Pages may reuse one, as "browseButton" is on
    // several, because each row walks a single page.
    QTest::newRow("student") << Page::Student
                             << QStringList{"name",     "socialId",     "school",
                                            "schoolId", "browseButton", "minimizeToTrayButton"};
    QTest::newRow("timetable") << Page::TimeTable
                               << QStringList{"browseButton", "clipboardButton",
                                              "minimizeToTrayButton"};
    QTest::newRow("notes") << Page::Notes << QStringList{"notes", "minimizeToTrayButton"};
    QTest::newRow("homework") << Page::Homework
                              << QStringList{"list", "dueDate", "dueTime", "name", "addButton"};
    // Each alarm's row with its days, Monday first in the C locale's week.
    QStringList alarm;
    // Each pass adds nine names, for alarm 1 "alarm1Time", "arm1Button" and "alarm1Day1" to
    // "alarm1Day7". With the five controls after the loop the page expects 23 stops.
    for (const char* n : {"1", "2"}) {
        alarm << QString("alarm%1Time").arg(n) << QString("arm%1Button").arg(n);
        for (int day = 1; day <= 7; ++day)
            alarm << QString("alarm%1Day%2").arg(n).arg(day);
    }
    alarm << "snoozeButton"
          << "keepArmed"
          << "startAtLogin"
          << "browseButton"
          << "previewButton";
    QTest::newRow("alarm") << Page::AlarmClock << alarm;
    QTest::newRow("about") << Page::About << QStringList{"aboutLink", "contactLink"};
}

void TestTrayAbout::tabVisitsThePageInOrder()
{
    QFETCH(Page, tab);
    QFETCH(QStringList, order);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    // Tab moves the focus only in an active window, so showing it would not be enough.
    QVERIFY(ShowActive(form));
    // Arrive on the page the way a user does, then come back to page 0 and
    // go again, so the start-up layout and a tab change are both covered.
    switchTo(form, tab);
    // The detour has to differ from the page under test, so the Student row goes by way of About
    // and the others by way of Student.
    switchTo(form, tab == Page::Student ? Page::About : Page::Student);
    switchTo(form, tab);

    const QStringList expected = order;
    QWidget* strip = Find<QTabBar>(form, "tabs");
    // Starting on the strip makes the first Tab land on the page's first control, and coming back
    // to the strip marks a full round.
    strip->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // The limit keeps a walk that never returns to the strip from looping forever. It leaves room
    // above the 23 controls of the alarm page, since a time picker can take several Tabs, one for
    // each of its sections.
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == strip)
            break;
        focus = Named(focus, form);
        // A control on a page that is not shown must not take the focus, where the user could not
        // see it.
        QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
        // Successive stops inside one control are counted once: the hour and minute sections of
        // "alarm1Time" add a single entry.
        if (visited.isEmpty() || visited.last() != focus->objectName())
            visited.append(focus->objectName());
    }
    // Joined into one string, a mismatch prints both orders in full rather than just the first
    // entry that differs.
    QCOMPARE(visited.join(","), expected.join(","));

    // Shift+Tab walks the same way back.
    QStringList back;
    for (int i = 0; i < 40; ++i) {
        // The forward walk ended on the strip, so the first step back should reach the page's last
        // control.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        if (focus == strip)
            break;
        focus = Named(focus, form);
        // Prepending turns the backward walk into forward order: on the About page "contactLink"
        // comes first, then "aboutLink" is put before it. The newest entry is therefore at the
        // front, which is where a repeated stop is looked for.
        if (back.isEmpty() || back.first() != focus->objectName())
            back.prepend(focus->objectName());
    }
    QCOMPARE(back.join(","), expected.join(","));
}

void TestTrayAbout::controlsNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("student name") << "studentPage/name"
                                  << "Student Name";
    QTest::newRow("social id") << "studentPage/socialId"
                               << "Social ID#";
    QTest::newRow("school") << "studentPage/school"
                            << "School / University Name";
    QTest::newRow("school id") << "studentPage/schoolId"
                               << "My School / University ID#";
    QTest::newRow("student photo") << "studentPage/photo"
                                   << "Student photo";
    QTest::newRow("time table") << "timeTablePage/picture"
                                << "Time table picture";
    QTest::newRow("homework name") << "homeworkPage/name"
                                   << "Name of the H.Work";
    // The date and time pickers share one visible label, so the suffix is what tells them apart
    // when read aloud.
    QTest::newRow("homework date") << "homeworkPage/dueDate"
                                   << "Select Date & Time (date)";
    QTest::newRow("homework time") << "homeworkPage/dueTime"
                                   << "Select Date & Time (time)";
    QTest::newRow("alarm 1") << "alarmPage/alarm1Time"
                             << "Alarm 1 time";
    QTest::newRow("alarm 2") << "alarmPage/alarm2Time"
                             << "Alarm 2 time";
    QTest::newRow("alarm sound") << "alarmPage/soundPath"
                                 << "Alarm Sound";
    QTest::newRow("preview") << "alarmPage/previewButton"
                             << "Preview alarm sound";
    QTest::newRow("notepad") << "notesPage/notes"
                             << "Notes";
    QTest::newRow("homework list") << "homeworkPage/list"
                                   << "Home work list";
}

void TestTrayAbout::controlsNamedByTheirLabels()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    // The control is given as page and widget: "homeworkPage/dueTime" looks for dueTime inside
    // homeworkPage, since a bare "name" exists on more than one page.
    const QStringList path = control.split('/');
    auto* widget = Find<QWidget>(form, qPrintable(path[0]), qPrintable(path[1]));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    // Compares the name a screen reader would be given, which for most of these controls has to
    // come from somewhere other than their own text.
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

void TestTrayAbout::startInTray_data()
{
    QTest::addColumn<bool>("trayAvailable");
    QTest::newRow("notification area") << true;
    QTest::newRow("none: minimised to the taskbar") << false;
}

// As at login: the window stays out of the way, and it can always be
// brought back.
void TestTrayAbout::startInTray()
{
    QFETCH(bool, trayAvailable);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.trayAvailable = trayAvailable;
    MainWindow form(fake, fake.dataFolder());
    // Takes the place of show(): the window is never shown normally first, as it would be before a
    // click on the tray button.
    form.startHiddenInTray();

    QCOMPARE(Tray(form)->isVisible(), trayAvailable);
    QCOMPARE(form.isVisible(), !trayAvailable);
    // Without a tray the window must still be reachable, so it is shown minimised; with one it is
    // hidden and not minimised.
    QCOMPARE(form.isMinimized(), !trayAvailable);
    // Differs from the "0" set by the tray button, because no page has been left behind here.
    QCOMPARE(form.windowTitle(), QString("Tavelin"));
    if (trayAvailable) {
        emit Tray(form)->activated(QSystemTrayIcon::DoubleClick);
        QVERIFY(form.isVisible());
        QVERIFY(!Tray(form)->isVisible());
    }
    QVERIFY(fake.boxes.isEmpty());
}

void TestTrayAbout::iconFollowsInstalledTheme_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("inTray"); // started hidden in the tray, as at login
    QTest::newRow("installed, shown") << true << false;
    QTest::newRow("installed, started in the tray") << true << true;
    QTest::newRow("not installed, shown") << false << false;
    QTest::newRow("not installed, started in the tray") << false << true;
}

// The window starts with the painted icon and looks into the icon theme only
// once it is on screen; an installed icon (a green square here) then becomes
// the window's and the tray's.
void TestTrayAbout::iconFollowsInstalledTheme()
{
    QFETCH(bool, installed);
    QFETCH(bool, inTray);
    // Declared before the window, so it is destroyed after it and the theme stays in place for the
    // window's whole life.
    PrivateIconTheme theme;
    if (installed)
        QVERIFY(theme.installAppIcon(Qt::green));
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    // Taken before the window is shown, so it is the painted icon in every row. It is also what
    // the rows without an installed icon must still show at the end.
    const QImage painted = form.windowIcon().pixmap(32).toImage();
    // If the painted icon were green at this point already, finding green later would prove
    // nothing.
    QVERIFY(painted.pixelColor(16, 16) != QColor(Qt::green));
    if (inTray) {
        form.startHiddenInTray();
        QVERIFY(Tray(form)->isVisible());
    } else {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
    }

    // Looks at the middle pixel of the 32-pixel icon, which is enough to tell the green square
    // from the painted picture.
    const auto iconColour = [](const QIcon& icon) {
        return icon.pixmap(32).toImage().pixelColor(16, 16);
    };
    if (installed) {
        // The theme is looked into only after the window or tray icon is up, so this check repeats
        // until the change arrives. The tray is then compared just once, which requires both icons
        // to have changed by the same moment.
        QTRY_COMPARE(iconColour(form.windowIcon()), QColor(Qt::green));
        QCOMPARE(iconColour(Tray(form)->icon()), QColor(Qt::green));
    } else {
        // A lookup that finds nothing leaves no change to wait for, so time has to pass before
        // unchanged icons mean anything.
        WaitForNothing(500, "the icon theme is looked into in the event after the first paint");
        QCOMPARE(form.windowIcon().pixmap(32).toImage(), painted);
        QCOMPARE(Tray(form)->icon().pixmap(32).toImage(), painted);
    }
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestTrayAbout)
#include "test_tray_about.moc"
