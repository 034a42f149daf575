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
const char* const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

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
    parser.addOptions({help, version, tray});
    for (const char* name : QtOptionsWithValue)
        parser.addOption(Hidden({QString::fromLatin1(name), QString(), QStringLiteral("value")}));
    for (const char* name : QtFlags)
        parser.addOption(Hidden({QString::fromLatin1(name), QString()}));

    CommandLine command;
    if (!parser.parse(arguments)) {
        command.action = CommandLine::Action::Refuse;
        command.text = parser.errorText();
    } else if (!parser.positionalArguments().isEmpty()) {
        command.action = CommandLine::Action::Refuse;
        command.text = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                           .arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(help)) {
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
        command.startInTray = parser.isSet(tray);
    }
    if (command.action == CommandLine::Action::Refuse) {
        //: %1 says what is wrong; "tavelin" is the command and stays as it is.
        command.text = QCoreApplication::translate(
                           "CommandLine", "tavelin: %1\nTry 'tavelin --help' for the options.\n")
                           .arg(command.text);
        command.exitCode = 2;
    }
    return command;
}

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
