#pragma once
// Starting the program at the user's login, hidden in the notification
// area: an XDG autostart entry in the user's own autostart folder
// (~/.config/autostart/), the Run key of the current user on Windows. The
// entry is the choice itself; nothing else records it.

#include <QString>

namespace platform
{

// Whether the program starts at login: an entry of its name is there.
bool StartsAtLogin();
// Adds the entry, starting executable (its full path) with --tray, or
// removes it; false when that could not be done, the entry left as it was.
bool SetStartsAtLogin(bool start, const QString& executable);

// The XDG entry's text for executable.
QString AutostartEntryText(const QString& executable);

} // namespace platform
