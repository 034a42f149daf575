#pragma once
// The command line, read before anything needs a display: --help and
// --version answer and end the run at once, from a text console too, and
// --tray starts the program hidden in the notification area, as an autostart
// entry does at login. The homework sync's options (--sync-setup, --sync-now,
// --sync-stop) and --export-ics do their work without a window and end.

#include <QString>
#include <QStringList>

#include <optional>

struct CommandLine {
    enum class Action {
        Run,
        ShowHelp,
        ShowVersion,
        Refuse, // an option or argument the program does not know
        // The homework sync and export, without any window.
        SyncSetup,
        SyncNow,
        SyncStop,
        ExportIcs,
    };
    Action action = Action::Run;
    bool startInTray = false;
    // SyncSetup: the server's address, the user, the task list chosen (by
    // name or address; empty: the first, or a new "Homework") and whether
    // the user accepted plain HTTP to another computer.
    QString server;
    QString user;
    QString taskList;
    bool allowPlainHttp = false;
    // SyncNow: take one side's loss of every task as deletions.
    bool acceptDeletions = false;
    // ExportIcs: the file to write.
    QString file;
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
