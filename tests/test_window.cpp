// The main window as a user meets it: first start, page switching, what lies
// on top, the close-time save, and where the data files are.

#include "datafolder.h"
#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "notepad.h"
#include "tabs.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Builds a real MainWindow on a FakePlatform, acts on it through its widgets, then checks what the
// fake recorded and what lies on disk. Each test has its own fake and folder, so the tests share
// no files. Tests of the close keep the form in an inner block, so it is destroyed before the
// files are checked. What a start finds is set up beforehand: an untouched fake has no data files,
// seedEmptyDataFiles() provides them, and executableDir decides which folder the data belongs in.
class TestWindow : public QObject
{
    Q_OBJECT
private slots:
    void firstStartReportsEachMissingFile();
    void pageSwitching_data();
    void pageSwitching();
    void frameSettings();
    void closeWritesEveryFile();
    void firstCloseMakesPrivateFiles();
    void installedCopyKeepsDataInUserFolder();
    void unknownProgramFolderReadsAndWritesNothing();
};

// One load-failure box per data file, in load order.
static const QStringList LoadedFiles = {"student_info.dat", "notes.txt", "hw.dat", "alarm.dat",
                                        "alarmfile.dat"};

// The page shown at the start comes first: the first-start test skips it with mid(1) when it
// checks that the others are hidden.
static const QStringList PageNames = {"studentPage",  "timeTablePage", "notesPage",
                                      "homeworkPage", "alarmPage",     "aboutPage"};

void TestWindow::firstStartReportsEachMissingFile()
{
    FakePlatform fake;
    MainWindow form(fake, fake.dataFolder());
    form.show();
    QCOMPARE(fake.boxes.size(), LoadedFiles.size());
    for (const FakePlatform::Box& box : fake.boxes) {
        QCOMPARE(box.caption, QString("Saving Error"));
        // The program's own words, spelling included, untranslated.
        QCOMPARE(
            box.text,
            QString("Somthing wrong happend, either you've deleted the setting files genertaed "
                    "by Tavelin\nor you don't have the access to write files in within this "
                    "accout.\n the program will not load any information sorry for this "
                    "distribution"));
    }
    // The bare name stands only until a page is switched to; after that the title carries the
    // page's name too.
    QCOMPARE(form.windowTitle(), QString("Tavelin"));
    QCOMPARE(ShownPage(form), Page::Student);
    QVERIFY(Find<QWidget>(form, "studentPage")->isVisible());
    for (const QString& hidden : PageNames.mid(1))
        QVERIFY2(!Find<QWidget>(form, qPrintable(hidden))->isVisible(), qPrintable(hidden));
}

// buttonOnTop tells whether the tray button can be reached on that page, or whether something else
// lies over its centre.
void TestWindow::pageSwitching_data()
{
    QTest::addColumn<Page>("tab");
    QTest::addColumn<QString>("tabText");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("buttonOnTop");
    QTest::newRow("student") << Page::Student << "Student Information"
                             << "studentPage"
                             << "Tavelin >> Student Information" << true;
    QTest::newRow("timetable") << Page::TimeTable << "Time Table"
                               << "timeTablePage"
                               << "Tavelin >> Time Table" << true;
    QTest::newRow("notes") << Page::Notes << "Note Taker"
                           << "notesPage"
                           << "Tavelin >> Note Taker" << true;
    QTest::newRow("homework") << Page::Homework << "Home Work Reminder"
                              << "homeworkPage"
                              << "Tavelin >> Home Work Reminder" << false;
    QTest::newRow("alarm") << Page::AlarmClock << "Alarm Clock"
                           << "alarmPage"
                           << "Tavelin >> Alarm Clock" << false;
    QTest::newRow("about") << Page::About << "About"
                           << "aboutPage"
                           << "Tavelin >> About" << false;
}

// Goes to the page through the tabs, then checks the title, that exactly one page is visible, and
// what lies over the tray button.
void TestWindow::pageSwitching()
{
    QFETCH(Page, tab);
    QFETCH(QString, tabText);
    QFETCH(QString, page);
    QFETCH(QString, caption);
    QFETCH(bool, buttonOnTop);

    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    form.show();
    // Visibility and childAt() mean something only once the window is really up.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* tabs = Find<QTabBar>(form, "tabs");
    // Start from another page so every row is a real change.
    ShowPage(form, tab == Page::About ? Page::Student : Page::About);
    ShowPage(form, tab);

    // The value of Page is used as the tab's index, so the enum and the tabs must keep the same
    // order.
    QCOMPARE(tabs->tabText(int(tab)), tabText);
    QCOMPARE(form.windowTitle(), caption);
    for (const QString& name : PageNames)
        QCOMPARE(Find<QWidget>(form, qPrintable(name))->isVisible(), name == page);

    auto* button = Find<QPushButton>(form, "minimizeToTrayButton");
    QCOMPARE(button->text(), QString("Minimize to tray"));
    // childAt() gives the topmost visible child at a point of the form, while geometry() is in the
    // coordinates of the button's parent, so the two must share an origin.
    QWidget* top = form.childAt(button->geometry().center());
    QCOMPARE(top == button, buttonOnTop);
}

void TestWindow::frameSettings()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    MainWindow form(fake, fake.dataFolder());
    QCOMPARE(form.size(), QSize(553, 266));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form.font().pixelSize(), 13);
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
    for (int size : {16, 32, 48})
        QVERIFY(!form.windowIcon().pixmap(size).isNull());
    // Nothing armed: nothing wakes the program.
    QVERIFY(!fake.wallClockArmedFor);
    QVERIFY(!Find<QSystemTrayIcon>(form, "trayIcon")->isVisible());
}

void TestWindow::closeWritesEveryFile()
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    // With this file gone before the start, only the form can have made the one found at the end.
    QFile::remove(fake.path("notes.txt"));
    {
        MainWindow form(fake, fake.dataFolder());
        // Drops what the load reported, so the check below sees only boxes from the showing and
        // the close.
        fake.boxes.clear();
        form.show();
        form.close();
    }
    QVERIFY(fake.boxes.isEmpty());
    for (const QString& name : LoadedFiles)
        QVERIFY2(QFile::exists(fake.path(name)), qPrintable(name));
}

// The student record holds a social ID: files the close makes are its
// owner's alone, whatever the umask says.
void TestWindow::firstCloseMakesPrivateFiles()
{
#ifdef Q_OS_UNIX
    // Under this umask a file created with the usual 0666 comes out as 0644, so 0600 shows that
    // the program narrows the mode itself.
    const mode_t previous = umask(022);
    FakePlatform fake;
    {
        MainWindow form(fake, fake.dataFolder());
        QImage table(20, 10, QImage::Format_RGB32);
        table.fill(Qt::green);
        // The button takes its picture from the clipboard, and this is how table.bmp comes to be
        // among the files checked.
        QGuiApplication::clipboard()->setImage(table);
        Find<QPushButton>(form, "timeTablePage", "clipboardButton")->click();
        form.close();
    }
    // The umask belongs to the whole process, and a failing check returns at once, so it is put
    // back before the first one.
    umask(previous);
    for (const QString& name : LoadedFiles + QStringList{"table.bmp"}) {
        struct stat st;
        QVERIFY2(stat(QFile::encodeName(fake.path(name)).constData(), &st) == 0, qPrintable(name));
        // st_mode also holds the file's type; the mask leaves the permission bits.
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
    }
#else
    QSKIP("file modes are a POSIX thing");
#endif
}

// An installed copy starts as a portable one does (a box for each missing
// file), but its files live in the user's data folder, which the first start
// makes and gives the default sound; nothing lands beside the executable.
void TestWindow::installedCopyKeepsDataInUserFolder()
{
    FakePlatform fake;
    QVERIFY(QDir(fake.dir.path()).mkpath("usr/bin"));
    QVERIFY(QDir(fake.dir.path()).mkpath("usr/share/tavelin"));
    fake.write("usr/share/tavelin/alarm.wav", "RIFF default");
    fake.executableDir = fake.path("usr/bin") + "/";
    {
        MainWindow form(fake, fake.dataFolder());
        form.show();
        QCOMPARE(fake.boxes.size(), LoadedFiles.size());
        // Checked while the form is still open: the sound comes with the start, not with the
        // close.
        QCOMPARE(fake.read("user-data/alarm.wav"), QByteArray("RIFF default"));
        fake.boxes.clear();
        form.close();
    }
    QVERIFY(fake.boxes.isEmpty());
    for (const QString& name : LoadedFiles)
        QVERIFY2(QFile::exists(fake.path("user-data/" + name)), qPrintable(name));
    QCOMPARE(QDir(fake.path("usr/bin")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

// When the system will not tell where the program is, every data path would
// be relative to the working directory, another folder's files: one clear
// box, and nothing read or written anywhere.
void TestWindow::unknownProgramFolderReadsAndWritesNothing()
{
    FakePlatform fake;
    // An empty optional stands for a system that does not tell the program's folder.
    fake.executableDir.reset();
    QTemporaryDir elsewhere;
    QFile foreign(elsewhere.filePath("notes.txt"));
    QVERIFY(foreign.open(QIODevice::WriteOnly));
    foreign.write("another folder's notes");
    foreign.close();
    const QString previous = QDir::currentPath();
    // A notes.txt in the working directory is the bait: a relative path would load it at the start
    // and overwrite it at the close.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    {
        MainWindow form(fake, fake.dataFolder());
        form.show();
        QCOMPARE(fake.errors, QStringList{core::NoDataFolderMessage()});
        QCOMPARE(Find<NotePad>(form, "notesPage", "notes")->text(), QString());
        form.close();
    }
    // The working directory is shared by the whole process, so it is restored before the remaining
    // checks.
    QDir::setCurrent(previous);
    QVERIFY(fake.boxes.isEmpty());
    // Still one after the close: saving must not report the same trouble again.
    QCOMPARE(fake.errors.size(), 1);
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"notes.txt"});
    QVERIFY(foreign.open(QIODevice::ReadOnly));
    QCOMPARE(foreign.readAll(), QByteArray("another folder's notes"));
    QCOMPARE(QDir(fake.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

// Widgets, the clipboard and the tray icon need a full QApplication, which the guiless main does
// not make.
QTEST_MAIN(TestWindow)
#include "test_window.moc"
