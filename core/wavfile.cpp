#include "wavfile.h"

#include "regularfile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace core
{

namespace
{
// An alarm sound is seconds long; a huge file is looped from its first
// minutes rather than allowed to fill the memory.
constexpr sf_count_t MaxFrames = sf_count_t(48000) * 60 * 3;
constexpr sf_count_t BlockFrames = 4096;
// Only the start of a larger file is read: it holds more than MaxFrames of
// any ordinary WAV.
constexpr qint64 MaxFileBytes = qint64(64) * 1024 * 1024;

struct CloseSndfile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, CloseSndfile>;

// libsndfile reading from memory.
struct Memory {
    const QByteArray& bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* memory)
{
    return static_cast<Memory*>(memory)->bytes.size();
}

sf_count_t Seek(sf_count_t offset, int whence, void* memory)
{
    auto* m = static_cast<Memory*>(memory);
    const sf_count_t base = whence == SEEK_CUR   ? m->position
                            : whence == SEEK_END ? sf_count_t(m->bytes.size())
                                                 : 0;
    m->position = std::clamp<sf_count_t>(base + offset, 0, m->bytes.size());
    return m->position;
}

sf_count_t Read(void* out, sf_count_t count, void* memory)
{
    auto* m = static_cast<Memory*>(memory);
    const sf_count_t n = std::clamp<sf_count_t>(count, 0, m->bytes.size() - m->position);
    std::memcpy(out, m->bytes.constData() + m->position, size_t(n));
    m->position += n;
    return n;
}

sf_count_t Write(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t Tell(void* memory)
{
    return static_cast<Memory*>(memory)->position;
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
    const auto bytes = ReadRegularFile(path, MaxFileBytes, OverLimit::ReadStart);
    if (!bytes)
        return std::nullopt;
    return DecodeWav(*bytes);
}

std::optional<Pcm> DecodeWav(const QByteArray& bytes)
{
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    Memory memory{bytes};
    SF_INFO info{};
    Sndfile file(sf_open_virtual(&io, SFM_READ, &info, &memory));
    // libsndfile reads many formats; the alarm plays WAV files only, and
    // anything else gets the built-in tone.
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

} // namespace core
