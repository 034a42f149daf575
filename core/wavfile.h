#pragma once
// Reads a WAV file into 16-bit PCM ready to loop. Only RIFF/WAVE files are
// accepted, as the alarm promises WAV; the decoding itself is libsndfile's.

#include <QByteArray>
#include <QString>

#include <optional>

namespace core
{

struct Pcm {
    int sampleRate = 0;
    int channels = 0;   // 1 or 2; more are mixed down to two
    QByteArray samples; // interleaved signed 16-bit, native byte order
};

// Nothing when the file is missing, unreadable, not a WAV, or holds no sound.
std::optional<Pcm> ReadWav(const QString& path);
// The same for a WAV file's bytes.
std::optional<Pcm> DecodeWav(const QByteArray& bytes);

} // namespace core
