/*
 * Turns the argument list into one CommandLine value saying what the run is to do, with the text
 * to print for help and refusals. ParseCommandLine declares the program's options and Qt's, then
 * takes the first case that fits: a parse error, a stray argument, --help, --version, and last the
 * work options, which ReadWork sorts out. Nothing is printed and the process is not ended here;
 * main acts on the answer. The result hangs only on the arguments and the translations installed,
 * so main can ask twice, the second time for texts in the user's language.
 */
#include "commandline.h"

#include "appinfo.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

namespace
{
// Taken by QGuiApplication and QApplication; a session manager restarts the
// program with -session, and a user may well pass -platform or -style.
const char* const QtOptionsWithValue[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "name",          "style",
    "stylesheet",      "qmljsdebugger"};
// The table a name stands in decides whether it takes a value. Were "platform" listed here, the
// xcb of "-platform xcb" would be left over as a positional argument and the run refused.
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The work an option asks for without a window: one at most, and the
// options that go with one only beside it.
void ReadWork(const QCommandLineParser& parser, CommandLine& command,
              const QList<std::pair<QCommandLineOption, CommandLine::Action>>& works,
              const QList<std::pair<QCommandLineOption, CommandLine::Action>>& companions)
{
    // command comes in as Run, so another action here means that an earlier option of the list is
    // set too. With --sync-now --export-ics the pass for --sync-now sets SyncNow, and the one for
    // --export-ics turns it into Refuse.
    for (const auto& [option, action] : works) {
        if (!parser.isSet(option))
            continue;
        // Returning at once keeps this message: Refuse matches no companion's action, so with a
        // companion set the loop below would write its own text over it.
        if (command.action != CommandLine::Action::Run) {
            command.action = CommandLine::Action::Refuse;
            command.text = QCoreApplication::translate(
                "CommandLine",
                "Give only one of --sync-setup, --sync-now, --sync-stop and --export-ics.");
            return;
        }
        command.action = action;
    }
    // A companion is refused beside any action but its own, Run included: --user NAME alone gives
    // "--user goes only with --sync-setup.", and so does --sync-now --user NAME. Only the first
    // misfit is told.
    for (const auto& [option, action] : companions) {
        if (parser.isSet(option) && command.action != action) {
            // The text knows two partners, --sync-setup and, for anything else, --sync-now; a
            // companion of another action would need a branch of its own.
            command.action = CommandLine::Action::Refuse;
            //: %1 is an option such as --user, %2 the one it goes with.
            command.text =
                QCoreApplication::translate("CommandLine", "--%1 goes only with %2.")
                    .arg(option.names().constFirst(), action == CommandLine::Action::SyncSetup
                                                          ? QStringLiteral("--sync-setup")
                                                          : QStringLiteral("--sync-now"));
            return;
        }
    }
}

// Hidden options are parsed like the others and only left out of --help. Qt's must be declared, or
// the parser would report them as unknown.
QCommandLineOption Hidden(QCommandLineOption option)
{
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Tavelin: a student's organiser with a record, a time table, "
                       "notes, homework and an alarm clock."));
    // Qt's own options come with one dash (-platform xcb), and so may ours.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Show this help and end."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine",
                                    "Show the version, the licence and the data folder, and end."));
    const QCommandLineOption tray(
        QStringLiteral("tray"),
        QCoreApplication::translate("CommandLine",
                                    "Start hidden in the notification area (minimised where there "
                                    "is none), as at login. Alarms ring only while Tavelin runs."));
    // The last constructor argument, the value's name, is what makes the parser expect a value: a
    // bare --sync-setup at the end of the line is a parse error, while --tray, declared without
    // one, takes none.
    const QCommandLineOption syncSetup(
        QStringLiteral("sync-setup"),
        QCoreApplication::translate(
            "CommandLine", "Set up the homework sync with the CalDAV server at <url>, as --user, "
                           "the password read from standard input; lists the task lists found "
                           "and picks one, or makes one named \"Homework\"."),
        QStringLiteral("url"));
    const QCommandLineOption user(
        QStringLiteral("user"),
        QCoreApplication::translate("CommandLine",
                                    "The user name on the server, for --sync-setup."),
        QStringLiteral("name"));
    const QCommandLineOption taskList(
        QStringLiteral("sync-list"),
        QCoreApplication::translate("CommandLine",
                                    "With --sync-setup: the task list to sync with, by name or "
                                    "address; made when there is none of that name."),
        QStringLiteral("name"));
    const QCommandLineOption plainHttp(
        QStringLiteral("allow-plain-http"),
        QCoreApplication::translate(
            "CommandLine", "With --sync-setup: accept an http:// address of another computer, "
                           "although anyone on the network could read and change the password "
                           "and the homework sent."));
    const QCommandLineOption syncNow(
        QStringLiteral("sync-now"),
        QCoreApplication::translate(
            "CommandLine", "Sync the homework list with the server and end; the password comes "
                           "from the desktop's secret store, else from standard input."));
    const QCommandLineOption acceptDeletions(
        QStringLiteral("accept-deletions"),
        QCoreApplication::translate("CommandLine",
                                    "With --sync-now: where one side lost all its tasks, take "
                                    "that as deletions on the other."));
    const QCommandLineOption syncStop(
        QStringLiteral("sync-stop"),
        QCoreApplication::translate("CommandLine",
                                    "Stop syncing homework: forget the server and the password."));
    const QCommandLineOption exportIcs(
        QStringLiteral("export-ics"),
        QCoreApplication::translate("CommandLine",
                                    "Write the homework list to <file> as iCalendar tasks (.ics)."),
        QStringLiteral("file"));
    // The options stay in locals because isSet and value are asked with them further down. They
    // are added before Qt's, and the parser turns down a name already taken, so in a clash the
    // program's own option would stay.
    parser.addOptions({help, version, tray, syncSetup, user, taskList, plainHttp, syncNow,
                       acceptDeletions, syncStop, exportIcs});
    for (const char* name : QtOptionsWithValue)
        parser.addOption(Hidden({QString::fromLatin1(name), QString(), QStringLiteral("value")}));
    for (const char* name : QtFlags)
        parser.addOption(Hidden({QString::fromLatin1(name), QString()}));

    CommandLine command;
    // parse only reports a mistake, where process would print it and end the run itself. Mistakes
    // come first, so --help beside an unknown option is refused, not answered.
    if (!parser.parse(arguments)) {
        command.action = CommandLine::Action::Refuse;
        command.text = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        command.action = CommandLine::Action::Refuse;
        command.text = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(help)) {
        // Help goes before --version and the work options: --help --sync-now --sync-stop shows the
        // help, and ReadWork never sees the clash. Of Qt's text everything from the first line
        // feed on is kept, so only its usage line is swapped.
        command.action = CommandLine::Action::ShowHelp;
        // Qt names the program by its path, or by a placeholder before any
        // application object exists; the command is "tavelin".
        const QString text = parser.helpText();
        //: The first line of --help; "tavelin" is the command and stays as it is.
        command.text = QCoreApplication::translate("CommandLine", "Usage: tavelin [options]") +
                       text.mid(text.indexOf('\n'));
    } else if (parser.isSet(version)) {
        command.action = CommandLine::Action::ShowVersion;
    } else {
        // A new work option goes in the first list, its companions in the second, each with the
        // action it belongs to. ReadWork's messages name the work options by hand and have to be
        // kept in step.
        ReadWork(parser, command,
                 {{syncSetup, CommandLine::Action::SyncSetup},
                  {syncNow, CommandLine::Action::SyncNow},
                  {syncStop, CommandLine::Action::SyncStop},
                  {exportIcs, CommandLine::Action::ExportIcs}},
                 {{user, CommandLine::Action::SyncSetup},
                  {taskList, CommandLine::Action::SyncSetup},
                  {plainHttp, CommandLine::Action::SyncSetup},
                  {acceptDeletions, CommandLine::Action::SyncNow}});
        if (command.action == CommandLine::Action::SyncSetup) {
            command.server = parser.value(syncSetup);
            command.user = parser.value(user);
            command.taskList = parser.value(taskList);
            command.allowPlainHttp = parser.isSet(plainHttp);
            // --user left out and --user with an empty value both read as an empty string, and
            // both are refused.
            if (command.user.isEmpty()) {
                command.action = CommandLine::Action::Refuse;
                command.text =
                    QCoreApplication::translate("CommandLine", "--sync-setup needs --user NAME.");
            }
        }
        // value gives an empty string for an option that is not set, so these can be read whatever
        // the action. They are filled in after a refusal too, where main looks only at the text
        // and the exit code.
        command.acceptDeletions = parser.isSet(acceptDeletions);
        command.file = parser.value(exportIcs);
        command.startInTray = parser.isSet(tray);
    }
    // The refusals from above, ReadWork's included, meet here: each sets only its bare reason, and
    // the frame around it and the exit code are added once.
    if (command.action == CommandLine::Action::Refuse) {
        //: %1 says what is wrong; "tavelin" is the command and stays as it is.
        command.text = QCoreApplication::translate(
                           "CommandLine", "tavelin: %1\nTry 'tavelin --help' for the options.\n")
                           .arg(command.text);
        command.exitCode = 2;
    }
    return command;
}

// One call of arg fills the four marks in a single pass, so a "%1" inside a value, such as the
// data folder's name, is printed as it is. The waking line is a text with its own %1, joined on
// afterwards.
QString VersionText(const QString& dataFolder, const std::optional<QString>& noWaking)
{
    const QString waking =
        noWaking ? QCoreApplication::translate("CommandLine", "not available (%1)").arg(*noWaking)
                 : QCoreApplication::translate("CommandLine", "available");
    //: %1 is the version, %2 the licence's SPDX name (kept as it is), %3 the
    //: licence in words, %4 the data folder.
    return QCoreApplication::translate(
               "CommandLine",
               "Tavelin %1\n"
               "Licence: %2 (%3).\n"
               "This is free software: you are free to change and share it. There is "
               "NO WARRANTY, to the extent permitted by law.\n"
               "Data folder: %4\n")
               .arg(core::Version, core::LicenceId, core::LicenceName(), dataFolder) +
           QCoreApplication::translate("CommandLine", "Waking from sleep: %1\n").arg(waking);
}
