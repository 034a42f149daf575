#pragma once
// When the homework reminders are told, apart from any widget: each
// homework's reminders (a day before its due moment and at it, see
// homeworkdue.h) are told once, when the program next looks at the clock
// after their moment, however late that look comes or wherever the clock is
// set.

#include "homeworkdue.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace core
{

class ReminderSchedule
{
public:
    // Reminders whose moments came by startMsecs (milliseconds since the
    // epoch) are not told: the start tells of what is due in its own way.
    explicit ReminderSchedule(qint64 startMsecs);

    // The moment the program must next look at the clock, in milliseconds
    // since the epoch; nothing while no homework has a reminder to come.
    std::optional<qint64> nextMsecs() const { return next; }

    // The homework's due moments changed (rows added, deleted or loaded).
    void duesChanged(const QList<QDateTime>& dues);
    // The program looks at the clock at nowMsecs: the reminders whose moments
    // came since the last look, as RemindersBetween tells them. A look
    // before the next moment tells nothing.
    QList<DueReminder> lookAt(const QList<QDateTime>& dues, qint64 nowMsecs);
    // The clock was set (or its zone changed) to nowMsecs. Set back, the
    // moments from then on are told again when they come; set forward, those
    // jumped over are told now, as a late look tells them.
    QList<DueReminder> clockSet(const QList<QDateTime>& dues, qint64 nowMsecs);

private:
    QList<DueReminder> tellUpTo(const QList<QDateTime>& dues, qint64 nowMsecs);

    // Every reminder moment up to this one has been told, or came before the
    // start.
    qint64 remindedUpTo;
    std::optional<qint64> next;
};

} // namespace core
