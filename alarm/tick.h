#pragma once
// What one tick of the alarm clock decides, apart from any widget: which
// seconds of the clock it answers for, whether an alarm or the end of a snooze
// rings, and when the next tick is due.

#include <QList>
#include <QString>
#include <QStringList>

// Process-wide snooze state: whether a snooze is counting down, and its
// count of ticks, which starts at 1 and rings on reaching SnoozeRingsAt.
extern bool Snoozing;
extern int SnoozeCounter;
constexpr int SnoozeRingsAt = 600;
// Back to the start state (not snoozing, counter 1).
void ResetSnooze();

// A late tick looks back at most this far, so waking from sleep does not
// replay the alarms of the night.
constexpr int MaxCatchUpSeconds = 60;

// The seconds (since the epoch) a tick at nowSecond compares with the alarms:
// each one after the previous tick's second up to nowSecond, oldest first.
// The first tick (previousSecond < 0) and a tick after the clock was set back
// answer for nowSecond alone; a second tick within the same second for none.
QList<qint64> SecondsToCompare(qint64 previousSecond, qint64 nowSecond);

// Milliseconds from a moment msecIntoSecond into its second until just after
// the next second begins.
int MsecsToNextTick(int msecIntoSecond);

struct AlarmSlot {
    QString time; // the alarm's TimeText
    bool armed = false;
};

enum class Ring { Alarm1, Alarm2, SnoozeOver };

// One tick, given the TimeText of every second it answers for. Alarm 1 is
// not compared while snoozing and, when it rings, alarm 2 is not compared on
// that tick; every tick of a snooze counts. Returns each PlayAlarmSound the
// tick makes, in order.
QList<Ring> DecideTick(const QStringList& clockTexts, const AlarmSlot& alarm1,
                       const AlarmSlot& alarm2, bool& snoozing, int& snoozeCounter);
