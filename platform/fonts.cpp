#include "fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace platform
{

QList<int> RegisterDesignFont()
{
    QList<int> ids;
#ifndef Q_OS_WIN
    // Wine ships Tahoma look-alikes with matching metrics but does not
    // register them with fontconfig; the layout's fixed sizes assume them.
    static const char* const files[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                        "/usr/share/wine/fonts/tahomabd.ttf"};
    for (const char* file : files) {
        const QString path = QString::fromLatin1(file);
        if (QFile::exists(path))
            ids.append(QFontDatabase::addApplicationFont(path));
    }
#endif
    return ids;
}

} // namespace platform
