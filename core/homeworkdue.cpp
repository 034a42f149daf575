/*
 * Reads due moments back from row texts and works out which reminders fall when. The reader yields
 * local times; the reminder functions take moments already read and compare them as milliseconds
 * since the epoch, so dues in different time zones can be mixed. ReminderMoment holds the one rule
 * for when a reminder comes, which keeps the search for the next reminder and the collecting of
 * passed ones in agreement.
 */
#include "homeworkdue.h"

#include "regional.h"

#include <QCoreApplication>

namespace core
{

std::optional<QDateTime> HomeworkDueMoment(const QString& value)
{
    return HomeworkDueReader().read(value);
}

std::optional<QDateTime> HomeworkDueReader::read(const QString& value)
{
    // The formats never hold " @ ", so the first one parts date from time.
    const QLatin1String separator(" @ ");
    const qsizetype at = value.indexOf(separator);
    if (at < 0)
        return std::nullopt;
    const QString dateText = value.left(at);
    // A text that does not parse is kept too, as an empty optional, so a repeated unreadable date
    // is parsed only once.
    auto date = dates.constFind(dateText);
    if (date == dates.constEnd())
        date = dates.insert(dateText, ParseDateText(dateText));
    if (!*date)
        return std::nullopt;
    const QString timeText = value.mid(at + separator.size());
    auto time = times.constFind(timeText);
    if (time == times.constEnd())
        time = times.insert(timeText, ParseTimeText(timeText));
    if (!*time)
        return std::nullopt;
    return QDateTime(**date, **time);
}

QDateTime ReminderMoment(const QDateTime& due, Reminder reminder)
{
    // A day before in the local calendar, so the reminder keeps the due
    // time of day across a daylight-saving change.
    return reminder == Reminder::DayBefore ? due.toLocalTime().addDays(-1) : due;
}

std::optional<qint64> NextReminderMsecs(const QList<QDateTime>& dues, qint64 afterMsecs)
{
    std::optional<qint64> next;
    for (const QDateTime& due : dues) {
        // The day before comes earlier still: a due moment already passed
        // has no reminder left.
        if (!due.isValid() || due.toMSecsSinceEpoch() <= afterMsecs)
            continue;
        const qint64 dayBefore = ReminderMoment(due, Reminder::DayBefore).toMSecsSinceEpoch();
        // For a due moment on Friday at 10:00, asking from Wednesday gives Thursday 10:00, and
        // asking from Thursday 12:00 gives Friday 10:00.
        const qint64 at = dayBefore > afterMsecs ? dayBefore : due.toMSecsSinceEpoch();
        if (!next || at < *next)
            next = at;
    }
    return next;
}

QList<DueReminder> RemindersBetween(const QList<QDateTime>& dues, qint64 afterMsecs,
                                    qint64 uptoMsecs)
{
    QList<DueReminder> reminders;
    for (qsizetype i = 0; i < dues.size(); ++i) {
        if (!dues[i].isValid() || dues[i].toMSecsSinceEpoch() <= afterMsecs)
            continue;
        // Due is tried before DayBefore and the first hit ends the loop: a window from Wednesday
        // to Friday noon holds both moments of a homework due Friday at 10:00, yet only Due is
        // added.
        for (Reminder reminder : {Reminder::Due, Reminder::DayBefore}) {
            const qint64 at = ReminderMoment(dues[i], reminder).toMSecsSinceEpoch();
            if (at > afterMsecs && at <= uptoMsecs) {
                reminders.append({i, reminder});
                break;
            }
        }
    }
    return reminders;
}

bool PastDue(const QDateTime& due, qint64 nowMsecs)
{
    return due.isValid() && due.toMSecsSinceEpoch() <= nowMsecs;
}

QList<qsizetype> DueSoonOrPast(const QList<QDateTime>& dues, const QDateTime& now)
{
    // There is no lower bound, so a homework long past due stays in the result.
    const qint64 dayLater = now.addDays(1).toMSecsSinceEpoch();
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < dues.size(); ++i) {
        if (dues[i].isValid() && dues[i].toMSecsSinceEpoch() <= dayLater)
            indexes.append(i);
    }
    return indexes;
}

QString DueWhen(const QDateTime& due, const QDate& today)
{
    // The date is taken after the conversion, because a due moment kept in UTC can fall on another
    // day locally.
    const QDateTime local = due.toLocalTime();
    const QString time = TimeText(local.time());
    if (local.date() == today)
        return QCoreApplication::translate("HomeworkDue", "today %1").arg(time);
    if (local.date() == today.addDays(1))
        return QCoreApplication::translate("HomeworkDue", "tomorrow %1").arg(time);
    return QCoreApplication::translate("HomeworkDue", "%1 %2").arg(DateText(local.date()), time);
}

} // namespace core
