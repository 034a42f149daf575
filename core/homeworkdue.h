#pragma once
// When a homework is due, read back from the text its row shows, and when the
// program reminds of it: a day before the due moment and at it. hw.dat keeps
// no more than the text, so the moment is read again wherever it is needed.

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace core
{

// The due moment a row's value names, DateText " @ " TimeText as
// HomeworkDue writes it, in local time; nothing for a value that does not
// read as a date and a time in the user's formats (a hand-made row, a value
// written under other formats).
std::optional<QDateTime> HomeworkDueMoment(const QString& value);

enum class Reminder { DayBefore, Due };

// The moment a reminder of a homework due at due comes: the same time on the
// day before, or the due moment itself.
QDateTime ReminderMoment(const QDateTime& due, Reminder reminder);

// The first reminder moment of any of dues after afterMsecs (milliseconds
// since the epoch), or nothing; invalid dues (unreadable rows) have none.
std::optional<qint64> NextReminderMsecs(const QList<QDateTime>& dues, qint64 afterMsecs);

struct DueReminder {
    qsizetype index; // into dues
    Reminder reminder;
};

// The reminders whose moments fell in (afterMsecs, uptoMsecs], in the order
// of dues: for each homework only the latest, so a homework whose due moment
// passed while the program was not looking is told once, as due.
QList<DueReminder> RemindersBetween(const QList<QDateTime>& dues, qint64 afterMsecs,
                                    qint64 uptoMsecs);

// A homework whose due moment has come.
bool PastDue(const QDateTime& due, const QDateTime& now);

// The homework the start tells of: past due, or due within a day, in the
// order of dues.
QList<qsizetype> DueSoonOrPast(const QList<QDateTime>& dues, const QDateTime& now);

// When a homework is due, said from today: "today 11:51:43", "tomorrow
// 11:51:43", or the date and the time.
QString DueWhen(const QDateTime& due, const QDate& today);

} // namespace core
