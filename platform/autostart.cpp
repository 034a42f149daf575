#include "autostart.h"

#include "appinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace platform
{

namespace
{
#ifdef Q_OS_WIN
const QString RunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString RunName = QStringLiteral("Tavelin");
#else
// The name the installed entry is copied to by hand, so such a copy shows
// as the choice made and is removed when the user unchecks it.
QString EntryPath()
{
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty())
        return QString();
    return config + QStringLiteral("/autostart/") + core::AppId + QStringLiteral(".desktop");
}

// An argument of an Exec line: quoted, with the characters the desktop
// entry format reserves inside quotes escaped, then the escapes of a
// string value doubled.
QString ExecArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    // A percent sign would be read as a field code.
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
#endif
} // namespace

QString AutostartEntryText(const QString& executable)
{
#ifdef Q_OS_WIN
    return QLatin1Char('"') + QDir::toNativeSeparators(executable) + QStringLiteral("\" --tray");
#else
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tavelin\n"
                          "Comment=Start Tavelin hidden in the notification area at login, so "
                          "that its alarms ring\n"
                          "Exec=%1 --tray\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(ExecArgument(executable), core::AppId);
#endif
}

bool StartsAtLogin()
{
#ifdef Q_OS_WIN
    return QSettings(RunKey, QSettings::NativeFormat).contains(RunName);
#else
    const QString path = EntryPath();
    return !path.isEmpty() && QFileInfo::exists(path);
#endif
}

bool SetStartsAtLogin(bool start, const QString& executable)
{
#ifdef Q_OS_WIN
    QSettings run(RunKey, QSettings::NativeFormat);
    if (start)
        run.setValue(RunName, AutostartEntryText(executable));
    else
        run.remove(RunName);
    run.sync();
    return run.status() == QSettings::NoError;
#else
    const QString path = EntryPath();
    if (path.isEmpty())
        return false;
    if (!start)
        return !QFileInfo::exists(path) || QFile::remove(path);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(AutostartEntryText(executable).toUtf8());
    return file.commit();
#endif
}

} // namespace platform
