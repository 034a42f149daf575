#include "sound.h"

namespace platform
{

// Placeholder until the audio output lands.
void RealPlaySoundLooping(const QString&) {}
void RealStopSound() {}

} // namespace platform
