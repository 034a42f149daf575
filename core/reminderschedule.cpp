/*
 * Remembers how far reminders have been told and caches the next moment; lookAt returns nothing
 * until duesChanged or clockSet has filled that in.
 */
#include "reminderschedule.h"

#include <algorithm>

namespace core
{

ReminderSchedule::ReminderSchedule(qint64 startMsecs) : remindedUpTo(startMsecs) {}

void ReminderSchedule::duesChanged(const QList<QDateTime>& dues)
{
    next = NextReminderMsecs(dues, remindedUpTo);
}

QList<DueReminder> ReminderSchedule::lookAt(const QList<QDateTime>& dues, qint64 nowMsecs)
{
    if (!next || nowMsecs < *next)
        return {};
    return tellUpTo(dues, nowMsecs);
}

QList<DueReminder> ReminderSchedule::clockSet(const QList<QDateTime>& dues, qint64 nowMsecs)
{
    // With 500 told, setting back to 200 lowers it to 200; setting forward to 900 leaves 500, so
    // the skipped span is told.
    remindedUpTo = std::min(remindedUpTo, nowMsecs);
    return tellUpTo(dues, nowMsecs);
}

QList<DueReminder> ReminderSchedule::tellUpTo(const QList<QDateTime>& dues, qint64 nowMsecs)
{
    QList<DueReminder> reminders = RemindersBetween(dues, remindedUpTo, nowMsecs);
    remindedUpTo = std::max(remindedUpTo, nowMsecs);
    duesChanged(dues);
    return reminders;
}

} // namespace core
