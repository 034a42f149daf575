#pragma once
// The line the Alarm Clock page shows under the alarms: what is ringing, or
// else which alarms are armed and when the next one rings, or until when a
// snooze lasts; nothing while no alarm is armed. Times read in the user's format, as the pickers
// show them.

#include "alarmschedule.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace core
{

struct AlarmStatus {
    bool armed1 = false;
    bool armed2 = false;
    std::optional<QDateTime> snoozedUntil;
    // Left empty during a snooze, which the status tells instead.
    std::optional<QDateTime> nextRing;
    Owner nextOwner = Owner::None;
    // What the sound rings for, while it rings.
    std::optional<Ring> ringing;
    // The day the clock reads, against which the next ring's day is told.
    QDate today;
};

QString AlarmStatusText(const AlarmStatus& status);

// The day of a coming ring as the status line puts it before its time:
// "today", "tomorrow", else "on" and the weekday's name in the user's
// language.
QString RingDayText(const QDate& day, const QDate& today);

// The status as the schedule stands, on the day today.
AlarmStatus StatusOf(const AlarmSchedule& schedule, const QDate& today);

} // namespace core
