/*
 * Works out which seconds a tick covers, what rings and how long to wait, from its arguments
 * alone. The snooze count moves once per DecideTick call, however many seconds that call covers.
 */
#include "tick.h"

bool Snoozing = false;
int SnoozeCounter = 1;

void ResetSnooze()
{
    Snoozing = false;
    SnoozeCounter = 1;
}

QList<qint64> SecondsToCompare(qint64 previousSecond, qint64 nowSecond)
{
    if (previousSecond < 0 || nowSecond < previousSecond)
        return {nowSecond};
    // From 100 to 103 this starts at 101; from 100 to 500 it starts at 441, which leaves 60
    // seconds. Equal seconds start past the end, so the list stays empty.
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
                       const AlarmSlot& alarm2, bool& snoozing, int& snoozeCounter)
{
    QList<Ring> rings;
    // Snoozing fails only this first test, so alarm 2 can still ring during a snooze.
    if (!snoozing && alarm1.armed && clockTexts.contains(alarm1.time))
        rings.append(Ring::Alarm1);
    else if (alarm2.armed && clockTexts.contains(alarm2.time))
        rings.append(Ring::Alarm2);
    if (snoozing)
        ++snoozeCounter;
    if (snoozing && snoozeCounter == SnoozeRingsAt) {
        snoozing = false;
        snoozeCounter = 1;
        rings.append(Ring::SnoozeOver);
    }
    return rings;
}
