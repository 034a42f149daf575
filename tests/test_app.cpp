// The program's entry as a user meets it: what the command line answers, the
// names the desktop knows it by, where the data folder is, the starts that
// end before any window, and what every way out of a run takes with it.

#include "application.h"
#include "commandline.h"
#include "datafolder.h"
#include "fakeplatform.h"
#include "find.h"
#include "regional.h"
#include "systemservices.h"
#include "translations.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTranslator>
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
    void versionNamesLicenceAndDataFolder_data();
    void versionNamesLicenceAndDataFolder();
    void desktopKnowsTheProgramByItsId();
    void noDataFolderEndsBeforeAnyWindow();
    void userDataFolder_data();
    void userDataFolder();
    void folderHeldElsewhereIsTheUsersCall();
    void ringingNotificationEndsWithTheRun_data();
    void ringingNotificationEndsWithTheRun();
    void fileDialogOpensInTheFolderGiven();
    void fileDialogRemembersWithoutASettingsFile();
    void standardFoldersAsTheDesktopNamesThem();
    void languageFollowsTheDesktop_data();
    void languageFollowsTheDesktop();
    void cLocaleKeepsTheTextsAsWritten();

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
    QTest::newRow("--sync-setup") << QStringList{"--sync-setup", "https://dav.example", "--user",
                                                 "ana", "--allow-plain-http"}
                                  << Action::SyncSetup << false << 0 << "";
    QTest::newRow("--sync-setup without --user")
        << QStringList{"--sync-setup", "https://dav.example"} << Action::Refuse << false << 2
        << "--sync-setup needs --user NAME.";
    QTest::newRow("--sync-now") << QStringList{"--sync-now", "--accept-deletions"}
                                << Action::SyncNow << false << 0 << "";
    QTest::newRow("--sync-stop") << QStringList{"--sync-stop"} << Action::SyncStop << false << 0
                                 << "";
    QTest::newRow("--export-ics") << QStringList{"--export-ics", "hw.ics"} << Action::ExportIcs
                                  << false << 0 << "";
    QTest::newRow("two kinds of work") << QStringList{"--sync-now", "--export-ics", "hw.ics"}
                                       << Action::Refuse << false << 2 << "Give only one of";
    QTest::newRow("--user without --sync-setup")
        << QStringList{"--sync-now", "--user", "ana"} << Action::Refuse << false << 2
        << "--user goes only with --sync-setup.";
    QTest::newRow("--accept-deletions without --sync-now")
        << QStringList{"--accept-deletions"} << Action::Refuse << false << 2
        << "--accept-deletions goes only with --sync-now.";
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

void TestApp::versionNamesLicenceAndDataFolder_data()
{
    QTest::addColumn<std::optional<QString>>("noWaking");
    QTest::addColumn<QString>("waking");
    QTest::newRow("waking available") << std::optional<QString>() << "available";
    QTest::newRow("waking not available")
        << std::optional<QString>("no permission to wake the computer (cap_wake_alarm)")
        << "not available (no permission to wake the computer (cap_wake_alarm))";
}

void TestApp::versionNamesLicenceAndDataFolder()
{
    QFETCH(std::optional<QString>, noWaking);
    QFETCH(QString, waking);
    const QString text = VersionText("/home/ann/.local/share/org.example.Tavelin/", noWaking);
    QVERIFY(text.startsWith("Tavelin 1."));
    QVERIFY(text.contains("GPL-3.0-or-later"));
    QVERIFY(text.contains("\nData folder: /home/ann/.local/share/org.example.Tavelin/\n"));
    QVERIFY2(text.contains("\nWaking from sleep: " + waking + "\n"), qPrintable(text));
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
    QCOMPARE(fake.errors, QStringList{core::NoDataFolderMessage()});
    QVERIFY(fake.boxes.isEmpty());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QCOMPARE(QDir(fake.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

// The user's data folder, whatever the environment says: a relative
// XDG_DATA_HOME would put the data wherever the start happened to be made.
void TestApp::userDataFolder_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.local/share/";
    QTest::newRow("absolute") << QByteArray("/srv/ann/data") << QString("/srv/ann/data/");
    QTest::newRow("relative") << QByteArray("data") << QDir::homePath() + "/.local/share/";
    QTest::newRow("dot") << QByteArray(".") << QDir::homePath() + "/.local/share/";
}

void TestApp::userDataFolder()
{
#ifdef Q_OS_UNIX
    QFETCH(QByteArray, dataHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    const QString folder = QDir::fromNativeSeparators(platform::SystemServices().userDataFolder());
    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
    QCOMPARE(folder, expected + "org.example.Tavelin/");
#else
    QSKIP("XDG base directories are for Unix desktops");
#endif
}

// Only the user can know whether that computer still runs the program: one
// question names it, and No ends the start before any window or data file.
void TestApp::folderHeldElsewhereIsTheUsersCall()
{
    // Its lock names another computer, as a portable copy left running
    // there, or one that stopped there without removing it.
    FakePlatform fake;
    fake.claim = {platform::FolderClaim::Outcome::HeldElsewhere, "laptop-ann"};
    fake.answers = {false};
    QCOMPARE(app.run(fake), 0);
    QCOMPARE(fake.questions.size(), 1);
    QVERIFY2(fake.questions[0].contains("\"laptop-ann\""), qPrintable(fake.questions[0]));
    QCOMPARE(fake.takenOver, 0);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
    QVERIFY(fake.boxes.isEmpty());
}

// An alarm rings in the tray, its urgent notification on the desktop, and
// the run ends: whichever way it ends, the notification goes with it, so no
// Snooze or Stop is left for a program that is gone.
void TestApp::ringingNotificationEndsWithTheRun_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("the window closed") << "close";
    QTest::newRow("Quit in the tray's menu") << "quit";
    QTest::newRow("a termination request (SIGTERM, a logout)") << "terminate";
}

void TestApp::ringingNotificationEndsWithTheRun()
{
    QFETCH(QString, way);
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    const QTime alarm(7, 0, 5);
    const QString rings = "Alarm 1 — " + core::TimeText(alarm);
    QStringList shownWhileRinging;
    // Once the run is up: hidden in the tray, alarm 1 armed and ringing, and
    // then the way out. No check in here, where a failure would leave the
    // run going.
    QTimer::singleShot(0, this, [&] {
        QWidget* window = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == "mainWindow")
                window = widget;
        if (!window || !window->isHidden()) {
            QCoreApplication::quit();
            return;
        }
        Find<QTimeEdit>(*window, "alarmPage", "alarm1Time")->setTime(alarm);
        Find<QPushButton>(*window, "alarmPage", "arm1Button")->click();
        fake.runUntil(QDateTime(fake.clock.date(), alarm.addMSecs(500)));
        shownWhileRinging = fake.shown();
        if (way == "close")
            window->close();
        else if (way == "quit")
            Find<QAction>(*window, "trayQuit")->trigger();
        else
            emit fake.terminationRequested();
    });
    QCOMPARE(app.run(fake, true), 0);
    QCOMPARE(shownWhileRinging, QStringList{rings});
    // The user who closes the program is told its armed alarm will not
    // ring; a logout's end is no choice of the user's.
    const QStringList told = way == "terminate"
                                 ? QStringList{}
                                 : QStringList{"Tavelin is closed: the alarm will not ring"};
    QCOMPARE(fake.notified(), QStringList{rings} + told);
    QCOMPARE(fake.shown(), told);
}

// The real dialog, answered by the user's Cancel: it opened in the folder
// asked for, offering the filter in the toolkit's words.
void TestApp::fileDialogOpensInTheFolderGiven()
{
    QTemporaryDir folder;
    QString shownFolder;
    QStringList offered;
    // Looks until the dialog is up, then cancels it.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch.stop();
        shownFolder = dialog->directory().absolutePath();
        offered = dialog->nameFilters();
        dialog->reject();
    });
    watch.start(10);
    platform::SystemServices real;
    QCOMPARE(real.chooseFileToOpen(nullptr, "WAV Files|*.wav", folder.path()), std::nullopt);
    QCOMPARE(shownFolder, QDir(folder.path()).absolutePath());
    QCOMPARE(offered, QStringList{"WAV Files (*.wav)"});
}

// The dialog's history lasts the run: the second opening offers the folder
// of the first, and nothing is written to the user's settings folder (Qt
// keeps it in "QtProject.conf" there).
void TestApp::fileDialogRemembersWithoutASettingsFile()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QStringList history;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            history = dialog->history();
            dialog->reject();
        }
    });
    watch.start(10);
    platform::SystemServices real;
    QCOMPARE(real.chooseFileToOpen(nullptr, "WAV Files|*.wav", first.path()), std::nullopt);
    QCOMPARE(real.chooseFileToOpen(nullptr, "WAV Files|*.wav", second.path()), std::nullopt);
    QVERIFY2(history.contains(QDir(first.path()).absolutePath()), qPrintable(history.join('\n')));
    const QString settingsFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString kept = QSettings(QSettings::UserScope, "QtProject").fileName();
    QVERIFY2(!kept.startsWith(settingsFolder + '/'), qPrintable(kept));
}

// A desktop in another language names the folders in its own words, in the
// user-dirs file; a dialog opens in those, not in English names that do not
// exist there.
void TestApp::standardFoldersAsTheDesktopNamesThem()
{
#ifdef Q_OS_UNIX
    QTemporaryDir config;
    QFile dirs(config.filePath("user-dirs.dirs"));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n");
    dirs.close();
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    platform::SystemServices real;
    const QString pictures = real.standardFolder(platform::StandardFolder::Pictures);
    const QString music = real.standardFolder(platform::StandardFolder::Music);
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(real.standardFolder(platform::StandardFolder::Home), QDir::homePath());
    QCOMPARE(pictures, QDir::homePath() + "/Bilder");
    QCOMPARE(music, QDir::homePath() + "/Musik");
#else
    QSKIP("The user-dirs file is for Unix desktops");
#endif
}

// The first of the desktop's languages that the program speaks decides,
// for its own texts and Qt's alike; English before it keeps the texts as
// written, and so does a list of languages it does not speak.
void TestApp::languageFollowsTheDesktop_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("tab");     // the Alarm Clock page's tab
    QTest::addColumn<QString>("cancel");  // Qt's Cancel button
    QTest::addColumn<QString>("usage");   // --help's first line
    QTest::addColumn<QString>("options"); // and Qt's heading in it
    const QStringList german{"de-DE", "de-Latn-DE", "de"};
    const QStringList english{"Alarm Clock", "Cancel", "Usage: tavelin [options]", "Options:"};
    const QStringList spanish{"Despertador", "Cancelar", "Uso: tavelin [opciones]", "Opciones:"};
    auto row = [](const char* name, const QStringList& languages, const QStringList& texts) {
        QTest::newRow(name) << languages << texts[0] << texts[1] << texts[2] << texts[3];
    };
    row("German, as LANG=de_DE.UTF-8 gives it", german,
        {"Wecker", "Abbrechen", "Aufruf: tavelin [Optionen]", "Optionen:"});
    row("LANGUAGE=fr:de", {"fr", "fr-Latn-FR", "fr-FR", "de"},
        {"Réveil", "Annuler", "Utilisation\u00a0: tavelin [options]", "Options :"});
    row("Spanish of Mexico", {"es-MX", "es-Latn-MX", "es"}, spanish);
    row("Italian, then Spanish", {"it", "es"}, spanish);
    row("British English, then German", QStringList{"en-GB", "en-Latn-GB"} + german, english);
    row("only languages it does not speak", {"it", "pt-BR"}, english);
    row("none, as under C", {}, english);
}

void TestApp::languageFollowsTheDesktop()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, tab);
    QFETCH(QString, cancel);
    QFETCH(QString, usage);
    QFETCH(QString, options);
    InstallTranslations(app, languages);
    const QString shownTab = QCoreApplication::translate("MainWindow", "Alarm Clock");
    const QString shownCancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QString help = ParseCommandLine({"/usr/bin/tavelin", "--help"}).text;
    qDeleteAll(app.findChildren<QTranslator*>());
    QCOMPARE(shownTab, tab);
    QCOMPARE(shownCancel, cancel);
    QCOMPARE(help.section('\n', 0, 0), usage);
    QVERIFY2(help.contains('\n' + options + '\n'), qPrintable(help));
}

// As for every program that follows gettext, LANGUAGE counts for nothing
// under the C locale the tests and scripts run in.
void TestApp::cLocaleKeepsTheTextsAsWritten()
{
#ifdef Q_OS_UNIX
    const QByteArray saved = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", "de:fr");
    const QStringList languages = platform::SystemServices().userLanguages();
    if (saved.isNull())
        qunsetenv("LANGUAGE");
    else
        qputenv("LANGUAGE", saved);
    QCOMPARE(qgetenv("LC_ALL"), QByteArray("C.UTF-8"));
    QCOMPARE(languages, QStringList());
#else
    QSKIP("the messages locale is a Unix desktop's");
#endif
}

int main(int argc, char** argv)
{
    // The program's own application object, as main() makes it.
    Application app(argc, argv);
    TestApp test(app);
    return QTest::qExec(&test, argc, argv);
}

#include "test_app.moc"
