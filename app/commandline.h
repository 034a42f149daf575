#pragma once
// The command line, read before anything needs a display: --help and
// --version answer and end the run at once, from a text console too, and
// --tray starts the program hidden in the notification area, as an autostart
// entry does at login.

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLine {
    enum class Action {
        Run,
        ShowHelp,
        ShowVersion,
        Refuse, // an option or argument the program does not know
    };
    Action action = Action::Run;
    bool startInTray = false;
    // ShowHelp: the help; Refuse: what is wrong, for the error stream.
    QString text;
    // How the process ends when the action is not Run.
    int exitCode = 0;
};

// arguments[0] is the program's own name. Qt's own options (-platform,
// -session, -style...) are let through for QApplication to take.
CommandLine ParseCommandLine(const QStringList& arguments);

// The answer to --version, naming the data folder in use (or why there is
// none) and saying whether the computer can be woken from sleep for an
// alarm (noWaking: why not).
QString VersionText(const QString& dataFolder, const std::optional<QString>& noWaking);
