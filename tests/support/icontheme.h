#pragma once
// An icon theme of the test's own: "hicolor" in a temporary folder, where the
// program's icon can be installed as a plain square of one colour, so a test
// tells the installed icon from the painted one. The theme Qt used before
// comes back when it goes.

#include "appinfo.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

class PrivateIconTheme
{
public:
    PrivateIconTheme() : previousName(QIcon::themeName()), previousPaths(QIcon::themeSearchPaths())
    {
        QDir(folder.path()).mkpath(QStringLiteral("hicolor/32x32/apps"));
        QFile index(folder.filePath(QStringLiteral("hicolor/index.theme")));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=Hicolor\nDirectories=32x32/apps\n\n"
                        "[32x32/apps]\nSize=32\nType=Fixed\n");
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QIcon::setThemeSearchPaths({folder.path()});
    }
    ~PrivateIconTheme()
    {
        QIcon::setThemeName(previousName);
        QIcon::setThemeSearchPaths(previousPaths);
    }
    PrivateIconTheme(const PrivateIconTheme&) = delete;
    PrivateIconTheme& operator=(const PrivateIconTheme&) = delete;

    bool installAppIcon(const QColor& colour)
    {
        QImage square(32, 32, QImage::Format_ARGB32_Premultiplied);
        square.fill(colour);
        if (!square.save(
                folder.filePath(QStringLiteral("hicolor/32x32/apps/") + core::AppId + ".png")))
            return false;
        // Setting the paths again has Qt look afresh.
        QIcon::setThemeSearchPaths({folder.path()});
        return true;
    }

private:
    QTemporaryDir folder;
    QString previousName;
    QStringList previousPaths;
};
