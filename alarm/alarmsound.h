#pragma once
// The two sound operations of the whole alarm clock. Playing is asynchronous
// and loops until StopSound; each play replaces whatever was playing.

#include <QString>

// An empty path means the default "alarm.wav" in the program's directory.
void PlayAlarmSound(const QString& path);
void StopSound();
// Readies the sound service for a coming PlayAlarmSound of the same path.
void PrepareAlarmSound(const QString& path);

// The file PlayAlarmSound plays for a path.
QString AlarmSoundPath(const QString& path);
