#pragma once
// Alarm tones made from nothing but arithmetic, so the program never depends
// on a sound file being present: the build writes one as the default
// "alarm.wav", and the sound service plays the other when a chosen file cannot
// be played. Plain C++ so the build's own generator can use it too.

#include <cstdint>
#include <vector>

namespace core
{

// The default alarm: two alternating high pitches, one second per loop.
std::vector<std::int16_t> DefaultAlarmTone(int sampleRate);

// The fallback for an unplayable file: four quick beeps and a pause, a
// different pattern so the user can tell the chosen sound was not used.
std::vector<std::int16_t> BuiltinAlarmTone(int sampleRate);

} // namespace core
