#pragma once
// The real sound service behind platform::PlaySoundLooping/StopSound: the
// WAV decoded into memory and looped into the desktop's sound server through
// a small-buffered audio sink. Nothing is opened until the first play.

#include <QString>

#include <functional>

namespace platform
{

void RealPlaySoundLooping(const QString& path);
void RealStopSound();

// Connects to the sound server and decodes the file ahead of a play, so the
// first alarm of a run starts as quickly as the later ones. Does nothing
// while the sound service is replaced (tests).
void PrepareSound(const QString& path);

struct SoundStatus {
    bool playing = false;     // a loop has been asked for and not stopped
    bool builtinTone = false; // the chosen file could not be played
    bool audible = false;     // an audio output accepted the stream
};
SoundStatus CurrentSound();

// Called when a sound should play but the system has no audio output, so
// that the program can draw attention some other way.
void SetSilentSoundHandler(std::function<void()> handler);

} // namespace platform
