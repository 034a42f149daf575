#pragma once
// Reads a sound file into 16-bit PCM ready to loop: any format libsndfile
// decodes (WAV, FLAC, Ogg Vorbis, Opus, MP3 with libsndfile 1.1 or later).

#include "error.h"

#include <QByteArray>
#include <QString>

namespace core
{

struct Pcm {
    int sampleRate = 0;
    int channels = 0;   // 1 or 2; more are mixed down to two
    QByteArray samples; // interleaved signed 16-bit, native byte order
};

enum class WavProblem {
    NotPlayable, // missing, unreadable, no sound format, or no sound in it
    TooLarge,    // more samples than the alarm decodes (MaxWavSamples)
};

// A long sound is looped from its first three minutes at 48 kHz.
constexpr qint64 MaxWavFrames = qint64(48000) * 60 * 3;
// Those three minutes with eight channels, the widest layout ordinary WAV
// files have. Every frame is decoded with all its channels, so a file whose
// header asks for more (a thousand channels say) is refused at once rather
// than decoded for minutes.
constexpr qint64 MaxWavSamples = MaxWavFrames * 8;

// The sound of a sound file, or why there is none. Only the parts of the file
// the sound needs are read.
Expected<Pcm, WavProblem> ReadWav(const QString& path);

} // namespace core
