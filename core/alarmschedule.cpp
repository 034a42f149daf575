#include "alarmschedule.h"

#include "regional.h"

#include <algorithm>
#include <utility>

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

static bool Due(const AlarmSlot& alarm, const QList<ClockSecond>& seconds)
{
    return alarm.armed && std::any_of(seconds.begin(), seconds.end(), [&](const ClockSecond& s) {
               return (alarm.days & DayBit(s.dayOfWeek)) && s.text == alarm.time;
           });
}

QList<Ring> DecideTick(const QList<ClockSecond>& seconds, const AlarmSlot& alarm1,
                       const AlarmSlot& alarm2, SnoozeState& snooze)
{
    QList<Ring> rings;
    if (!snooze.snoozing && Due(alarm1, seconds))
        rings.append(Ring::Alarm1);
    else if (Due(alarm2, seconds))
        rings.append(Ring::Alarm2);
    if (snooze.snoozing)
        ++snooze.counter;
    if (snooze.snoozing && snooze.counter == SnoozeRingsAt) {
        snooze = SnoozeState();
        rings.append(Ring::SnoozeOver);
    }
    return rings;
}

void Ringing::rang(const QList<Ring>& rings, Owner snoozeOwnerBefore)
{
    if (!rings.isEmpty())
        lastRing = rings.last();
    for (Ring ring : rings) {
        switch (ring) {
        case Ring::Alarm1:
            soundingFor = Owner::Alarm1;
            break;
        case Ring::Alarm2:
            soundingFor = Owner::Alarm2;
            break;
        case Ring::SnoozeOver:
            // The snoozed alarm rings again, and can be snoozed again.
            soundingFor = snoozeOwnerBefore;
            break;
        }
    }
}

void Ringing::snoozePressed()
{
    if (!snoozeState.snoozing) {
        snoozeState.snoozing = true;
        snoozeState.owner = soundingFor;
    }
    silenced();
}

void Ringing::disarmed(Owner alarm)
{
    if (snoozeState.snoozing && snoozeState.owner == alarm)
        snoozeState = SnoozeState();
    silenced();
}

// The times of day whose TimeText reads as text: one, as a rule, but more
// where the user's format leaves out the seconds or the AM/PM marker.
static QList<QTime> TimesOfDayShownAs(const QString& text)
{
    const std::optional<QTime> parsed = ParseTimeText(text);
    if (parsed && TimeText(*parsed) == text) {
        // As a rule the format shows the seconds and tells morning from
        // afternoon, so one time of day reads as the text.
        const QString format = LongTimeFormat();
        const bool twentyFourHours = FormatHasField(format, QLatin1Char('H'));
        const bool marksHalfDay =
            FormatHasField(format, QLatin1Char('A')) || FormatHasField(format, QLatin1Char('a'));
        if (FormatHasField(format, QLatin1Char('s')) && (twentyFourHours || marksHalfDay))
            return {*parsed};
    }
    QList<QTime> times;
    for (int second = 0; second < 24 * 60 * 60; ++second) {
        const QTime time = QTime(0, 0).addSecs(second);
        if (TimeText(time) == text)
            times.append(time);
    }
    return times;
}

std::optional<qint64> NextSecondAt(const QList<QTime>& times, qint64 afterSecond, WeekDays days)
{
    // A local time can be skipped or repeated by a daylight-saving change;
    // every second that reads as the time on that day is tried, in the
    // widths such changes come in.
    constexpr qint64 Shifts[] = {0, -1800, 1800, -3600, 3600, -7200, 7200};
    std::optional<qint64> next;
    const QDate first = QDateTime::fromSecsSinceEpoch(afterSecond).date().addDays(-1);
    // A week and the days either side of it reach every day of the week.
    for (int day = 0; day < 10; ++day) {
        const QDate date = first.addDays(day);
        if (!(days & DayBit(date.dayOfWeek())))
            continue;
        for (const QTime& time : times) {
            const qint64 guess = QDateTime(date, time).toSecsSinceEpoch();
            for (qint64 shift : Shifts) {
                const qint64 second = guess + shift;
                if (second <= afterSecond || (next && second >= *next))
                    continue;
                const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
                if (local.date() == date && local.time() == time)
                    next = second;
            }
        }
        if (next)
            return next;
    }
    return next;
}

namespace
{
// The last second the clock has been compared for by a look at now: a look
// lands just after its second begins.
qint64 LookedAt(const QDateTime& now)
{
    const qint64 second = now.toSecsSinceEpoch();
    return now.time().msec() >= TickMarginMsecs ? second : second - 1;
}
} // namespace

AlarmSchedule::AlarmSchedule(const QDateTime& now) : comparedUpTo(LookedAt(now)) {}

AlarmSlot AlarmSchedule::slot(int index) const
{
    const Alarm& alarm = alarms[size_t(index)];
    return {alarm.text, alarm.armed, alarm.days};
}

QList<Ring> AlarmSchedule::setAlarm(int index, const QTime& time, bool armed, const QDateTime& now)
{
    QList<Ring> rings = catchUp(now);
    Alarm& alarm = alarms[size_t(index)];
    const QString text = TimeText(time);
    if (text != alarm.text) {
        alarm.text = text;
        alarm.times = TimesOfDayShownAs(text);
    }
    if (alarm.armed && !armed)
        ringing.disarmed(index == 0 ? Owner::Alarm1 : Owner::Alarm2);
    alarm.armed = armed;
    look(now);
    return rings;
}

QList<Ring> AlarmSchedule::setDays(int index, WeekDays days, const QDateTime& now)
{
    QList<Ring> rings = catchUp(now);
    alarms[size_t(index)].days = days;
    look(now);
    return rings;
}

QList<Ring> AlarmSchedule::stop(const QDateTime& now)
{
    QList<Ring> rings = catchUp(now);
    // What stopping a ring does to the snooze is what disarming does; only
    // the alarm stays armed.
    ringing.disarmed(ringing.owner());
    look(now);
    return rings;
}

QList<Ring> AlarmSchedule::snooze(const QDateTime& now)
{
    QList<Ring> rings = catchUp(now);
    ringing.snoozePressed();
    look(now);
    return rings;
}

void AlarmSchedule::look(const QDateTime& now)
{
    // A change from now on applies to the seconds not yet compared: those
    // already passed were decided with what was set then.
    comparedUpTo = std::max(comparedUpTo, LookedAt(now));
}

void AlarmSchedule::clockChanged(const QDateTime& now)
{
    // Set back, the clock is compared again from where it now stands, so an
    // alarm of the hour lived twice rings twice; set forward, the seconds
    // jumped over are caught up as a late look catches up.
    const qint64 second = now.toSecsSinceEpoch();
    if (second < comparedUpTo)
        comparedUpTo = second - 1;
}

std::optional<qint64> AlarmSchedule::nextDueMsecs() const
{
    // A snooze counts the ticks of the clock, one each second.
    if (ringing.snooze().snoozing)
        return (comparedUpTo + 1) * 1000 + TickMarginMsecs;
    if (const auto next = nextAlarm())
        return next->first * 1000 + TickMarginMsecs;
    return std::nullopt;
}

QList<Ring> AlarmSchedule::catchUp(const QDateTime& now)
{
    const std::optional<qint64> due = nextDueMsecs();
    if (!due || now.toMSecsSinceEpoch() < *due)
        return {};
    // Every second since the last look is compared, so a late look still
    // rings for the second it was due.
    const qint64 nowSecond = now.toSecsSinceEpoch();
    const QList<qint64> seconds = SecondsToCompare(comparedUpTo, nowSecond);
    if (!seconds.isEmpty())
        noteMissed(seconds.first());
    QList<ClockSecond> clock;
    for (qint64 second : seconds) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
        clock.append({TimeText(local.time()), local.date().dayOfWeek()});
    }
    comparedUpTo = nowSecond;
    if (clock.isEmpty())
        return {};
    const Owner owner = ringing.snooze().owner;
    QList<Ring> rings = DecideTick(clock, slot(0), slot(1), ringing.snooze());
    ringing.rang(rings, owner);
    return rings;
}

// The seconds after comparedUpTo and before firstCompared are never
// compared: an armed alarm due among them is missed. Alarm 1 is not compared
// while snoozing, so it cannot be missed then either.
void AlarmSchedule::noteMissed(qint64 firstCompared)
{
    if (firstCompared <= comparedUpTo + 1)
        return;
    for (int index = 0; index < 2; ++index) {
        const Alarm& alarm = alarms[size_t(index)];
        if (!alarm.armed || (index == 0 && ringing.snooze().snoozing))
            continue;
        const std::optional<qint64> second = NextSecondAt(alarm.times, comparedUpTo, alarm.days);
        if (second && *second < firstCompared)
            missed.append({index == 0 ? Owner::Alarm1 : Owner::Alarm2, *second});
    }
}

QList<MissedAlarm> AlarmSchedule::takeMissed()
{
    return std::exchange(missed, {});
}

std::optional<qint64> AlarmSchedule::snoozeEndSecond() const
{
    if (!ringing.snooze().snoozing)
        return std::nullopt;
    return comparedUpTo + (SnoozeRingsAt - ringing.snooze().counter);
}

std::optional<qint64> AlarmSchedule::nextRingOf(int index) const
{
    const Alarm& alarm = alarms[size_t(index)];
    return NextSecondAt(alarm.times, comparedUpTo, alarm.days);
}

std::optional<std::pair<qint64, Owner>> AlarmSchedule::nextAlarm() const
{
    std::optional<std::pair<qint64, Owner>> next;
    for (int index = 0; index < 2; ++index) {
        const Alarm& alarm = alarms[size_t(index)];
        if (!alarm.armed || (index == 0 && ringing.snooze().snoozing))
            continue;
        const std::optional<qint64> second = nextRingOf(index);
        if (second && (!next || *second < next->first))
            next = std::pair(*second, index == 0 ? Owner::Alarm1 : Owner::Alarm2);
    }
    return next;
}

} // namespace core
