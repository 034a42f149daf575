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
};

QString AlarmStatusText(const AlarmStatus& status);

// The status as the schedule stands.
AlarmStatus StatusOf(const AlarmSchedule& schedule);

} // namespace core
