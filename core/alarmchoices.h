#pragma once
// The alarm clock's own choices beyond the two times and the sound: the days
// each alarm rings on and whether the armed alarms stay armed across a
// restart (and, when they do, which are). Kept in "alarmchoices.dat", one
// "name=value" line each:
//
//   days1=1111100      Monday to Sunday, 1 where alarm 1 rings
//   days2=1111111
//   keep-armed=1
//   armed1=1           only meaningful with keep-armed=1
//   armed2=0

#include "alarmschedule.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace core
{

struct AlarmChoices {
    std::array<WeekDays, 2> days = {EveryDay, EveryDay};
    bool keepArmed = false;
    std::array<bool, 2> armed = {false, false};

    bool operator==(const AlarmChoices& other) const
    {
        return days == other.days && keepArmed == other.keepArmed && armed == other.armed;
    }
    bool operator!=(const AlarmChoices& other) const { return !(*this == other); }
};

// The file's text, lines separated by line feeds. The armed states are
// written only as kept: without keep-armed both read as disarmed.
QString AlarmChoicesText(const AlarmChoices& choices);

// The choices read back; nothing when the lines are not such a file (a name
// unknown or repeated, a value of the wrong shape, a line missing), so the
// caller falls back to the defaults as a whole rather than half of them.
std::optional<AlarmChoices> AlarmChoicesFromLines(const QStringList& lines);

} // namespace core
