#pragma once
// The real sound service behind platform::PlaySoundLooping/StopSound.

#include <QString>

namespace platform
{

void RealPlaySoundLooping(const QString& path);
void RealStopSound();

} // namespace platform
