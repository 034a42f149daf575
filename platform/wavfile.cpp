#include "wavfile.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace platform
{

namespace
{
// An alarm sound is seconds long; a huge file is looped from its first
// minutes rather than allowed to fill the memory.
constexpr sf_count_t MaxFrames = sf_count_t(48000) * 60 * 5;

struct CloseSndfile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

bool IsWavContainer(int format)
{
    const int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

std::int16_t ToInt16(float sample)
{
    return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}
} // namespace

std::optional<Pcm> ReadWav(const QString& path)
{
    SF_INFO info{};
#ifdef Q_OS_WIN
    std::unique_ptr<SNDFILE, CloseSndfile> file(
        sf_wchar_open(reinterpret_cast<const wchar_t*>(path.utf16()), SFM_READ, &info));
#else
    std::unique_ptr<SNDFILE, CloseSndfile> file(
        sf_open(QFile::encodeName(path).constData(), SFM_READ, &info));
#endif
    if (!file || !IsWavContainer(info.format) || info.channels < 1 || info.samplerate < 1 ||
        info.frames < 1)
        return std::nullopt;

    // Floats keep 24-bit and float files exact until the final rounding, and
    // libsndfile scales every integer width to the same range.
    const sf_count_t wanted = std::min(info.frames, MaxFrames);
    std::vector<float> frames(size_t(wanted) * size_t(info.channels));
    const sf_count_t got = sf_readf_float(file.get(), frames.data(), wanted);
    if (got < 1)
        return std::nullopt;

    Pcm pcm;
    pcm.sampleRate = info.samplerate;
    pcm.channels = std::min(info.channels, 2);
    pcm.samples.resize(qsizetype(got) * pcm.channels * qsizetype(sizeof(std::int16_t)));
    auto* out = reinterpret_cast<std::int16_t*>(pcm.samples.data());
    for (sf_count_t f = 0; f < got; ++f) {
        const float* in = &frames[size_t(f) * size_t(info.channels)];
        if (info.channels <= 2) {
            for (int c = 0; c < info.channels; ++c)
                *out++ = ToInt16(in[c]);
            continue;
        }
        // Even channels to the left, odd to the right.
        float left = 0, right = 0;
        for (int c = 0; c < info.channels; ++c)
            (c % 2 ? right : left) += in[c];
        *out++ = ToInt16(left / float((info.channels + 1) / 2));
        *out++ = ToInt16(right / float(info.channels / 2));
    }
    return pcm;
}

} // namespace platform
