/*
 * Formats the two alarm times as the text that is saved, and reads one saved line back by trying
 * the platform's own format before four fixed ones.
 */
#include "alarmfiles.h"

#include "platform/regional.h"

#include <QLocale>

const QString AlarmTimesFile = QStringLiteral("alarm.dat");
const QString AlarmSoundFile = QStringLiteral("alarmfile.dat");

QString AlarmTimesText(const QTime& alarm1, const QTime& alarm2)
{
    return platform::TimeText(alarm1) + QLatin1Char('\n') + platform::TimeText(alarm2);
}

std::optional<QTime> ParseAlarmTime(const QString& line)
{
    if (std::optional<QTime> time = platform::ParseTimeText(line))
        return time;
    const QLocale c = QLocale::c();
    // A format must match the whole line: "7:05:00 PM" fails H:mm:ss, and the second format reads
    // it as 19:05:00.
    for (const char* format : {"H:mm:ss", "h:mm:ss AP", "H:mm", "h:mm AP"}) {
        const QTime time = c.toTime(line.trimmed(), QString::fromLatin1(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}
