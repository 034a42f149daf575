#pragma once
// What the program says about itself to the desktop and on its command line,
// fixed when it is built.

#include <QString>

namespace core
{

// The reverse-DNS name the desktop knows the program by: its menu entry, its
// icon, its AppStream data and its per-user data folder all carry it.
extern const QString AppId;
extern const QString Version;
// The licence as an SPDX expression, and in the user's words.
extern const QString LicenceId;
QString LicenceName();

} // namespace core
