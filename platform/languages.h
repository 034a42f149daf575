#pragma once
// The languages the user reads the desktop in.

#include <QStringList>

namespace platform
{

// The user's languages as BCP 47 names ("fr", "de-DE"), most wanted first:
// on Linux the LANGUAGE list (fr:de) or the messages locale. None where the
// messages locale is C or POSIX: there, as for every program that follows
// gettext, LANGUAGE counts for nothing and texts stay as they are written.
QStringList UserLanguages();

} // namespace platform
