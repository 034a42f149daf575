// "alarm.dat": any line either gives a time or leaves the alarm as it was,
// and the times written back read as the same times at the next start.

#include "alarmfiles.h"
#include "require.h"
#include "textfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QByteArray> lines = core::LinesFromDiskBytes(bytes);
    QTime alarms[2] = {QTime(7, 0), QTime(8, 0)};
    for (int i = 0; i < 2 && i < lines.size(); ++i)
        if (const std::optional<QTime> time =
                core::ParseAlarmTime(QString::fromLocal8Bit(lines[i]))) {
            REQUIRE(time->isValid());
            alarms[i] = *time;
        }
    const QList<QByteArray> saved = core::LinesFromDiskBytes(
        core::ToDiskBytes(core::ToDiskText(core::AlarmTimesText(alarms[0], alarms[1]))));
    REQUIRE(saved.size() == 2);
    for (int i = 0; i < 2; ++i) {
        const std::optional<QTime> again = core::ParseAlarmTime(QString::fromLocal8Bit(saved[i]));
        REQUIRE(again && again->hour() == alarms[i].hour() &&
                again->minute() == alarms[i].minute() && again->second() == alarms[i].second());
    }
    return 0;
}
