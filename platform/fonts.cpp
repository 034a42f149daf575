#include "fonts.h"

#include "systemservices.h"

#include <QFile>
#include <QFontDatabase>

#ifdef TAVELIN_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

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

FontConfigurationPreload::FontConfigurationPreload()
{
#ifdef TAVELIN_WITH_FONTCONFIG
    // fontconfig loads its configuration once per process and safely from
    // any thread; Qt's font database then finds it loaded.
    reading = std::thread([] { FcInit(); });
#endif
}

FontConfigurationPreload::~FontConfigurationPreload()
{
    wait();
}

void FontConfigurationPreload::wait()
{
    if (reading.joinable())
        reading.join();
}

} // namespace platform
