#include "alarmschedule.h"

#include "regional.h"

namespace core
{

QList<qint64> SecondsToCompare(qint64 previousSecond, qint64 nowSecond)
{
    if (previousSecond < 0 || nowSecond < previousSecond)
        return {nowSecond};
    const qint64 first = std::max(previousSecond + 1, nowSecond - MaxCatchUpSeconds + 1);
    QList<qint64> seconds;
    for (qint64 s = first; s <= nowSecond; ++s)
        seconds.append(s);
    return seconds;
}

int MsecsToNextTick(int msecIntoSecond)
{
    // A little past the boundary, so the clock surely reads the new second.
    constexpr int Margin = 2;
    return 1000 - msecIntoSecond + Margin;
}

QList<Ring> DecideTick(const QStringList& clockTexts, const AlarmSlot& alarm1,
                       const AlarmSlot& alarm2, SnoozeState& snooze)
{
    QList<Ring> rings;
    if (!snooze.snoozing && alarm1.armed && clockTexts.contains(alarm1.time))
        rings.append(Ring::Alarm1);
    else if (alarm2.armed && clockTexts.contains(alarm2.time))
        rings.append(Ring::Alarm2);
    if (snooze.snoozing)
        ++snooze.counter;
    if (snooze.snoozing && snooze.counter == SnoozeRingsAt) {
        snooze = SnoozeState();
        rings.append(Ring::SnoozeOver);
    }
    return rings;
}

QList<Ring> AlarmSchedule::tick(const QDateTime& now, const AlarmSlot& alarm1,
                                const AlarmSlot& alarm2)
{
    // Every second since the previous tick is compared, so a tick delayed by
    // a busy machine still rings for the second it jumped over.
    const qint64 nowSecond = now.toSecsSinceEpoch();
    QStringList clockTexts;
    for (qint64 second : SecondsToCompare(lastTickSecond, nowSecond))
        clockTexts.append(TimeText(QDateTime::fromSecsSinceEpoch(second).time()));
    lastTickSecond = nowSecond;
    // A tick that came early, before the clock reached a new second, must
    // neither ring twice nor shorten a snooze.
    if (clockTexts.isEmpty())
        return {};
    return DecideTick(clockTexts, alarm1, alarm2, state);
}

} // namespace core
