#include "wavfile.h"

#include <QFile>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#define ENABLE_SNDFILE_WINDOWS_PROTOTYPES 1
#endif
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform
{

namespace
{
// An alarm sound is seconds long; a huge file is looped from its first
// minutes rather than allowed to fill the memory.
constexpr sf_count_t MaxFrames = sf_count_t(48000) * 60 * 3;
constexpr sf_count_t BlockFrames = 4096;

struct CloseSndfile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, CloseSndfile>;

Sndfile Open(const QString& path, SF_INFO& info)
{
#ifdef _WIN32
    return Sndfile(sf_wchar_open(reinterpret_cast<LPCWSTR>(path.utf16()), SFM_READ, &info));
#else
    return Sndfile(sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
#endif
}

bool IsWavContainer(int format)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

std::int16_t ToInt16(float sample)
{
    return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// Appends frames of any channel count as one or two channels: more than two
// are mixed down, even channels to the left and odd ones to the right.
void AppendFrames(const float* in, sf_count_t frames, int channels, std::int16_t* out)
{
    for (sf_count_t f = 0; f < frames; ++f, in += channels) {
        if (channels <= 2) {
            for (int c = 0; c < channels; ++c)
                *out++ = ToInt16(in[c]);
            continue;
        }
        float left = 0, right = 0;
        for (int c = 0; c < channels; ++c)
            (c % 2 ? right : left) += in[c];
        *out++ = ToInt16(left / float((channels + 1) / 2));
        *out++ = ToInt16(right / float(channels / 2));
    }
}
} // namespace

std::optional<Pcm> ReadWav(const QString& path)
{
    // Only a regular file is a sound: opening a named pipe would wait for a
    // writer that never comes, and a device may never end.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    SF_INFO info{};
    Sndfile file = Open(path, info);
    // libsndfile reads many formats; the alarm plays WAV files only, as it
    // always has, and anything else gets the built-in tone.
    if (!file || !IsWavContainer(info.format) || info.channels < 1 || info.samplerate < 1 ||
        info.frames < 1)
        return std::nullopt;

    Pcm pcm;
    pcm.sampleRate = info.samplerate;
    pcm.channels = std::min(info.channels, 2);
    const qsizetype frameBytes = pcm.channels * qsizetype(sizeof(std::int16_t));
    // Floats keep 24-bit and float files exact until the final rounding, and
    // libsndfile scales every integer width to the same range.
    std::vector<float> block(size_t(BlockFrames) * size_t(info.channels));
    const sf_count_t wanted = std::min(info.frames, MaxFrames);
    pcm.samples.reserve(qsizetype(wanted) * frameBytes);
    for (sf_count_t done = 0; done < wanted;) {
        const sf_count_t got =
            sf_readf_float(file.get(), block.data(), std::min(BlockFrames, wanted - done));
        if (got < 1)
            break; // a file shorter than its header says plays what it has
        const qsizetype at = pcm.samples.size();
        pcm.samples.resize(at + qsizetype(got) * frameBytes);
        AppendFrames(block.data(), got, info.channels,
                     reinterpret_cast<std::int16_t*>(pcm.samples.data() + at));
        done += got;
    }
    if (pcm.samples.isEmpty())
        return std::nullopt;
    return pcm;
}

} // namespace platform
