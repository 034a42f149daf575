#pragma once
// The homework sync and the iCalendar export from the command line, for
// scripts and for a computer without a desktop: no window, every message on
// the standard streams, the outcome in the exit status.

#include "commandline.h"

namespace platform
{
class SystemServices;
}

// How a run of --sync-setup, --sync-now, --sync-stop or --export-ics ends.
namespace SyncExit
{
enum {
    Done = 0,
    Failed = 1,     // the server not reached, a file not read or written
    Usage = 2,      // as for a wrong option; also plain HTTP not accepted
    FolderBusy = 3, // Tavelin runs with the data folder: nothing was done
    Refused = 4,    // the server refused the user name or password
    Stopped = 5,    // one side lost all its tasks: nothing was changed
    NotSetUp = 6,   // --sync-now without --sync-setup first
};
}

// Runs the command's action (SyncSetup, SyncNow, SyncStop or ExportIcs) in
// the data folder and returns the exit status. Needs a core application.
int RunSyncCommand(const CommandLine& command, platform::SystemServices& services);
