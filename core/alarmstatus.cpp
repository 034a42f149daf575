/*
 * Turns the state of an alarm schedule into one translated line of text. StatusOf copies what the
 * line needs into an AlarmStatus, and AlarmStatusText words it without the schedule, leaving the
 * day to RingDayText. The cases are tried in a fixed order, and the first that applies ends the
 * function: ringing, snoozed, nothing armed, both armed, one armed.
 */
#include "alarmstatus.h"

#include "regional.h"

#include <QCoreApplication>
#include <QLocale>

namespace core
{

// The times are put in as the alarms' pickers show them, in the user's
// regional format.
QString AlarmStatusText(const AlarmStatus& status)
{
    if (status.ringing) {
        switch (*status.ringing) {
        case Ring::Alarm1:
            return QCoreApplication::translate("AlarmStatus", "Alarm 1 is ringing.");
        case Ring::Alarm2:
            return QCoreApplication::translate("AlarmStatus", "Alarm 2 is ringing.");
        case Ring::SnoozeOver:
            return QCoreApplication::translate("AlarmStatus", "The snooze is ringing.");
        }
    }
    // Tested before the armed flags, so a snooze is told even when neither alarm is armed.
    if (status.snoozedUntil)
        return QCoreApplication::translate("AlarmStatus", "Snoozed until %1")
            .arg(TimeText(status.snoozedUntil->time()));
    if (!status.armed1 && !status.armed2)
        return QString();
    // Time and day stay empty together when no next ring is known; both branches below return
    // before using them in that case.
    const QString at = status.nextRing ? TimeText(status.nextRing->time()) : QString();
    const QString day =
        status.nextRing ? RingDayText(status.nextRing->date(), status.today) : QString();
    // The number is put in first and takes %1; day and time then go in together as %2 and %3, so
    // neither text is searched for markers.
    if (status.armed1 && status.armed2) {
        if (!status.nextRing)
            return QCoreApplication::translate("AlarmStatus", "Alarms 1 and 2 are armed.");
        //: %2 is "today", "tomorrow" or "on Monday".
        return QCoreApplication::translate(
                   "AlarmStatus", "Alarms 1 and 2 are armed; alarm %1 rings next, %2 at %3.")
            .arg(status.nextOwner == Owner::Alarm1 ? 1 : 2)
            .arg(day, at);
    }
    // Exactly one alarm is armed here, since neither and both have returned above.
    const int alarm = status.armed1 ? 1 : 2;
    if (!status.nextRing)
        return QCoreApplication::translate("AlarmStatus", "Alarm %1 is armed.").arg(alarm);
    //: %2 is "today", "tomorrow" or "on Monday".
    return QCoreApplication::translate("AlarmStatus", "Alarm %1 is armed and rings %2 at %3.")
        .arg(alarm)
        .arg(day, at);
}

QString RingDayText(const QDate& day, const QDate& today)
{
    if (day == today)
        return QCoreApplication::translate("AlarmStatus", "today");
    if (day == today.addDays(1))
        return QCoreApplication::translate("AlarmStatus", "tomorrow");
    //: %1 is a weekday's name: "on Monday".
    return QCoreApplication::translate("AlarmStatus", "on %1")
        .arg(QLocale().dayName(day.dayOfWeek()));
}

AlarmStatus StatusOf(const AlarmSchedule& schedule, const QDate& today)
{
    AlarmStatus status;
    status.today = today;
    status.armed1 = schedule.armed(0);
    status.armed2 = schedule.armed(1);
    status.ringing = schedule.sounding().ring();
    // A running snooze leaves nextRing empty and nextOwner at None, so readers must test
    // snoozedUntil first.
    if (const std::optional<qint64> end = schedule.snoozeEndSecond())
        status.snoozedUntil = QDateTime::fromSecsSinceEpoch(*end);
    else if (const auto next = schedule.nextAlarm()) {
        status.nextRing = QDateTime::fromSecsSinceEpoch(next->first);
        status.nextOwner = next->second;
    }
    return status;
}

} // namespace core
