/*
 * Defines the texts that identify the program: the id and version come from macros the build must
 * set, while the licence's name is translated at each call.
 */
#include "appinfo.h"

#include <QCoreApplication>

#if !defined(TAVELIN_APP_ID) || !defined(TAVELIN_VERSION)
#error "TAVELIN_APP_ID and TAVELIN_VERSION are set by the build"
#endif

namespace core
{

const QString AppId = QStringLiteral(TAVELIN_APP_ID);
const QString Version = QStringLiteral(TAVELIN_VERSION);
const QString LicenceId = QStringLiteral("GPL-3.0-or-later");

QString LicenceName()
{
    return QCoreApplication::translate(
        "AppInfo", "GNU General Public License, version 3 or (at your option) any later version");
}

} // namespace core
