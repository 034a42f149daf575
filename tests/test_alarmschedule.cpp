// The schedule that sleeps until something is due against the clock that
// looked every second: the same rings at the same seconds, over simulated
// weeks with random arming, disarming and snoozes, clock steps forward and
// back, stalls of the whole machine, and the daylight-saving changes of the
// time zone the test runs in (TZ, one run per zone).
//
// Time runs in whole seconds of real time. In each second, in this order:
// the wall clock may be set, the program looks at the clock (the old clock on
// every second, the schedule only when its next moment is due), then the user
// may act. During a stall nothing runs at all.

#include "alarmschedule.h"
#include "regional.h"

#include <QRandomGenerator>
#include <QtTest>

#include <map>
#include <vector>

using namespace core;

Q_DECLARE_METATYPE(QList<Ring>)

namespace
{
enum class Action { Arm, SetTime, SetDays, Snooze, Stop, Silence };

struct UserAction {
    Action action;
    int alarm = 0;
    QTime time;
    WeekDays days = EveryDay;
};

struct Timeline {
    qint64 start = 0;                       // wall second at real second 0
    int seconds = 0;                        // how long it runs
    std::map<int, qint64> clockSteps;       // real second -> seconds added
    std::vector<bool> stalled;              // real second -> nothing runs
    std::multimap<int, UserAction> actions; // real second -> what the user does
};

struct RingAt {
    int second; // real second
    Ring ring;
    bool operator==(const RingAt& other) const
    {
        return second == other.second && ring == other.ring;
    }
};

QString Describe(const RingAt& ring, qint64 wall)
{
    const char* names[] = {"alarm 1", "alarm 2", "snooze over"};
    return QStringLiteral("%1 at real second %2 (wall %3)")
        .arg(QLatin1String(names[int(ring.ring)]))
        .arg(ring.second)
        .arg(QDateTime::fromSecsSinceEpoch(wall).toString(Qt::ISODate));
}

QDateTime At(qint64 wallSecond, int msec)
{
    return QDateTime::fromMSecsSinceEpoch(wallSecond * 1000 + msec);
}

// The clock as it was: a tick on every second, each comparing the seconds
// since the one before.
std::vector<RingAt> LookingEverySecond(const Timeline& timeline)
{
    std::vector<RingAt> rang;
    qint64 offset = 0;
    qint64 previous = -1;
    AlarmSlot alarmSlots[2];
    Ringing ringing;
    // TimeText's own reading of the format, once: the format is the same on
    // every second, and reading it a few million times was a third of the
    // week's time.
    const QLocale locale = QLocale::system();
    const QString format = LongTimeFormat(locale);
    for (int r = 0; r < timeline.seconds; ++r) {
        if (auto step = timeline.clockSteps.find(r); step != timeline.clockSteps.end())
            offset += step->second;
        if (timeline.stalled[size_t(r)])
            continue;
        const qint64 now = timeline.start + r + offset;
        QList<ClockSecond> clock;
        for (qint64 second : SecondsToCompare(previous, now)) {
            const QDateTime local = QDateTime::fromSecsSinceEpoch(second);
            clock.append({locale.toString(local.time(), format), local.date().dayOfWeek()});
        }
        previous = now;
        if (!clock.isEmpty()) {
            const Owner owner = ringing.snooze().owner;
            const QList<Ring> rings =
                DecideTick(clock, alarmSlots[0], alarmSlots[1], ringing.snooze());
            ringing.rang(rings, owner);
            for (Ring ring : rings)
                rang.push_back({r, ring});
        }
        auto [first, last] = timeline.actions.equal_range(r);
        for (auto it = first; it != last; ++it) {
            const UserAction& user = it->second;
            AlarmSlot& slot = alarmSlots[user.alarm];
            switch (user.action) {
            case Action::Arm:
                if (slot.armed)
                    ringing.disarmed(user.alarm == 0 ? Owner::Alarm1 : Owner::Alarm2);
                slot.armed = !slot.armed;
                break;
            case Action::SetTime:
                slot.time = TimeText(user.time);
                break;
            case Action::SetDays:
                slot.days = user.days;
                break;
            case Action::Snooze:
                ringing.snoozePressed();
                break;
            case Action::Stop:
                ringing.disarmed(ringing.owner());
                break;
            case Action::Silence:
                ringing.silenced();
                break;
            }
        }
    }
    return rang;
}

// The schedule: a look only when its next moment is due.
std::vector<RingAt> WakingWhenDue(const Timeline& timeline, int* looks)
{
    std::vector<RingAt> rang;
    qint64 offset = 0;
    AlarmSchedule schedule(At(timeline.start, 0));
    QTime times[2] = {QTime(12, 9, 22), QTime(12, 9, 22)};
    bool armed[2] = {false, false};
    auto record = [&](int r, const QList<Ring>& rings) {
        for (Ring ring : rings)
            rang.push_back({r, ring});
    };
    for (int r = 0; r < timeline.seconds; ++r) {
        if (auto step = timeline.clockSteps.find(r); step != timeline.clockSteps.end()) {
            offset += step->second;
            schedule.clockChanged(At(timeline.start + r + offset, 0));
        }
        if (timeline.stalled[size_t(r)])
            continue;
        const qint64 now = timeline.start + r + offset;
        const std::optional<qint64> due = schedule.nextDueMsecs();
        if (due && *due <= now * 1000 + TickMarginMsecs) {
            ++*looks;
            record(r, schedule.catchUp(At(now, TickMarginMsecs)));
        }
        auto [first, last] = timeline.actions.equal_range(r);
        for (auto it = first; it != last; ++it) {
            const UserAction& user = it->second;
            const QDateTime at = At(now, 500);
            switch (user.action) {
            case Action::Arm:
                armed[user.alarm] = !armed[user.alarm];
                record(r, schedule.setAlarm(user.alarm, times[user.alarm], armed[user.alarm], at));
                break;
            case Action::SetTime:
                times[user.alarm] = user.time;
                record(r, schedule.setAlarm(user.alarm, times[user.alarm], armed[user.alarm], at));
                break;
            case Action::SetDays:
                record(r, schedule.setDays(user.alarm, user.days, at));
                break;
            case Action::Snooze:
                record(r, schedule.snooze(at));
                break;
            case Action::Stop:
                record(r, schedule.stop(at));
                break;
            case Action::Silence:
                schedule.silenced();
                break;
            }
        }
    }
    return rang;
}

// A week of the kind a student's laptop lives through, or worse.
Timeline RandomWeek(quint32 seed, qint64 start)
{
    QRandomGenerator random(seed);
    Timeline timeline;
    timeline.start = start;
    timeline.seconds = 7 * 24 * 60 * 60;
    timeline.stalled.assign(size_t(timeline.seconds), false);

    const qint64 steps[] = {1, 2, 30, 59, 60, 61, 3599, 3600, 3601, 86400};
    for (int i = 0; i < 40; ++i) {
        const qint64 width = random.bounded(3) == 0 ? random.bounded(1, 20000)
                                                    : steps[random.bounded(int(std::size(steps)))];
        timeline.clockSteps[random.bounded(timeline.seconds)] = random.bounded(2) ? width : -width;
    }
    for (int i = 0; i < 60; ++i) {
        const int from = random.bounded(timeline.seconds);
        const int length =
            random.bounded(3) == 0 ? random.bounded(60, 4000) : random.bounded(1, 70);
        for (int r = from; r < std::min(timeline.seconds, from + length); ++r)
            timeline.stalled[size_t(r)] = true;
    }
    // Alarms set mostly a little ahead of the clock, so they ring often;
    // sometimes just behind it, sometimes anywhere in the day.
    // Days mostly the school week or every day, sometimes any set or none.
    const WeekDays someDays[] = {EveryDay, 0x1f, 0x60, 0};
    for (int r = 0; r < timeline.seconds; r += random.bounded(1, 1200)) {
        UserAction user;
        user.alarm = random.bounded(2);
        switch (random.bounded(12)) {
        case 0:
        case 1:
        case 2:
            user.action = Action::Arm;
            break;
        case 3:
        case 4:
        case 5: {
            user.action = Action::SetTime;
            const qint64 wall = start + r;
            const int ahead =
                random.bounded(4) == 0 ? random.bounded(-120, 5) : random.bounded(2, 3 * 3600);
            user.time = random.bounded(5) == 0 ? QTime(0, 0).addSecs(random.bounded(86400))
                                               : QDateTime::fromSecsSinceEpoch(wall + ahead).time();
            break;
        }
        case 6:
        case 7:
        case 8:
            user.action = Action::Snooze;
            break;
        case 9:
            user.action = Action::SetDays;
            user.days = random.bounded(2) ? someDays[random.bounded(int(std::size(someDays)))]
                                          : WeekDays(random.bounded(128));
            break;
        case 10:
            user.action = Action::Stop;
            break;
        default:
            user.action = Action::Silence;
        }
        timeline.actions.insert({r, user});
    }
    return timeline;
}
} // namespace

class TestAlarmSchedule : public QObject
{
    Q_OBJECT
private slots:
    void sameRingsAsLookingEverySecond_data();
    void sameRingsAsLookingEverySecond();
    void nextSecondAcrossDaylightSaving_data();
    void nextSecondAcrossDaylightSaving();
    void snoozeBelongsToTheRingingAlarm_data();
    void snoozeBelongsToTheRingingAlarm();
    void sleepsWhileNothingIsDue();
    void missedInAGap_data();
    void missedInAGap();
    void whatRingsNow();
    void ringsOnItsDays_data();
    void ringsOnItsDays();
};

void TestAlarmSchedule::sameRingsAsLookingEverySecond_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QDateTime>("start");
    // Weeks around this zone's changes of daylight saving, and a plain one.
    const int year = QDate::currentDate().year() + 1;
    for (int month : {3, 4, 10, 11, 6}) {
        const QDateTime start(QDate(year, month, month == 6 ? 10 : 24), QTime(5, 0));
        QTest::addRow("week from %s", qPrintable(start.toString(Qt::ISODate)))
            << quint32(month * 7919) << start;
    }
}

void TestAlarmSchedule::sameRingsAsLookingEverySecond()
{
    QFETCH(quint32, seed);
    QFETCH(QDateTime, start);
    const Timeline timeline = RandomWeek(seed, start.toSecsSinceEpoch());
    const std::vector<RingAt> every = LookingEverySecond(timeline);
    int looks = 0;
    const std::vector<RingAt> due = WakingWhenDue(timeline, &looks);
    for (size_t i = 0; i < std::max(every.size(), due.size()); ++i) {
        if (i < every.size() && i < due.size() && every[i] == due[i])
            continue;
        QString difference = QStringLiteral("first difference, ring %1 of the week:\n").arg(i);
        auto wallAt = [&](int r) {
            qint64 offset = 0;
            for (const auto& [at, width] : timeline.clockSteps)
                if (at <= r)
                    offset += width;
            return timeline.start + r + offset;
        };
        if (i < every.size())
            difference +=
                "  looking every second: " + Describe(every[i], wallAt(every[i].second)) + "\n";
        if (i < due.size())
            difference += "  waking when due:      " + Describe(due[i], wallAt(due[i].second));
        QFAIL(qPrintable(difference));
    }
    QVERIFY2(every.size() > 100, "the timeline should ring often");
    qInfo("%zu rings; %d looks instead of %d", every.size(), looks, timeline.seconds);
}

// Next occurrences of a time of day, in whatever zone the test runs.
void TestAlarmSchedule::nextSecondAcrossDaylightSaving_data()
{
    QTest::addColumn<QTime>("time");
    QTest::newRow("early morning") << QTime(1, 30, 0);
    QTest::newRow("in a spring gap, here or elsewhere") << QTime(2, 30, 0);
    QTest::newRow("midnight") << QTime(0, 0, 0);
    QTest::newRow("last second") << QTime(23, 59, 59);
}

void TestAlarmSchedule::nextSecondAcrossDaylightSaving()
{
    QFETCH(QTime, time);
    // Against a search of every second, from moments before, across and
    // after each change of this zone's offset in a year.
    const QDate first(QDate::currentDate().year() + 1, 1, 1);
    QList<qint64> changes = {QDateTime(first.addDays(180), QTime(12, 0)).toSecsSinceEpoch()};
    for (QDate day = first; day < first.addDays(366); day = day.addDays(1))
        if (QDateTime(day, QTime(12, 0)).offsetFromUtc() !=
            QDateTime(day.addDays(1), QTime(12, 0)).offsetFromUtc())
            changes.append(QDateTime(day, QTime(12, 0)).toSecsSinceEpoch());
    for (qint64 change : changes) {
        for (qint64 before :
             {-30 * 3600, -3 * 3600, 0, 11 * 3600, 13 * 3600, 14 * 3600, 40 * 3600}) {
            const qint64 after = change + before + 17;
            std::optional<qint64> expected;
            for (qint64 s = after + 1; s < after + 3 * 86400 && !expected; ++s)
                if (QDateTime::fromSecsSinceEpoch(s).time() == time)
                    expected = s;
            QCOMPARE(NextSecondAt({time}, after), expected);
        }
    }
}

void TestAlarmSchedule::snoozeBelongsToTheRingingAlarm_data()
{
    QTest::addColumn<int>("ringing");  // alarm ringing when Snooze is pressed, 0 for none
    QTest::addColumn<int>("disarmed"); // alarm disarmed during the snooze
    QTest::addColumn<bool>("snoozeRings");
    QTest::newRow("disarming the snoozed alarm ends its snooze") << 1 << 1 << false;
    QTest::newRow("alarm 2 snoozed and disarmed") << 2 << 2 << false;
    QTest::newRow("disarming the other alarm does not") << 1 << 2 << true;
    QTest::newRow("a snooze of nothing is nobody's") << 0 << 1 << true;
}

void TestAlarmSchedule::snoozeBelongsToTheRingingAlarm()
{
    QFETCH(int, ringing);
    QFETCH(int, disarmed);
    QFETCH(bool, snoozeRings);
    const qint64 start = QDateTime(QDate(2027, 6, 1), QTime(7, 0)).toSecsSinceEpoch();
    AlarmSchedule schedule(At(start, 0));
    schedule.setAlarm(0, QTime(7, 0, 10), ringing == 1, At(start, 500));
    schedule.setAlarm(1, QTime(7, 0, 10), ringing == 2, At(start, 500));
    // Looks whenever due, as the program does.
    QList<Ring> rang;
    auto runUntil = [&](qint64 end) {
        while (const std::optional<qint64> due = schedule.nextDueMsecs()) {
            if (*due > end * 1000 + 999)
                break;
            rang += schedule.catchUp(QDateTime::fromMSecsSinceEpoch(*due));
        }
    };
    runUntil(start + 10);
    QCOMPARE(rang.size(), ringing == 0 ? 0 : 1);
    schedule.snooze(At(start + 10, 500));
    runUntil(start + 60);
    // Arming the other alarm for a time long gone keeps it quiet.
    const int other = disarmed == 1 ? 1 : 0;
    schedule.setAlarm(other, QTime(3, 0), true, At(start + 60, 500));
    schedule.setAlarm(disarmed - 1, QTime(7, 0, 10), false, At(start + 60, 500));
    rang.clear();
    runUntil(start + 10 + 700);
    QCOMPARE(rang.contains(Ring::SnoozeOver), snoozeRings);
}

// Nothing armed and no snooze: no look is due at all; armed, the next look
// is the alarm's second.
void TestAlarmSchedule::sleepsWhileNothingIsDue()
{
    const qint64 start = QDateTime(QDate(2027, 6, 1), QTime(7, 0)).toSecsSinceEpoch();
    AlarmSchedule schedule(At(start, 0));
    QCOMPARE(schedule.nextDueMsecs(), std::nullopt);
    schedule.setAlarm(1, QTime(9, 15, 30), true, At(start, 500));
    const qint64 ringsAt = QDateTime(QDate(2027, 6, 1), QTime(9, 15, 30)).toSecsSinceEpoch();
    QCOMPARE(schedule.nextDueMsecs(), ringsAt * 1000 + TickMarginMsecs);
    QCOMPARE(schedule.catchUp(At(ringsAt - 1, 500)), QList<Ring>{});
    QCOMPARE(schedule.catchUp(At(ringsAt, TickMarginMsecs)), QList<Ring>{Ring::Alarm2});
    QCOMPARE(schedule.nextDueMsecs(), (ringsAt + 86400) * 1000 + TickMarginMsecs);
}

// Alarm 1 at 07:30:00, alarm 2 at 08:00:00, last looked at just after
// 07:00:00; then nothing runs until the program looks again at lookAt (or the
// clock is set to it). An alarm whose second fell in the stretch of the gap
// before the catch-up is missed: told, not rung.
void TestAlarmSchedule::missedInAGap_data()
{
    QTest::addColumn<bool>("armed1");
    QTest::addColumn<bool>("armed2");
    QTest::addColumn<bool>("snoozing");
    QTest::addColumn<bool>("clockSet");
    QTest::addColumn<QTime>("lookAt");
    QTest::addColumn<QList<int>>("missed"); // alarm numbers
    QTest::addColumn<QList<Ring>>("rings");
    using M = QList<int>;
    using R = QList<Ring>;
    QTest::newRow("asleep across both")
        << true << true << false << false << QTime(9, 0) << M{1, 2} << R{};
    QTest::newRow("asleep across a disarmed one")
        << true << false << false << false << QTime(9, 0) << M{1} << R{};
    QTest::newRow("late by less than the catch-up rings instead")
        << true << true << false << false << QTime(7, 30, 59) << M{} << R{Ring::Alarm1};
    QTest::newRow("late by the whole catch-up")
        << true << true << false << false << QTime(7, 31, 0) << M{1} << R{};
    QTest::newRow("the gap ends in the catch-up of the second alarm")
        << true << true << false << false << QTime(8, 0, 30) << M{1} << R{Ring::Alarm2};
    QTest::newRow("alarm 1 snoozed is not compared, nor missed")
        << true << true << true << false << QTime(9, 0) << M{2} << R{};
    QTest::newRow("clock set forward across both")
        << true << true << false << true << QTime(9, 0) << M{1, 2} << R{};
    QTest::newRow("clock set back") << true << true << false << true << QTime(6, 0) << M{} << R{};
    QTest::newRow("nothing armed") << false << false << false << false << QTime(9, 0) << M{} << R{};
}

void TestAlarmSchedule::missedInAGap()
{
    QFETCH(bool, armed1);
    QFETCH(bool, armed2);
    QFETCH(bool, snoozing);
    QFETCH(bool, clockSet);
    QFETCH(QTime, lookAt);
    QFETCH(QList<int>, missed);
    QFETCH(QList<Ring>, rings);
    const QDate day(2027, 6, 1);
    const QDateTime start(day, QTime(7, 0, 0, 500));
    AlarmSchedule schedule(start);
    schedule.setAlarm(0, QTime(7, 30), armed1, start);
    schedule.setAlarm(1, QTime(8, 0), armed2, start);
    if (snoozing)
        schedule.snooze(start);
    const QDateTime at(day, lookAt.addMSecs(TickMarginMsecs));
    if (clockSet)
        schedule.clockChanged(at);
    QCOMPARE(schedule.catchUp(at), rings);
    QList<int> told;
    for (const MissedAlarm& alarm : schedule.takeMissed()) {
        told.append(alarm.alarm == Owner::Alarm1 ? 1 : 2);
        QCOMPARE(QDateTime::fromSecsSinceEpoch(alarm.second).time(),
                 alarm.alarm == Owner::Alarm1 ? QTime(7, 30) : QTime(8, 0));
    }
    QCOMPARE(told, missed);
    // Told once.
    QVERIFY(schedule.takeMissed().isEmpty());
}

// What the sound rings for, from the ring until Snooze, Disable or a preview
// stops it.
void TestAlarmSchedule::whatRingsNow()
{
    const QDate day(2027, 6, 1);
    AlarmSchedule schedule(QDateTime(day, QTime(7, 0, 0, 500)));
    schedule.setAlarm(1, QTime(7, 0, 5), true, QDateTime(day, QTime(7, 0, 0, 500)));
    QCOMPARE(schedule.sounding().ring(), std::nullopt);
    schedule.catchUp(QDateTime(day, QTime(7, 0, 5, TickMarginMsecs)));
    QCOMPARE(schedule.sounding().ring(), std::optional(Ring::Alarm2));
    QCOMPARE(schedule.sounding().owner(), Owner::Alarm2);
    schedule.snooze(QDateTime(day, QTime(7, 0, 6, 500)));
    QCOMPARE(schedule.sounding().ring(), std::nullopt);
    while (const std::optional<qint64> due = schedule.nextDueMsecs()) {
        if (!schedule.catchUp(QDateTime::fromMSecsSinceEpoch(*due)).isEmpty())
            break;
    }
    QCOMPARE(schedule.sounding().ring(), std::optional(Ring::SnoozeOver));
    // The snooze rings for the alarm it was pressed on: its Disable stops it.
    QCOMPARE(schedule.sounding().owner(), Owner::Alarm2);
    schedule.silenced();
    QCOMPARE(schedule.sounding().ring(), std::nullopt);
    QCOMPARE(schedule.sounding().owner(), Owner::None);
}

QTEST_APPLESS_MAIN(TestAlarmSchedule)
#include "test_alarmschedule.moc"

namespace
{
// The first day of the week after from on which this zone's offset changes
// between noons (spring or autumn, by the sign of the change), or from
// itself where it never changes.
QDate WeekOfChange(QDate from, bool spring)
{
    for (QDate day = from; day < from.addDays(366); day = day.addDays(1)) {
        const int change = QDateTime(day.addDays(1), QTime(12, 0)).offsetFromUtc() -
                           QDateTime(day, QTime(12, 0)).offsetFromUtc();
        if (spring ? change > 0 : change < 0)
            return day.addDays(1 - day.dayOfWeek());
    }
    return from.addDays(1 - from.dayOfWeek());
}
} // namespace

// An alarm armed on chosen days, the program looking at the clock only when
// the schedule says, over a week and a day: which local moments it rings at.
// A snooze pressed at the first ring, where the row asks.
void TestAlarmSchedule::ringsOnItsDays_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("days"); // bits of WeekDays
    QTest::addColumn<bool>("snoozeFirst");
    QTest::addColumn<QStringList>("rings"); // "ddd HH:mm:ss", local
    const int year = QDate::currentDate().year() + 1;
    const QDate monday = QDate(year, 6, 1).addDays(1 - QDate(year, 6, 1).dayOfWeek());
    const QTime morning(6, 45);
    const QStringList schoolWeek = {"Mon 06:45:00", "Tue 06:45:00", "Wed 06:45:00",
                                    "Thu 06:45:00", "Fri 06:45:00", "Mon 06:45:00"};
    QTest::newRow("school days across a week")
        << QDateTime(monday, QTime(5, 0)) << morning << 0x1f << false << schoolWeek;
    QTest::newRow("the week-end only") << QDateTime(monday, QTime(5, 0)) << morning << 0x60 << false
                                       << QStringList{"Sat 06:45:00", "Sun 06:45:00"};
    QTest::newRow("every day, as always")
        << QDateTime(monday, QTime(5, 0)) << morning << int(EveryDay) << false
        << QStringList{"Mon 06:45:00", "Tue 06:45:00", "Wed 06:45:00", "Thu 06:45:00",
                       "Fri 06:45:00", "Sat 06:45:00", "Sun 06:45:00", "Mon 06:45:00"};
    QTest::newRow("armed on no day rings never")
        << QDateTime(monday, QTime(5, 0)) << morning << 0 << false << QStringList{};
    // Whatever this zone's changes are, the morning alarm keeps its local
    // time on the days around them.
    QTest::newRow("the week of the spring change")
        << QDateTime(WeekOfChange(QDate(year, 1, 1), true), QTime(5, 0)) << morning << 0x1f << false
        << schoolWeek;
    QTest::newRow("the week of the autumn change")
        << QDateTime(WeekOfChange(QDate(year, 7, 1), false), QTime(5, 0)) << morning << 0x1f
        << false << schoolWeek;
    // The snooze rings on its 599th second whatever the day; the alarm does
    // not ring on Saturday itself.
    QTest::newRow("snooze across midnight into a day off")
        << QDateTime(monday.addDays(4), QTime(23, 0)) << QTime(23, 55) << 0x1f << true
        << QStringList{"Fri 23:55:00", "Sat 00:04:59", "Mon 23:55:00", "Tue 23:55:00",
                       "Wed 23:55:00", "Thu 23:55:00", "Fri 23:55:00"};
}

void TestAlarmSchedule::ringsOnItsDays()
{
    QFETCH(QDateTime, start);
    QFETCH(QTime, time);
    QFETCH(int, days);
    QFETCH(bool, snoozeFirst);
    QFETCH(QStringList, rings);
    AlarmSchedule schedule(start);
    schedule.setDays(0, WeekDays(days), start);
    schedule.setAlarm(0, time, true, start);
    const qint64 end = start.addDays(8).toMSecsSinceEpoch();
    QStringList rang;
    for (std::optional<qint64> due = schedule.nextDueMsecs(); due && *due < end;
         due = schedule.nextDueMsecs()) {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(*due);
        const QList<Ring> got = schedule.catchUp(now);
        for (qsizetype i = 0; i < got.size(); ++i)
            rang.append(QLocale::c().toString(now, QStringLiteral("ddd HH:mm:ss")));
        if (!got.isEmpty()) {
            if (snoozeFirst && rang.size() == 1)
                schedule.snooze(now);
            else
                schedule.stop(now);
        }
    }
    QCOMPARE(rang.join(", "), rings.join(", "));
    QVERIFY(schedule.armed(0));
}
