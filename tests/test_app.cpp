// The program's entry as a user meets it: what the command line answers, the
// names the desktop knows it by, and a run that cannot find its data folder.

#include "application.h"
#include "commandline.h"
#include "datafolder.h"
#include "fakeplatform.h"
#include "singlecopy.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/wait.h>
#include <unistd.h>
#endif
#include <QtTest>

Q_DECLARE_METATYPE(CommandLine::Action)

class TestApp : public QObject
{
    Q_OBJECT
public:
    explicit TestApp(Application& app) : app(app) {}

private slots:
    void commandLine_data();
    void commandLine();
    void versionNamesLicenceAndDataFolder();
    void desktopKnowsTheProgramByItsId();
    void noDataFolderEndsBeforeAnyWindow();
    void laterStartHandsOverToTheFirst();
    void lockOfADeadCopyIsTakenOver();
    void copiesOnOtherFoldersAreIndependent();

private:
    Application& app;
};

void TestApp::commandLine_data()
{
    using Action = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("tray");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("says");

    QTest::newRow("none") << QStringList{} << Action::Run << false << 0 << "";
    QTest::newRow("--tray") << QStringList{"--tray"} << Action::Run << true << 0 << "";
    QTest::newRow("-tray") << QStringList{"-tray"} << Action::Run << true << 0 << "";
    QTest::newRow("--help") << QStringList{"--help"} << Action::ShowHelp << false << 0
                            << "Usage: tavelin [options]";
    QTest::newRow("-h names --tray")
        << QStringList{"-h"} << Action::ShowHelp << false << 0 << "--tray";
    QTest::newRow("--version") << QStringList{"--version"} << Action::ShowVersion << false << 0
                               << "";
    QTest::newRow("-v") << QStringList{"-v"} << Action::ShowVersion << false << 0 << "";
    QTest::newRow("help wins over version")
        << QStringList{"--version", "--help"} << Action::ShowHelp << false << 0 << "--version";
    QTest::newRow("Qt's -platform is let through")
        << QStringList{"-platform", "xcb", "--tray"} << Action::Run << true << 0 << "";
    QTest::newRow("a session manager's restart")
        << QStringList{"-session", "10d4a5e1"} << Action::Run << false << 0 << "";
    QTest::newRow("Qt's -style=") << QStringList{"-style=fusion"} << Action::Run << false << 0
                                  << "";
    QTest::newRow("unknown option")
        << QStringList{"--bogus"} << Action::Refuse << false << 2
        << "tavelin: Unknown option 'bogus'.\nTry 'tavelin --help' for the options.\n";
    QTest::newRow("unknown option beside --help")
        << QStringList{"--help", "--bogus"} << Action::Refuse << false << 2 << "'bogus'";
    QTest::newRow("an argument") << QStringList{"notes.txt"} << Action::Refuse << false << 2
                                 << "Unexpected argument 'notes.txt'";
    QTest::newRow("a value missing") << QStringList{"-platform"} << Action::Refuse << false << 2
                                     << "Missing value after '-platform'";
}

void TestApp::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(bool, tray);
    QFETCH(int, exitCode);
    QFETCH(QString, says);
    const CommandLine command = ParseCommandLine(QStringList{"/usr/bin/tavelin"} + arguments);
    QCOMPARE(int(command.action), int(action));
    QCOMPARE(command.startInTray, tray);
    QCOMPARE(command.exitCode, exitCode);
    QVERIFY2(command.text.contains(says), qPrintable(command.text));
}

void TestApp::versionNamesLicenceAndDataFolder()
{
    const QString text = VersionText("/home/ann/.local/share/org.example.Tavelin/");
    QVERIFY(text.startsWith("Tavelin 1."));
    QVERIFY(text.contains("GPL-3.0-or-later"));
    QVERIFY(text.contains("Data folder: /home/ann/.local/share/org.example.Tavelin/\n"));
}

// The boxes keep "Tavelin" as their caption while the desktop and the
// per-user data folder go by the reverse-DNS id.
void TestApp::desktopKnowsTheProgramByItsId()
{
    QCOMPARE(QCoreApplication::applicationName(), QString("Tavelin"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("org.example.Tavelin"));
    platform::SystemServices real;
    const QString folder = QDir::fromNativeSeparators(real.userDataFolder());
    QVERIFY2(folder.endsWith("/org.example.Tavelin/"), qPrintable(folder));
    QVERIFY(real.executableDirectory());
    QCOMPARE(*real.executableDirectory(),
             QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + "/"));
}

// A window that could not save would lose what the student types: one box
// says why, no window opens, nothing is written, and the run fails.
void TestApp::noDataFolderEndsBeforeAnyWindow()
{
    FakePlatform fake;
    fake.executableDir.reset();
    QCOMPARE(app.run(fake), 1);
    QCOMPARE(fake.errors, QStringList{core::NoDataFolderMessage});
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QCOMPARE(QDir(fake.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

// The first copy owns the folder; a later start on it hands over, asking the
// first to come forward, and is told to end.
void TestApp::laterStartHandsOverToTheFirst()
{
    QTemporaryDir folder;
    SingleCopy first(folder.path() + "/");
    QCOMPARE(first.claim(), SingleCopy::Claim::First);
    QSignalSpy cameForward(&first, &SingleCopy::anotherStart);
    SingleCopy later(folder.path() + "/");
    QCOMPARE(later.claim(), SingleCopy::Claim::HandedOver);
    QTRY_COMPARE(cameForward.size(), 1);
}

// A copy that was killed leaves its lock behind; the next start takes it over.
void TestApp::lockOfADeadCopyIsTakenOver()
{
#ifdef Q_OS_UNIX
    QTemporaryDir folder;
    const pid_t child = fork();
    if (child == 0) {
        QLockFile lock(folder.path() + "/tavelin.lock");
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QCOMPARE(WEXITSTATUS(status), 0);
    QVERIFY(QFile::exists(folder.path() + "/tavelin.lock"));
    SingleCopy next(folder.path() + "/");
    QCOMPARE(next.claim(), SingleCopy::Claim::First);
#else
    QSKIP("needs fork()");
#endif
}

void TestApp::copiesOnOtherFoldersAreIndependent()
{
    QTemporaryDir one, other;
    SingleCopy first(one.path() + "/");
    SingleCopy second(other.path() + "/");
    QCOMPARE(first.claim(), SingleCopy::Claim::First);
    QCOMPARE(second.claim(), SingleCopy::Claim::First);
}

int main(int argc, char** argv)
{
    // The program's own application object, as main() makes it.
    Application app(argc, argv);
    TestApp test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "test_app.moc"
