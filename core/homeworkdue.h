#pragma once
// When a homework is due, read back from the text its row shows, and when the
// program reminds of it: a day before the due moment and at it. hw.dat keeps
// no more than the text, so the moment is read again wherever it is needed.
//
// The functions over many dues take them in any time zone; a list kept in
// UTC is compared without a conversion of local time for each row, which
// costs a look at the system's zone each time.

#include <QDateTime>
#include <QHash>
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

// Reads due moments as HomeworkDueMoment does, for a whole list: it keeps
// each date and time text it has read, since a long list repeats them (the
// same day, the same lesson), and reading one anew costs microseconds.
class HomeworkDueReader
{
public:
    std::optional<QDateTime> read(const QString& value);

private:
    QHash<QString, std::optional<QDate>> dates;
    QHash<QString, std::optional<QTime>> times;
};

enum class Reminder { DayBefore, Due };

// The moment a reminder of a homework due at due comes: the same local time
// on the day before, or the due moment itself.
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

// A homework whose due moment has come by nowMsecs (since the epoch).
bool PastDue(const QDateTime& due, qint64 nowMsecs);

// The homework the start tells of: past due, or due within a day, in the
// order of dues.
QList<qsizetype> DueSoonOrPast(const QList<QDateTime>& dues, const QDateTime& now);

// When a homework is due, said from today: "today 11:51:43", "tomorrow
// 11:51:43", or the date and the time.
QString DueWhen(const QDateTime& due, const QDate& today);

} // namespace core
