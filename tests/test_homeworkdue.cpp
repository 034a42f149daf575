// When a homework is due, read back from the text its row shows, and when
// the program reminds of it. Run under the C, en_US, de_DE and es_ES
// locales: the value reads back in whichever formats wrote it.

#include "homeworkdue.h"
#include "homeworkfile.h"
#include "regional.h"
#include "reminderschedule.h"

#include <QtTest>

using namespace core;

// Test data columns are stored and fetched by type, so these list types have to be known to Qt's
// meta-type system.
Q_DECLARE_METATYPE(QList<QDateTime>)
Q_DECLARE_METATYPE(QList<qsizetype>)

namespace
{
// Day 0 of all the offsets in these tests; -1 is the day before it and 1 the day after.
const QDate Day(2027, 3, 10);

QDateTime At(int dayOffset, QTime time)
{
    return QDateTime(Day.addDays(dayOffset), time);
}

// The same moment in milliseconds since the epoch, the form in which the schedule functions take
// and return time.
qint64 Msecs(int dayOffset, QTime time)
{
    return At(dayOffset, time).toMSecsSinceEpoch();
}

// "2 due", "0 day before": a reminder as index and kind.
QString Describe(const QList<DueReminder>& reminders)
{
    // No reminders give an empty string, which the data rows write as "".
    QStringList out;
    for (const DueReminder& reminder : reminders)
        out.append(QString::number(reminder.index) +
                   (reminder.reminder == Reminder::Due ? " due" : " day before"));
    return out.join(", ");
}
} // namespace

// Tries the functions of homeworkdue.h and reminderschedule.h with fixed moments and no window or
// real clock. The first test reads a due moment back from a row's text. The others start from
// lists of such moments and go from the pure questions, which moment is next and which lie in a
// span, to the ReminderSchedule that keeps its own place in time. An invalid QDateTime stands for
// a row whose text holds no due moment.
class TestHomeworkDue : public QObject
{
    Q_OBJECT
private slots:
    void dueMomentReadBack_data();
    void dueMomentReadBack();
    void nextReminder_data();
    void nextReminder();
    void remindersBetween_data();
    void remindersBetween();
    void reminderSchedule_data();
    void reminderSchedule();
    void pastDueAndDueSoon();
    void dueWhen_data();
    void dueWhen();
};

void TestHomeworkDue::dueMomentReadBack_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QDateTime>("due"); // invalid: no due moment
    const QDate date(2006, 11, 1);
    const QTime time(11, 51, 43);
    // The texts come from the program's own formatters, so the rows below are right for whichever
    // locale the run uses.
    const QString dateText = DateText(date);
    const QString timeText = TimeText(time);
    QTest::newRow("as the page writes it") << HomeworkDue(date, time) << QDateTime(date, time);
    QTest::newRow("afternoon, late in the year")
        << HomeworkDue(QDate(2031, 12, 31), QTime(23, 59, 59))
        << QDateTime(QDate(2031, 12, 31), QTime(23, 59, 59));
    QTest::newRow("midnight") << HomeworkDue(date, QTime(0, 0)) << QDateTime(date, QTime(0, 0));
    QTest::newRow("empty") << QString() << QDateTime();
    QTest::newRow("a number") << "2" << QDateTime();
    QTest::newRow("words") << "Read chapter 4" << QDateTime();
    QTest::newRow("words around the separator") << "soon @ later" << QDateTime();
    QTest::newRow("date alone") << dateText << QDateTime();
    QTest::newRow("time alone") << timeText << QDateTime();
    QTest::newRow("no separator") << dateText + " " + timeText << QDateTime();
    // The separator is there, but the order counts too: date first, then time.
    QTest::newRow("date and time swapped") << timeText + " @ " + dateText << QDateTime();
    QTest::newRow("no such day") << QString(dateText).replace(QString::number(date.year()),
                                                              "2006x") +
                                        " @ " + timeText
                                 << QDateTime();
    QTest::newRow("no such hour") << dateText + " @ 25:61:00" << QDateTime();
    // Text after the time makes the value unreadable. The empty brackets in the next row are the
    // one exception tried here.
    QTest::newRow("more after the time") << dateText + " @ " + timeText + " sharp" << QDateTime();
    // Earlier versions left the zone's brackets after the time.
    QTest::newRow("empty brackets after the time")
        << dateText + " @ " + timeText + " ()" << QDateTime(date, time);
}

void TestHomeworkDue::dueMomentReadBack()
{
    QFETCH(QString, value);
    QFETCH(QDateTime, due);
    const std::optional<QDateTime> read = HomeworkDueMoment(value);
    // No value is turned into an invalid QDateTime, which is how the table writes it, so one
    // comparison covers both outcomes.
    QCOMPARE(read.value_or(QDateTime()), due);
}

// Rows due at 12:00 on the days given, after 09:00 on day 0.
void TestHomeworkDue::nextReminder_data()
{
    QTest::addColumn<QList<QDateTime>>("dues");
    QTest::addColumn<QDateTime>("next"); // invalid: none
    const QTime noon(12, 0);
    QTest::newRow("no rows") << QList<QDateTime>{} << QDateTime();
    QTest::newRow("unreadable rows only")
        << QList<QDateTime>{QDateTime(), QDateTime()} << QDateTime();
    QTest::newRow("due in a week: the day before") << QList<QDateTime>{At(7, noon)} << At(6, noon);
    // The day-before reminder was yesterday at noon and has passed, so the due moment itself is
    // the next one.
    QTest::newRow("due today: at its moment") << QList<QDateTime>{At(0, noon)} << At(0, noon);
    QTest::newRow("due tomorrow: the day before is today")
        << QList<QDateTime>{At(1, noon)} << At(0, noon);
    // Both moments of the row, day -4 and day -3, lie behind, and nothing is armed for them.
    QTest::newRow("past due: none") << QList<QDateTime>{At(-3, noon)} << QDateTime();
    // The candidates are day 8 at 12:00, today at 10:00 and day 1 at 12:00. The unreadable row and
    // the past one add none, so 10:00 today wins.
    QTest::newRow("the earliest of many")
        << QList<QDateTime>{At(9, noon), QDateTime(), At(-1, noon), At(0, QTime(10, 0)),
                            At(2, noon)}
        << At(0, QTime(10, 0));
}

void TestHomeworkDue::nextReminder()
{
    QFETCH(QList<QDateTime>, dues);
    QFETCH(QDateTime, next);
    const std::optional<qint64> got = NextReminderMsecs(dues, Msecs(0, QTime(9, 0)));
    QCOMPARE(got.has_value(), next.isValid());
    // The value is read only if there is one; the comparison above has already settled whether
    // there should be.
    if (got)
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(*got), next);
}

// Three rows: due day 0 at 12:00, day 1 at 08:00, and one unreadable.
void TestHomeworkDue::remindersBetween_data()
{
    QTest::addColumn<QDateTime>("after");
    QTest::addColumn<QDateTime>("upto");
    QTest::addColumn<QString>("reminders");
    const QTime noon(12, 0);
    QTest::newRow("nothing in a quiet hour") << At(0, QTime(9, 0)) << At(0, QTime(10, 0)) << "";
    // The end of the span belongs to it, so waking exactly at 12:00 tells of the row due at 12:00.
    QTest::newRow("woken at the first due moment") << At(0, QTime(9, 0)) << At(0, noon) << "0 due";
    // The start does not belong to it. Spans laid end to end therefore tell of a moment once, and
    // not in both.
    QTest::newRow("a moment just passed is not told again")
        << At(0, noon) << At(0, QTime(12, 0, 1)) << "";
    // The second row's day before is day 0 at 08:00, the end of the span. The first row's, day -1
    // at 12:00, came before the start.
    QTest::newRow("the day before the second")
        << At(-1, QTime(20, 0)) << At(0, QTime(8, 0)) << "1 day before";
    // Both reminders of both rows fall in the span. Each row is told of once, with the later of
    // its two.
    QTest::newRow("asleep through both reminders of a row: told once, as due")
        << At(-2, noon) << At(1, QTime(9, 0)) << "0 due, 1 due";
    // The span ends before either row is due, so the earlier reminder is the one told.
    QTest::newRow("asleep across the day before only")
        << At(-2, noon) << At(0, QTime(9, 0)) << "0 day before, 1 day before";
}

void TestHomeworkDue::remindersBetween()
{
    QFETCH(QDateTime, after);
    QFETCH(QDateTime, upto);
    QFETCH(QString, reminders);
    const QList<QDateTime> dues = {At(0, QTime(12, 0)), At(1, QTime(8, 0)), QDateTime()};
    QCOMPARE(Describe(RemindersBetween(dues, after.toMSecsSinceEpoch(), upto.toMSecsSinceEpoch())),
             reminders);
}

// The same three rows, the program started at 09:00 on day 0. Each step
// looks at the clock at a moment ("look") or sets it there ("set"); what the
// steps told, one line a step, and where the schedule looks next.
void TestHomeworkDue::reminderSchedule_data()
{
    QTest::addColumn<QStringList>("steps"); // "look <day> <time>" or "set <day> <time>"
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<QDateTime>("next"); // invalid: none
    const QTime noon(12, 0);
    QTest::newRow("nothing before the first moment")
        << QStringList{"look 0 11:59:59"} << QStringList{""} << At(0, noon);
    // The second look at the same moment tells nothing. Row 1's day-before reminder was at 08:00,
    // an hour before the start, so it does not appear, and after "1 due" nothing is left to wait
    // for.
    QTest::newRow("each reminder once, on time; the one before the start never")
        << QStringList{"look 0 12:00:00", "look 0 12:00:00", "look 1 08:00:00"}
        << QStringList{"0 due", "", "1 due"} << QDateTime();
    QTest::newRow("late: the latest of each row, once")
        << QStringList{"look 1 09:00:00", "look 1 10:00:00"} << QStringList{"0 due, 1 due", ""}
        << QDateTime();
    QTest::newRow("clock set forward: told as a late look tells")
        << QStringList{"set 0 20:00:00"} << QStringList{"0 due"} << At(1, QTime(8, 0));
    // Setting the clock back to 07:00 tells nothing itself but makes later moments count again. By
    // noon, row 1's reminder at 08:00 has come as well, although it lay before the first start.
    QTest::newRow("clock set back: told again when they come")
        << QStringList{"look 0 12:00:00", "set 0 07:00:00", "look 0 12:00:00"}
        << QStringList{"0 due", "", "0 due, 1 day before"} << At(1, QTime(8, 0));
    // Once row 0's day before has been told, the next moment is row 1's, on day 0 at 08:00.
    QTest::newRow("set back a day: the day before comes too")
        << QStringList{"set -1 11:00:00", "look -1 12:00:00"} << QStringList{"", "0 day before"}
        << At(0, QTime(8, 0));
}

void TestHomeworkDue::reminderSchedule()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, told);
    QFETCH(QDateTime, next);
    const QList<QDateTime> dues = {At(0, QTime(12, 0)), At(1, QTime(8, 0)), QDateTime()};
    ReminderSchedule schedule(Msecs(0, QTime(9, 0)));
    // Gives the schedule its rows before the first step, as the program would after loading them.
    schedule.duesChanged(dues);
    QStringList got;
    for (const QString& step : steps) {
        const QStringList parts = step.split(' ');
        // The step "set -1 11:00:00" splits into the call, the day offset and the time, here 11:00
        // on the day before Day.
        const qint64 at = Msecs(parts[1].toInt(), QTime::fromString(parts[2]));
        got.append(
            Describe(parts[0] == "set" ? schedule.clockSet(dues, at) : schedule.lookAt(dues, at)));
    }
    QCOMPARE(got, told);
    // Checked once, after the last step, so the column holds where the schedule ends up and not
    // each stop on the way.
    QCOMPARE(schedule.nextMsecs().has_value(), next.isValid());
    if (next.isValid())
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(*schedule.nextMsecs()), next);
}

void TestHomeworkDue::pastDueAndDueSoon()
{
    const QDateTime now = At(0, QTime(9, 0));
    // The moments sit on both sides of two limits, now and a day from now, one second apart. The
    // first is long past and the last unreadable.
    const QList<QDateTime> dues = {At(-400, QTime(9, 0)), At(0, QTime(9, 0)),
                                   At(0, QTime(9, 0, 1)), At(1, QTime(9, 0)),
                                   At(1, QTime(9, 0, 1)), QDateTime()};
    QList<bool> past;
    for (const QDateTime& due : dues)
        past.append(PastDue(due, now.toMSecsSinceEpoch()));
    // Due at this very moment counts as past: its reminder has come.
    QCOMPARE(past, (QList<bool>{true, true, false, false, false, false}));
    // Soon reaches to exactly one day ahead, so index 3 is in and index 4, a second later, is out.
    // There is no limit backwards: index 0, 400 days past, is still listed.
    QCOMPARE(DueSoonOrPast(dues, now), (QList<qsizetype>{0, 1, 2, 3}));
}

void TestHomeworkDue::dueWhen_data()
{
    QTest::addColumn<QDateTime>("due");
    QTest::addColumn<QString>("when");
    const QTime time(11, 51, 43);
    // Only today and tomorrow have a word. Other days, yesterday among them, are given by their
    // date.
    QTest::newRow("today") << At(0, time) << "today " + TimeText(time);
    QTest::newRow("tomorrow") << At(1, time) << "tomorrow " + TimeText(time);
    QTest::newRow("later") << At(5, time) << DateText(Day.addDays(5)) + " " + TimeText(time);
    QTest::newRow("yesterday") << At(-1, time) << DateText(Day.addDays(-1)) + " " + TimeText(time);
}

void TestHomeworkDue::dueWhen()
{
    QFETCH(QDateTime, due);
    QFETCH(QString, when);
    // The second argument is the day that counts as today, so the result does not depend on the
    // real date.
    QCOMPARE(DueWhen(due, Day), when);
}

// No application object is created; the functions tried here need neither widgets nor an event
// loop.
QTEST_APPLESS_MAIN(TestHomeworkDue)
#include "test_homeworkdue.moc"
