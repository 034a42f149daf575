#pragma once
// When the alarm clock rings, apart from any widget.
//
// An alarm rings on the second whose time of day reads as its TimeText. The
// program sleeps until the next moment anything can be due; when it looks
// at the clock again it decides, second by second (DecideTick), over every
// second since it last looked, so a late look rings as a look on each second
// would have.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

namespace core
{

// A snooze counts ticks from 1 and rings on reaching this count: 599 seconds,
// not ten minutes, as the program always has (test_alarmpage pins it).
constexpr int SnoozeRingsAt = 600;

// A late tick looks back at most this far, so waking from sleep does not
// replay the alarms of the night.
constexpr int MaxCatchUpSeconds = 60;

// A tick lands this long after its second begins, so the clock surely reads
// the new second.
constexpr int TickMarginMsecs = 2;

// The seconds (since the epoch) a tick at nowSecond compares with the alarms:
// each one after the previous tick's second up to nowSecond, oldest first.
// The first tick (previousSecond < 0) and a tick after the clock was set back
// answer for nowSecond alone; a second tick within the same second for none.
QList<qint64> SecondsToCompare(qint64 previousSecond, qint64 nowSecond);

// The days of the week an alarm rings on: bit (d - 1) for Qt's day of the
// week d, Monday 1 to Sunday 7.
using WeekDays = quint8;
constexpr WeekDays EveryDay = 0x7f;
constexpr WeekDays DayBit(int dayOfWeek)
{
    return WeekDays(1U << unsigned(dayOfWeek - 1));
}

struct AlarmSlot {
    QString time; // the alarm's TimeText
    bool armed = false;
    WeekDays days = EveryDay;
};

// A second of the clock as a tick compares it: its TimeText and the day of
// the week it falls on.
struct ClockSecond {
    QString text;
    int dayOfWeek = 1;
};

enum class Ring { Alarm1, Alarm2, SnoozeOver };

// Which alarm a sound or a snooze belongs to.
enum class Owner { None, Alarm1, Alarm2 };

struct SnoozeState {
    bool snoozing = false;
    int counter = 1; // ticks counted, from 1
    // The alarm that was ringing when Snooze was pressed: disarming it ends
    // the snooze, disarming the other alarm does not.
    Owner owner = Owner::None;
};

// One tick, given every second it answers for. An alarm is due on a second
// that reads as its time and falls on one of its days. Alarm 1 is not
// compared while snoozing and, when it rings, alarm 2 is not compared on
// that tick; every tick of a snooze counts, whatever the day. Returns each
// ring the tick makes, in order.
QList<Ring> DecideTick(const QList<ClockSecond>& seconds, const AlarmSlot& alarm1,
                       const AlarmSlot& alarm2, SnoozeState& snooze);

// What the alarm clock's sound is ringing for, and the snooze it can turn
// into.
class Ringing
{
public:
    const SnoozeState& snooze() const { return snoozeState; }
    SnoozeState& snooze() { return snoozeState; }

    // After a tick: the last ring is what sounds now.
    void rang(const QList<Ring>& rings, Owner snoozeOwnerBefore);
    // Snooze pressed: the countdown belongs to whatever was ringing.
    void snoozePressed();
    // The sound stopped, or was replaced by one that rings for no alarm.
    void silenced()
    {
        soundingFor = Owner::None;
        lastRing.reset();
    }
    // An alarm disarmed: the sound stops and that alarm's snooze ends.
    void disarmed(Owner alarm);

    // What the sound rings for now: the last ring, until it is stopped.
    std::optional<Ring> ring() const { return lastRing; }
    // The alarm whose Disable button stops the sound, if any.
    Owner owner() const { return soundingFor; }

private:
    SnoozeState snoozeState;
    Owner soundingFor = Owner::None;
    std::optional<Ring> lastRing;
};

// An armed alarm whose second fell in a gap the clock was not looked at
// through (a suspend, a stopped process, a clock set forward): longer than
// the catch-up, so it did not ring.
struct MissedAlarm {
    Owner alarm = Owner::None;
    qint64 second = 0; // the first second of the gap it would have rung on
};

// The first second after afterSecond whose local time of day is one of
// times on one of days, or nothing within the next weeks (a time skipped by
// every coming daylight-saving change, no times or no days at all).
std::optional<qint64> NextSecondAt(const QList<QTime>& times, qint64 afterSecond,
                                   WeekDays days = EveryDay);

// The alarm clock's schedule: the two alarms, the snooze, and the seconds of
// the clock already compared. It says when the program must next look at the
// clock, and what rings when it does.
class AlarmSchedule
{
public:
    explicit AlarmSchedule(const QDateTime& now);

    // Each change first catches up with anything already due, and returns
    // the rings that makes.

    // An alarm's time or armed state changed (index 0 or 1).
    QList<Ring> setAlarm(int index, const QTime& time, bool armed, const QDateTime& now);
    // The days an alarm rings on changed (index 0 or 1).
    QList<Ring> setDays(int index, WeekDays days, const QDateTime& now);
    // Snooze pressed; pressed again while one counts, it changes nothing.
    QList<Ring> snooze(const QDateTime& now);
    // Stop pressed while an alarm rings: this ring is silenced and its
    // snooze ends, but the alarm stays armed for its next day.
    QList<Ring> stop(const QDateTime& now);
    // The sound stopped, or a preview took its place.
    void silenced() { ringing.silenced(); }
    // What rings now, and whose it is.
    const Ringing& sounding() const { return ringing; }
    // The alarms the last looks missed, each once; empties the list.
    QList<MissedAlarm> takeMissed();
    // The wall clock was set (or its zone changed) at now.
    void clockChanged(const QDateTime& now);

    // The moment the program must next look at the clock, in milliseconds
    // since the epoch; nothing while no alarm is armed and no snooze counts.
    std::optional<qint64> nextDueMsecs() const;
    // The program looks at the clock at now and catches up with every second
    // since its last look: the rings that makes. A look before anything is
    // due decides nothing.
    QList<Ring> catchUp(const QDateTime& now);

    bool armed(int index) const { return alarms[size_t(index)].armed; }
    WeekDays days(int index) const { return alarms[size_t(index)].days; }
    // The next second alarm index rings after the last one compared, were it
    // armed, whatever the snooze.
    std::optional<qint64> nextRingOf(int index) const;
    // When the snooze rings, as ticks go once a second.
    std::optional<qint64> snoozeEndSecond() const;
    // The next second an armed alarm rings (nothing while snoozing for alarm
    // 1), and which alarm it is.
    std::optional<std::pair<qint64, Owner>> nextAlarm() const;

private:
    struct Alarm {
        QString text;
        QList<QTime> times;
        bool armed = false;
        WeekDays days = EveryDay;
    };
    void look(const QDateTime& now);
    AlarmSlot slot(int index) const;
    void noteMissed(qint64 firstCompared);

    std::array<Alarm, 2> alarms;
    Ringing ringing;
    // Every second up to this one has been compared with the alarms.
    qint64 comparedUpTo;
    QList<MissedAlarm> missed;
};

} // namespace core
