/*
 * Converts the alarm times and the sound's path to and from the lines of their files. Reading is
 * lenient: each time line goes through ParseAlarmTime, and one that fails keeps the time passed
 * in. An empty path survives reading and is replaced only in SoundToPlay.
 */
#include "alarmfiles.h"

#include "datafolder.h"
#include "regional.h"

#include <QLocale>

namespace core
{

QString AlarmTimesText(const QTime& alarm1, const QTime& alarm2)
{
    return TimeText(alarm1) + QLatin1Char('\n') + TimeText(alarm2);
}

const QTime AlarmPickerStart(12, 9, 22);

std::array<QTime, 2> AlarmTimesFromLines(const QStringList& lines, std::array<QTime, 2> shown)
{
    for (size_t i = 0; i < shown.size() && qsizetype(i) < lines.size(); ++i)
        if (const std::optional<QTime> time = ParseAlarmTime(lines[qsizetype(i)]))
            shown[i] = *time;
    return shown;
}

std::optional<QTime> ParseAlarmTime(const QString& line)
{
    if (std::optional<QTime> time = ParseTimeText(line))
        return time;
    // The C locale reads AM and PM in English whatever the user's locale: "9:05 PM" fails "H:mm"
    // and matches "h:mm AP" as 21:05.
    const QLocale c = QLocale::c();
    for (const char* format : {"H:mm:ss", "h:mm:ss AP", "H:mm", "h:mm AP"}) {
        const QTime time = c.toTime(line.trimmed(), QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

QString SoundPathFromLines(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.last();
}

QString SoundToPlay(const QString& chosenPath, const DataFolder& folder)
{
    return chosenPath.isEmpty() ? folder.path(DataFile::DefaultSound) : chosenPath;
}

} // namespace core
