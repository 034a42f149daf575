// The main window as a user meets it: first start, page switching, what lies
// on top, and the close-time save.

#include "app/tform1.h"
#include "fakeplatform.h"
#include "storage/datafiles.h"

#include <QFrame>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QtTest>

class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void firstStartReportsEachMissingFile();
    void pageSwitching_data();
    void pageSwitching();
    void frameSettings();
    void closeWritesEveryFile();
};

// One load-failure box per data file, in load order.
static const QStringList LoadedFiles = {"student_info.dat", "notes.txt", "hw.dat",
                                         "alarm.dat", "alarmfile.dat"};

void TestWindow::firstStartReportsEachMissingFile()
{
    FakePlatform fake;
    TForm1 form;
    form.show();
    QCOMPARE(fake.boxes.size(), LoadedFiles.size());
    for (const FakePlatform::Box& box : fake.boxes) {
        QCOMPARE(box.caption, QString("Saving Error"));
        QCOMPARE(box.text, storage::LoadFailureMessage);
    }
    QVERIFY(
        storage::LoadFailureMessage.startsWith("Somthing wrong happend, either you've deleted"));
    QCOMPARE(form.windowTitle(), QString("Tavelin"));
    QCOMPARE(form.TabControl1->currentIndex(), 0);
    QVERIFY(form.findChild<QFrame*>("Panel0")->isVisible());
    for (const char* hidden : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5"})
        QVERIFY2(!form.findChild<QFrame*>(hidden)->isVisible(), hidden);
}

void TestWindow::pageSwitching_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("tabText");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("buttonOnTop");
    QTest::newRow("student") << 0 << "Student Information"
                             << "Panel0"
                             << "Tavelin >> Student Information" << true;
    QTest::newRow("timetable") << 1 << "Time Table"
                               << "Panel1"
                               << "Tavelin >> Time Table" << true;
    QTest::newRow("notes") << 2 << "Note Taker"
                           << "Panel2"
                           << "Tavelin >> Note Taker" << true;
    QTest::newRow("homework") << 3 << "Home Work Reminder"
                              << "Panel3"
                              << "Tavelin >> Home Work Reminder" << false;
    QTest::newRow("alarm") << 4 << "Alarm Clock"
                           << "Panel4"
                           << "Tavelin >> Alarm Clock" << false;
    QTest::newRow("about") << 5 << "About"
                           << "Panel5"
                           << "Tavelin >> About" << false;
}

void TestWindow::pageSwitching()
{
    QFETCH(int, tab);
    QFETCH(QString, tabText);
    QFETCH(QString, panel);
    QFETCH(QString, caption);
    QFETCH(bool, buttonOnTop);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Start from another page so every row is a real change.
    form.TabControl1->setCurrentIndex(tab == 5 ? 0 : 5);
    form.TabControl1->setCurrentIndex(tab);

    QCOMPARE(form.TabControl1->tabText(tab), tabText);
    QCOMPARE(form.windowTitle(), caption);
    for (QFrame* p : form.findChildren<QFrame*>(QRegularExpression("^Panel[0-5]$")))
        QCOMPARE(p->isVisible(), p->objectName() == panel);

    auto* button = form.findChild<QPushButton*>("Button8");
    QCOMPARE(button->text(), QString("Minimize to tray"));
    QWidget* top = form.childAt(button->geometry().center());
    QCOMPARE(top == button, buttonOnTop);
}

void TestWindow::frameSettings()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    TForm1 form;
    QCOMPARE(form.size(), QSize(553, 266));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.font().pixelSize(), 13);
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    for (int size : {16, 32, 48})
        QVERIFY(!form.windowIcon().pixmap(size).isNull());
    auto* timer = form.findChild<QTimer*>("Timer1");
    QVERIFY(timer && timer->isActive());
    QVERIFY(!form.TrayIcon1->isVisible());
}

void TestWindow::closeWritesEveryFile()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    QFile::remove(fake.path("notes.txt"));
    {
        TForm1 form;
        fake.boxes.clear();
        form.show();
        form.close();
    }
    QVERIFY(fake.boxes.isEmpty());
    for (const QString& name : LoadedFiles)
        QVERIFY2(QFile::exists(fake.path(name)), qPrintable(name));
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
