#include "homeworkdue.h"

#include "regional.h"

#include <QCoreApplication>

namespace core
{

std::optional<QDateTime> HomeworkDueMoment(const QString& value)
{
    // The formats never hold " @ ", so the first one parts date from time.
    const QLatin1String separator(" @ ");
    const qsizetype at = value.indexOf(separator);
    if (at < 0)
        return std::nullopt;
    const std::optional<QDate> date = ParseDateText(value.left(at));
    const std::optional<QTime> time = ParseTimeText(value.mid(at + separator.size()));
    if (!date || !time)
        return std::nullopt;
    return QDateTime(*date, *time);
}

QDateTime ReminderMoment(const QDateTime& due, Reminder reminder)
{
    // A day before in the calendar, so the reminder keeps the due time of
    // day across a daylight-saving change.
    return reminder == Reminder::DayBefore ? due.addDays(-1) : due;
}

std::optional<qint64> NextReminderMsecs(const QList<QDateTime>& dues, qint64 afterMsecs)
{
    std::optional<qint64> next;
    for (const QDateTime& due : dues) {
        if (!due.isValid())
            continue;
        for (Reminder reminder : {Reminder::DayBefore, Reminder::Due}) {
            const qint64 at = ReminderMoment(due, reminder).toMSecsSinceEpoch();
            if (at > afterMsecs && (!next || at < *next))
                next = at;
        }
    }
    return next;
}

QList<DueReminder> RemindersBetween(const QList<QDateTime>& dues, qint64 afterMsecs,
                                    qint64 uptoMsecs)
{
    QList<DueReminder> reminders;
    for (qsizetype i = 0; i < dues.size(); ++i) {
        if (!dues[i].isValid())
            continue;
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

bool PastDue(const QDateTime& due, const QDateTime& now)
{
    return due.isValid() && due.toMSecsSinceEpoch() <= now.toMSecsSinceEpoch();
}

QList<qsizetype> DueSoonOrPast(const QList<QDateTime>& dues, const QDateTime& now)
{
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
    const QString time = TimeText(due.time());
    if (due.date() == today)
        return QCoreApplication::translate("HomeworkDue", "today %1").arg(time);
    if (due.date() == today.addDays(1))
        return QCoreApplication::translate("HomeworkDue", "tomorrow %1").arg(time);
    return QCoreApplication::translate("HomeworkDue", "%1 %2").arg(DateText(due.date()), time);
}

} // namespace core
