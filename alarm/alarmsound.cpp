/*
 * Resolves the alarm's sound path and hands it to the platform's sound service. Playing and
 * preparing share one resolver, so equal paths mean the same file.
 */
#include "alarmsound.h"

#include "platform/platform.h"
#include "platform/sound.h"
#include "storage/datafiles.h"

QString AlarmSoundPath(const QString& path)
{
    // From the program's directory, never the working directory.
    return path.isEmpty() ? storage::DataFilePath(QStringLiteral("alarm.wav")) : path;
}

void PlayAlarmSound(const QString& path)
{
    platform::PlaySoundLooping(AlarmSoundPath(path));
}

void StopSound()
{
    platform::StopSound();
}

void PrepareAlarmSound(const QString& path)
{
    platform::PrepareSound(AlarmSoundPath(path));
}
