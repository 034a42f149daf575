#pragma once
// The alarm clock's two data files: "alarm.dat" holds the two alarm times as
// TimeText lines, "alarmfile.dat" the chosen sound's path with no line end.

#include <QString>
#include <QTime>

#include <optional>

extern const QString AlarmTimesFile;
extern const QString AlarmSoundFile;

// alarm 1, a line feed, alarm 2; the file conventions make that CR LF.
QString AlarmTimesText(const QTime& alarm1, const QTime& alarm2);

// A saved alarm time. Times written under another regional format (24-hour
// or English 12-hour) are read too, so a change of settings keeps the alarms.
std::optional<QTime> ParseAlarmTime(const QString& line);
