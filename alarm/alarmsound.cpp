#include "alarmsound.h"

#include "platform/platform.h"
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
