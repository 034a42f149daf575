#pragma once
// The alarm clock's two data files: "alarm.dat" holds the two alarm times as
// TimeText lines, "alarmfile.dat" the chosen sound's path with no line end.

#include <QString>
#include <QStringList>
#include <QTime>

#include <array>
#include <optional>

namespace core
{

class DataFolder;

// alarm 1, a line feed, alarm 2; the file conventions make that CR LF.
QString AlarmTimesText(const QTime& alarm1, const QTime& alarm2);

// A saved alarm time. Times written under another regional format (24-hour
// or English 12-hour) are read too, so a change of settings keeps the alarms.
std::optional<QTime> ParseAlarmTime(const QString& line);

// Both alarm pickers start at this time of day, which a fresh data folder
// keeps until the user sets another (pinned by the alarm page's tests).
extern const QTime AlarmPickerStart;

// The two alarm times after reading "alarm.dat" into pickers showing shown:
// a missing line, or one that is not a time, leaves its picker as it was.
std::array<QTime, 2> AlarmTimesFromLines(const QStringList& lines, std::array<QTime, 2> shown);

// The chosen sound's path from the lines of "alarmfile.dat": the last line
// wins; an empty file leaves the path empty.
QString SoundPathFromLines(const QStringList& lines);

// The file the alarm plays for the chosen path: an empty path means the
// default "alarm.wav" in the data folder, never the working directory.
QString SoundToPlay(const QString& chosenPath, const DataFolder& folder);

} // namespace core
