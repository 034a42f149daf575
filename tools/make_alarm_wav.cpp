// Writes the default alarm sound, a 16-bit mono PCM WAV, to the path given.
// The build runs it so that a fresh build rings without any file to fetch.
// The file is replaced whole: a test or a packaging run may be reading it
// while a build writes it again.

#include "regularfile.h"
#include "tone.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>

namespace
{
void Put(QByteArray& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output.wav\n", argv[0]);
        return 2;
    }
    constexpr std::uint32_t Rate = 44100;
    const std::vector<std::int16_t> pcm = core::DefaultAlarmTone(int(Rate));
    const std::uint32_t dataBytes = std::uint32_t(pcm.size() * 2);

    QByteArray out;
    out.append("RIFF", 4);
    Put(out, 36 + dataBytes, 4);
    out.append("WAVEfmt ", 8);
    Put(out, 16, 4);       // fmt chunk size
    Put(out, 1, 2);        // PCM
    Put(out, 1, 2);        // mono
    Put(out, Rate, 4);     // frames per second
    Put(out, Rate * 2, 4); // bytes per second
    Put(out, 2, 2);        // bytes per frame
    Put(out, 16, 2);       // bits per sample
    out.append("data", 4);
    Put(out, dataBytes, 4);
    for (std::int16_t sample : pcm)
        Put(out, std::uint16_t(sample), 2);
    if (!core::ReplaceFile(QString::fromLocal8Bit(argv[1]), out)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
