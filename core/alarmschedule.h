#pragma once
// When the alarm clock rings, apart from any widget: which seconds of the
// clock a tick answers for, whether an alarm or the end of a snooze rings,
// and when the next tick is due.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace core
{

// A snooze counts ticks from 1 and rings on reaching this count: 599 ticks.
constexpr int SnoozeRingsAt = 600;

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

struct SnoozeState {
    bool snoozing = false;
    int counter = 1; // ticks counted, from 1
};

// One tick, given the TimeText of every second it answers for. Alarm 1 is
// not compared while snoozing and, when it rings, alarm 2 is not compared on
// that tick; every tick of a snooze counts. Returns each ring the tick makes,
// in order.
QList<Ring> DecideTick(const QStringList& clockTexts, const AlarmSlot& alarm1,
                       const AlarmSlot& alarm2, SnoozeState& snooze);

// The alarm clock's running state: the snooze and the second of the last
// tick, so that each second of the clock is compared exactly once.
class AlarmSchedule
{
public:
    // Starts a snooze; pressed again while one counts, it changes nothing.
    void snooze() { state.snoozing = true; }
    bool snoozing() const { return state.snoozing; }

    // The rings of a tick that finds the clock at now. A tick early in the
    // second it already answered for decides nothing.
    QList<Ring> tick(const QDateTime& now, const AlarmSlot& alarm1, const AlarmSlot& alarm2);

private:
    SnoozeState state;
    qint64 lastTickSecond = -1;
};

} // namespace core
