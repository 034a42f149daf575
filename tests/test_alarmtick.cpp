// The alarm clock's tick as plain decisions: which seconds a tick answers
// for and what rings.

#include "alarmschedule.h"

using namespace core;

#include <QtTest>

// QTest::addColumn and QFETCH carry table cells as meta types, so the list types used as columns
// are declared here, at global scope as the macro requires.
Q_DECLARE_METATYPE(QList<qint64>)
Q_DECLARE_METATYPE(QList<Ring>)
Q_DECLARE_METATYPE(QList<ClockSecond>)

namespace
{
// Seconds of one day of the week, Monday unless told.
QList<ClockSecond> On(const QStringList& texts, int dayOfWeek = Qt::Monday)
{
    QList<ClockSecond> seconds;
    // Every text gets the same day, so rows that need mixed days build their ClockSecond list by
    // hand.
    for (const QString& text : texts)
        seconds.append({text, dayOfWeek});
    return seconds;
}
} // namespace

// Each _data slot fills a table and Qt Test runs the slot of the same name once per row.
// DecideTick both returns the rings and updates the snooze state it is given, so the tests check
// the two together.
class TestAlarmTick : public QObject
{
    Q_OBJECT
private slots:
    void secondsToCompare_data();
    void secondsToCompare();
    void decide_data();
    void decide();
    void snoozeRingsOn599thTick();
    void ringsOnItsDaysOnly_data();
    void ringsOnItsDaysOnly();
};

void TestAlarmTick::secondsToCompare_data()
{
    QTest::addColumn<qint64>("previous");
    QTest::addColumn<qint64>("now");
    QTest::addColumn<QList<qint64>>("expected");
    // A previous of -1 means no tick yet: only the current second is answered for, not everything
    // since 0.
    QTest::newRow("first tick") << qint64(-1) << qint64(1000) << QList<qint64>{1000};
    QTest::newRow("on time") << qint64(999) << qint64(1000) << QList<qint64>{1000};
    // The range excludes previous and includes now, oldest first: 998 to 1000 gives 999 and 1000.
    QTest::newRow("late tick jumps a second")
        << qint64(998) << qint64(1000) << QList<qint64>{999, 1000};
    // An empty list keeps a second already answered for from ringing twice.
    QTest::newRow("early tick, same second") << qint64(1000) << qint64(1000) << QList<qint64>{};
    // With previous ahead of now there is no span to catch up, so the current second stands alone.
    QTest::newRow("clock set back") << qint64(5000) << qint64(1000) << QList<qint64>{1000};
    QList<qint64> lastMinute;
    // Starting at now - MaxCatchUpSeconds + 1 makes the list exactly MaxCatchUpSeconds long, with
    // now as its last entry.
    for (qint64 s = 100000 - MaxCatchUpSeconds + 1; s <= 100000; ++s)
        lastMinute.append(s);
    QTest::newRow("wake from sleep looks back one minute only")
        << qint64(1000) << qint64(100000) << lastMinute;
}

void TestAlarmTick::secondsToCompare()
{
    QFETCH(qint64, previous);
    QFETCH(qint64, now);
    QFETCH(QList<qint64>, expected);
    QCOMPARE(SecondsToCompare(previous, now), expected);
}

void TestAlarmTick::decide_data()
{
    QTest::addColumn<QStringList>("clock");
    QTest::addColumn<bool>("armed1");
    QTest::addColumn<bool>("armed2");
    QTest::addColumn<QString>("time2");
    QTest::addColumn<bool>("snoozing");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QList<Ring>>("rings");
    QTest::addColumn<bool>("snoozingAfter");
    QTest::addColumn<int>("counterAfter");

    // The same time decide() gives alarm 1, so passing t1 as time2 makes both alarms due in the
    // same second.
    const QString t1 = "07:30:00";
    const QStringList at = {t1};
    using R = QList<Ring>;
    QTest::newRow("alarm 1 due and armed")
        << at << true << false << t1 << false << 1 << R{Ring::Alarm1} << false << 1;
    QTest::newRow("alarm 1 due but disarmed")
        << at << false << false << t1 << false << 1 << R{} << false << 1;
    QTest::newRow("next second does not ring again")
        << QStringList{"07:30:01"} << true << false << t1 << false << 1 << R{} << false << 1;
    QTest::newRow("late tick still rings for the second it jumped")
        << QStringList{"07:30:00", "07:30:01"} << true << false << t1 << false << 1
        << R{Ring::Alarm1} << false << 1;
    // Alarm 1 takes precedence: alarm 2 is left out of the list, not queued behind it.
    QTest::newRow("both alarms at once ring once")
        << at << true << true << t1 << false << 1 << R{Ring::Alarm1} << false << 1;
    QTest::newRow("alarm 2 alone")
        << at << false << true << t1 << false << 1 << R{Ring::Alarm2} << false << 1;
    // The tick still counts, 10 to 11, although the due alarm is dropped.
    QTest::newRow("alarm 1 ignored while snoozing")
        << at << true << false << t1 << true << 10 << R{} << true << 11;
    QTest::newRow("alarm 2 rings while snoozing, countdown goes on")
        << at << false << true << t1 << true << 10 << R{Ring::Alarm2} << true << 11;
    // No alarm is due at 08:00:00, so the counter alone causes this ring. A tick that finds 599
    // ends the snooze and resets the counter to 1 instead of moving on to 600.
    QTest::newRow("snooze over") << QStringList{"08:00:00"} << false << false << t1 << true << 599
                                 << R{Ring::SnoozeOver} << false << 1;
    // The order matters, as QCOMPARE compares lists element by element: the alarm comes before the
    // end of the snooze.
    QTest::newRow("alarm 2 and snooze end on the same tick")
        << at << false << true << t1 << true << 599 << R{Ring::Alarm2, Ring::SnoozeOver} << false
        << 1;
}

void TestAlarmTick::decide()
{
    QFETCH(QStringList, clock);
    QFETCH(bool, armed1);
    QFETCH(bool, armed2);
    QFETCH(QString, time2);
    QFETCH(bool, snoozing);
    QFETCH(int, counter);
    QFETCH(QList<Ring>, rings);
    QFETCH(bool, snoozingAfter);
    QFETCH(int, counterAfter);

    // Must be a named variable, because DecideTick changes it and the checks below read what it
    // left.
    SnoozeState snooze{snoozing, counter};
    const QList<Ring> got =
        DecideTick(On(clock), AlarmSlot{"07:30:00", armed1}, AlarmSlot{time2, armed2}, snooze);
    QCOMPARE(got, rings);
    QCOMPARE(snooze.snoozing, snoozingAfter);
    QCOMPARE(snooze.counter, counterAfter);
}

// Snooze pressed with the counter at its start value: 598 silent ticks, the
// sound on the 599th, then back to idle.
void TestAlarmTick::snoozeRingsOn599thTick()
{
    SnoozeState snooze{true, 1};
    const AlarmSlot off;
    // These 598 ticks take the counter from 1 to 599, so the call after the loop is the 599th. The
    // tick number is the failure message.
    for (int tick = 1; tick < 599; ++tick)
        QVERIFY2(DecideTick(On({"09:00:00"}), off, off, snooze).isEmpty(),
                 qPrintable(QString::number(tick)));
    QCOMPARE(DecideTick(On({"09:00:00"}), off, off, snooze), QList<Ring>{Ring::SnoozeOver});
    QCOMPARE(snooze.snoozing, false);
    QCOMPARE(snooze.counter, 1);
    QVERIFY(DecideTick(On({"09:00:00"}), off, off, snooze).isEmpty());
}

void TestAlarmTick::ringsOnItsDaysOnly_data()
{
    QTest::addColumn<QList<ClockSecond>>("clock");
    QTest::addColumn<int>("days1"); // bits of WeekDays
    QTest::addColumn<int>("days2");
    QTest::addColumn<QList<Ring>>("rings");
    using R = QList<Ring>;
    // Bits 0 to 4, Monday to Friday: a day's bit is its Qt::DayOfWeek less one, so Friday (5) is
    // 0x10 and Saturday (6), 0x20, falls outside.
    const int schoolDays = 0x1f;
    const QList<ClockSecond> friday = {{"07:30:00", Qt::Friday}};
    const QList<ClockSecond> saturday = {{"07:30:00", Qt::Saturday}};
    QTest::newRow("a school day") << friday << schoolDays << schoolDays << R{Ring::Alarm1};
    QTest::newRow("the week-end") << saturday << schoolDays << schoolDays << R{};
    // Alarm 1 silences alarm 2 only when it rings itself; on its day off alarm 2 is heard.
    QTest::newRow("alarm 2 rings where alarm 1 has the day off")
        << saturday << schoolDays << int(EveryDay) << R{Ring::Alarm2};
    QTest::newRow("no day at all") << friday << 0 << 0 << R{};
    // Qt::Sunday is 7, hence bit 6, 0x40.
    QTest::newRow("Sunday is the week's last bit")
        << QList<ClockSecond>{{"07:30:00", Qt::Sunday}} << 0x40 << 0 << R{Ring::Alarm1};
    // A late look over midnight: the time read on the day it fell on.
    QTest::newRow("late look across midnight, time on the day without")
        << QList<ClockSecond>{{"07:30:00", Qt::Saturday}, {"07:30:01", Qt::Sunday}}
        << int(DayBit(Qt::Sunday)) << 0 << R{};
}

void TestAlarmTick::ringsOnItsDaysOnly()
{
    QFETCH(QList<ClockSecond>, clock);
    QFETCH(int, days1);
    QFETCH(int, days2);
    QFETCH(QList<Ring>, rings);
    SnoozeState snooze;
    // Both slots are armed for the same time, so only the day masks decide. Each second is matched
    // against its own day: in the midnight row 07:30:00 belongs to Saturday and stays silent under
    // a Sunday mask, though the tick ends on Sunday.
    QCOMPARE(DecideTick(clock, AlarmSlot{"07:30:00", true, WeekDays(days1)},
                        AlarmSlot{"07:30:00", true, WeekDays(days2)}, snooze),
             rings);
}

QTEST_MAIN(TestAlarmTick)
#include "test_alarmtick.moc"
