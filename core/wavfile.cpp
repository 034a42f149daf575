#include "wavfile.h"

#include "regularfile.h"

#include <QIODevice>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace core
{

namespace
{
constexpr sf_count_t BlockFrames = 4096;

struct CloseSndfile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using Sndfile = std::unique_ptr<SNDFILE, CloseSndfile>;

// libsndfile reading from a Qt device: a file is read only where the decoder
// looks, so a header claiming gigabytes costs nothing until it is believed.
QIODevice* Device(void* device)
{
    return static_cast<QIODevice*>(device);
}

sf_count_t Length(void* device)
{
    return Device(device)->size();
}

sf_count_t Seek(sf_count_t offset, int whence, void* device)
{
    QIODevice* d = Device(device);
    const sf_count_t base = whence == SEEK_CUR ? d->pos() : whence == SEEK_END ? d->size() : 0;
    d->seek(std::clamp<sf_count_t>(base + offset, 0, d->size()));
    return d->pos();
}

sf_count_t Read(void* out, sf_count_t count, void* device)
{
    const qint64 got =
        Device(device)->read(static_cast<char*>(out), std::max<sf_count_t>(count, 0));
    return std::max<qint64>(got, 0);
}

sf_count_t Write(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t Tell(void* device)
{
    return Device(device)->pos();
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
        // Even channels go left, odd ones right: an odd count leaves one more
        // on the left.
        const int leftChannels = (channels + 1) / 2;
        const int rightChannels = channels / 2;
        *out++ = ToInt16(left / float(leftChannels));
        *out++ = ToInt16(right / float(rightChannels));
    }
}

Expected<Pcm, WavProblem> Decode(QIODevice& device)
{
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    Sndfile file(sf_open_virtual(&io, SFM_READ, &info, &device));
    // Whatever libsndfile reads (WAV, FLAC, Ogg Vorbis, Opus, MP3...) rings;
    // anything else gets the built-in tone.
    if (!file || info.channels < 1 || info.samplerate < 1 || info.frames < 1)
        return WavProblem::NotPlayable;
    const sf_count_t wanted = std::min<sf_count_t>(info.frames, MaxWavFrames);
    if (wanted * info.channels > MaxWavSamples)
        return WavProblem::TooLarge;

    Pcm pcm;
    pcm.sampleRate = info.samplerate;
    pcm.channels = std::min(info.channels, 2);
    const qsizetype frameBytes = pcm.channels * qsizetype(sizeof(std::int16_t));
    // Floats keep 24-bit and float files exact until the final rounding, and
    // libsndfile scales every integer width to the same range.
    std::vector<float> block(size_t(BlockFrames) * size_t(info.channels));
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
        return WavProblem::NotPlayable;
    return pcm;
}
} // namespace

Expected<Pcm, WavProblem> ReadWav(const QString& path)
{
    Expected<std::unique_ptr<QFile>, ReadProblem> file = OpenRegularFile(path);
    if (!file)
        return WavProblem::NotPlayable;
    return Decode(**file);
}

} // namespace core
