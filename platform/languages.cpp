#include "languages.h"

#include <QLocale>
#include <QtGlobal>

namespace platform
{

QStringList UserLanguages()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // The messages locale is the first of LC_ALL, LC_MESSAGES and LANG that
    // is set; Qt reads LANGUAGE even under C, gettext does not.
    QByteArray messages = qgetenv("LC_ALL");
    if (messages.isEmpty())
        messages = qgetenv("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qgetenv("LANG");
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return {};
#endif
    return QLocale::system().uiLanguages();
}

} // namespace platform
