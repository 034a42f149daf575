// Hiding to the notification area, the About page and its links, and the
// window's keyboard and screen-reader access.

#include "app/about.h"
#include "app/tform1.h"
#include "fakeplatform.h"
#include "pages/notepad.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

// Stands in for the browser: the desktop's URL opener hands it the address.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

class TestTrayAbout : public QObject
{
    Q_OBJECT
private slots:
    void minimizeToTrayAndBack();
    void withoutNotificationAreaMinimisesToTaskbar();
    void aboutPageTexts();
    void linksOpenTheirPage_data();
    void linksOpenTheirPage();
    void linksGoThroughDesktopUrlOpener();
    void linksAreLinksToScreenReaders();
    void tabVisitsThePageInOrder_data();
    void tabVisitsThePageInOrder();
    void controlsNamedByTheirLabels_data();
    void controlsNamedByTheirLabels();
};

namespace
{
void switchTo(TForm1& form, int tab)
{
    form.TabControl1->setCurrentIndex(tab);
    QCOMPARE(form.TabControl1->currentIndex(), tab);
}
} // namespace

void TestTrayAbout::minimizeToTrayAndBack()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    switchTo(form, 2);

    QTest::mouseClick(form.Button8, Qt::LeftButton);
    QVERIFY(!form.isVisible());
    QVERIFY(form.TrayIcon1->isVisible());
    QCOMPARE(form.windowTitle(), QString("0"));
    QCOMPARE(form.TrayIcon1->toolTip(), QString("Tavelin Organizer | QERN"));
    for (int size : {16, 32, 48})
        QVERIFY(!form.TrayIcon1->icon().pixmap(size).isNull());
    QVERIFY(form.findChild<QTimer*>("Timer1")->isActive());

    // A double-click is preceded by a single-click activation.
    emit form.TrayIcon1->activated(QSystemTrayIcon::Trigger);
    QVERIFY(!form.isVisible());
    QVERIFY(form.TrayIcon1->isVisible());

    emit form.TrayIcon1->activated(QSystemTrayIcon::DoubleClick);
    QVERIFY(form.isVisible());
    QVERIFY(!form.isMinimized());
    QVERIFY(!form.TrayIcon1->isVisible());
    QCOMPARE(form.windowTitle(), QString("0"));
    QVERIFY(form.Note->isVisible());

    switchTo(form, 0);
    QCOMPARE(form.windowTitle(), QString("Tavelin >> Student Information"));

    // Hiding is not closing: nothing was written until the window closes.
    QCOMPARE(fake.read("notes.txt"), QByteArray());
    QVERIFY(fake.boxes.isEmpty());
}

void TestTrayAbout::withoutNotificationAreaMinimisesToTaskbar()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.trayAvailable = false;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(form.Button8, Qt::LeftButton);
    QVERIFY(form.isVisible());
    QVERIFY(form.isMinimized());
    QVERIFY(!form.TrayIcon1->isVisible());
    QCOMPARE(form.windowTitle(), QString("0"));
}

void TestTrayAbout::aboutPageTexts()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    form.show();
    switchTo(form, 5);

    QVERIFY(!WebSiteAddress().isEmpty());
    QVERIFY(!WebSiteAddress().endsWith('/'));
    QCOMPARE(form.Label13->text(),
             "Click here to visit myAbout page... [ " + WebSiteAddress() + " ]");
    QCOMPARE(form.Label14->text(), "Click here to Contact ME ... [ " + ContactAddress() + " ]");
    for (QLabel* link : {form.Label13, form.Label14}) {
        QVERIFY(link->isVisible());
        QVERIFY(link->font().underline());
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY2(link->width() >= link->sizeHint().width(), "link text cut off");
    }

    QCOMPARE(form.Label15->text(),
             QString("Did you Liked this free software ?\n"
                     "there are many more free software @ my Web-Site\n"
                     "Please support me by showing up my banners\n"
                     "in your signitures and / or WebSite, blogs, spaces.. ;-)\n"
                     "\n"
                     "                                -QERN"));
    QCOMPARE(form.Label15->pos(), QPoint(45, 103));
    QCOMPARE(form.Label15->size(), form.Label15->sizeHint());

    const QPixmap picture = form.Image3->pixmap();
    QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(100, 100));
    QCOMPARE(form.Image3->geometry(), QRect(433, 9, 110, 112));
    // A drawn picture, not an empty square: more than a handful of colours.
    const QImage image = picture.toImage();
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
    QTest::addColumn<QString>("page");
    QTest::newRow("about, mouse") << "Label13"
                                  << "mouse"
                                  << "/about.html";
    QTest::newRow("contact, mouse") << "Label14"
                                    << "mouse"
                                    << "/contact.html";
    QTest::newRow("about, Enter") << "Label13"
                                  << "enter"
                                  << "/about.html";
    QTest::newRow("contact, Space") << "Label14"
                                    << "space"
                                    << "/contact.html";
    QTest::newRow("press dragged off the link") << "Label13"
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
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    switchTo(form, 5);
    auto* label = form.findChild<QLabel*>(link);
    QVERIFY(label);

    if (how == "mouse") {
        QTest::mouseClick(label, Qt::LeftButton);
    } else if (how == "drag-off") {
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-20, -20));
    } else {
        // The keyboard way: Tab from the tab strip onto the link first.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.TabControl1->tabBar()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 5 && QApplication::focusWidget() != label; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
        QTest::keyClick(label, how == "enter" ? Qt::Key_Return : Qt::Key_Space);
    }

    QList<QUrl> expected;
    if (!page.isEmpty())
        expected.append(QUrl(WebSiteAddress() + page));
    QCOMPARE(fake.urls, expected);
    QVERIFY(fake.errors.isEmpty());
    QVERIFY(fake.boxes.isEmpty());
}

void TestTrayAbout::linksGoThroughDesktopUrlOpener()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    platform::Hooks().openUrl = nullptr;
    const QString scheme = QUrl(WebSiteAddress()).scheme();
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(scheme, &browser, "open");
    {
        TForm1 form;
        form.show();
        switchTo(form, 5);
        QTest::mouseClick(form.Label13, Qt::LeftButton);
        QTest::mouseClick(form.Label14, Qt::LeftButton);
    }
    QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(browser.urls, (QList<QUrl>{QUrl(WebSiteAddress() + "/about.html"),
                                        QUrl(WebSiteAddress() + "/contact.html")}));
}

void TestTrayAbout::linksAreLinksToScreenReaders()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    switchTo(form, 5);
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(form.Label14);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), form.Label14->text());
    QAccessibleActionInterface* actions = link->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fake.urls, QList<QUrl>{QUrl(WebSiteAddress() + "/contact.html")});

    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(form.Image3);
    QCOMPARE(picture->text(QAccessible::Name), QString("About picture"));
}

// The controls each page's Tab walk reaches, in order, after the tab strip.
// Controls a build lacks are left out of the expectation.
void TestTrayAbout::tabVisitsThePageInOrder_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("student") << 0 << QStringList{"Edit2", "Edit3",   "Edit4",
                                                 "Edit5", "Button1", "Button8"};
    QTest::newRow("timetable") << 1 << QStringList{"Button2", "Button3", "Button8"};
    QTest::newRow("notes") << 2 << QStringList{"Note", "Button8"};
    QTest::newRow("homework") << 3
                              << QStringList{"ValueListEditor1", "DateTimePicker1",
                                             "DateTimePicker2", "Edit1", "Button4"};
    QTest::newRow("alarm") << 4 << QStringList{"DateTimePicker4", "Button5", "DateTimePicker3",
                                               "Button9",         "Button6", "Button11",
                                               "Button7"};
    QTest::newRow("about") << 5 << QStringList{"Label13", "Label14"};
}

void TestTrayAbout::tabVisitsThePageInOrder()
{
    QFETCH(int, tab);
    QFETCH(QStringList, order);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Arrive on the page the way a user does, then come back to page 0 and
    // go again, so the start-up layout and a tab change are both covered.
    switchTo(form, tab);
    switchTo(form, tab == 0 ? 5 : 0);
    switchTo(form, tab);

    QStringList expected;
    for (const QString& name : order)
        if (form.findChild<QWidget*>(name))
            expected.append(name);

    QWidget* strip = form.TabControl1->tabBar();
    strip->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == strip)
            break;
        // Inner parts of a compound control (a picker's text field) count
        // as the control itself.
        while (focus != &form && !focus->objectName().contains(QRegularExpression("^[A-Z]")))
            focus = focus->parentWidget();
        QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
        if (visited.isEmpty() || visited.last() != focus->objectName())
            visited.append(focus->objectName());
    }
    QCOMPARE(visited.join(","), expected.join(","));

    // Shift+Tab walks the same way back.
    QStringList back;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QWidget* focus = QApplication::focusWidget();
        if (focus == strip)
            break;
        while (focus != &form && !focus->objectName().contains(QRegularExpression("^[A-Z]")))
            focus = focus->parentWidget();
        if (back.isEmpty() || back.first() != focus->objectName())
            back.prepend(focus->objectName());
    }
    QCOMPARE(back.join(","), expected.join(","));
}

void TestTrayAbout::controlsNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("student name") << "Edit2"
                                  << "Student Name";
    QTest::newRow("social id") << "Edit3"
                               << "Social ID#";
    QTest::newRow("school") << "Edit4"
                            << "School / University Name";
    QTest::newRow("school id") << "Edit5"
                               << "My School / University ID#";
    QTest::newRow("student photo") << "Image1"
                                   << "Student photo";
    QTest::newRow("time table") << "Image2"
                                << "Time table picture";
    QTest::newRow("homework name") << "Edit1"
                                   << "Name of the H.Work";
    QTest::newRow("homework date") << "DateTimePicker1"
                                   << "Select Date & Time (date)";
    QTest::newRow("homework time") << "DateTimePicker2"
                                   << "Select Date & Time (time)";
    QTest::newRow("alarm 1") << "DateTimePicker4"
                             << "Alarm[1] Time";
    QTest::newRow("alarm 2") << "DateTimePicker3"
                             << "Alarm[2] Time";
    QTest::newRow("alarm sound") << "Edit6"
                                 << "Alarm Sound";
    QTest::newRow("preview") << "Button7"
                             << "Preview alarm sound";
    QTest::newRow("notepad") << "Note"
                             << "Notes";
    QTest::newRow("homework list") << "ValueListEditor1"
                                   << "Home work list";
}

void TestTrayAbout::controlsNamedByTheirLabels()
{
    QFETCH(QString, control);
    QFETCH(QString, name);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    auto* widget = form.findChild<QWidget*>(control);
    if (!widget)
        QSKIP("this build has no such control");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

QTEST_MAIN(TestTrayAbout)
#include "test_tray_about.moc"
