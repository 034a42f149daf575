// Drives the real sound service against a live sound server and judges a
// recording of what reached the speakers; used by realaudio.sh.
//
//   sound_probe play <wav> <playMs> <quietMs>
//       plays the file looping for playMs, stops, stays quiet for quietMs.
//       With quietMs 0 it quits while still playing, as a program closed
//       during an alarm does. Exit 0 when an audio output took the stream,
//       3 when none did.
//   sound_probe analyze <raw s16le mono> <rate> <maxGapMs> <minSoundMs> <minTailMs>
//       Exit 0 when the sound lasts at least minSoundMs with no silence
//       longer than maxGapMs inside it, followed by at least minTailMs of
//       silence; 1 otherwise. Prints what it found either way.
//   sound_probe convert <in> <out> mp3|ogg
//       writes the sound of <in> as an MP3 or an Ogg Vorbis file, as a
//       student's ringtone comes.

#include "systemservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <sndfile.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
int Play(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    QCoreApplication app(argc, argv);
    const QString wav = QString::fromLocal8Bit(argv[2]);
    const int playMs = std::atoi(argv[3]);
    const int quietMs = std::atoi(argv[4]);
    int result = 0;
    platform::SystemServices sound;
    // The file is decoded away from the event loop; the stream opens after.
    // The times count from then: on a busy machine that can take a while.
    QTimer started;
    QObject::connect(&started, &QTimer::timeout, [&] {
        const platform::SoundStatus status = sound.soundStatus();
        if (status.starting)
            return;
        started.stop();
        std::printf("playing: audible=%d builtinTone=%d\n", status.audible, status.builtinTone);
        if (!status.audible)
            result = 3;
        QTimer::singleShot(playMs, [&] {
            if (!sound.soundStatus().audible)
                result = 3;
            if (quietMs > 0)
                sound.stopSound();
        });
        QTimer::singleShot(playMs + quietMs, &app, &QCoreApplication::quit);
    });
    QTimer::singleShot(0, [&] {
        sound.playSoundLooping(wav);
        started.start(1);
    });
    app.exec();
    return result;
}

int Analyze(int argc, char** argv)
{
    if (argc != 7)
        return 2;
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype count = bytes.size() / 2;
    const double perMs = std::atoi(argv[3]) / 1000.0;
    const int maxGapMs = std::atoi(argv[4]);
    const int minSoundMs = std::atoi(argv[5]);
    const int minTailMs = std::atoi(argv[6]);

    constexpr int Threshold = 200; // well above rounding noise, far below the tone
    qsizetype first = -1, last = -1, longestGap = 0, gapStart = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (std::abs(samples[i]) <= Threshold)
            continue;
        if (first < 0)
            first = i;
        if (last >= 0)
            longestGap = std::max(longestGap, i - last - 1);
        if (last >= 0 && i - last - 1 == longestGap)
            gapStart = last + 1;
        last = i;
    }
    const double recordedMs = count / perMs;
    if (first < 0) {
        std::printf("recorded %.0f ms, all silent\n", recordedMs);
        return 1;
    }
    const double soundMs = (last - first + 1) / perMs;
    const double gapMs = longestGap / perMs;
    const double tailMs = (count - last - 1) / perMs;
    std::printf("recorded %.0f ms: silence %.0f ms, sound %.0f ms (longest pause %.0f ms at "
                "%.0f ms), then silence %.0f ms\n",
                recordedMs, first / perMs, soundMs, gapMs, gapStart / perMs, tailMs);
    const bool ok = soundMs >= minSoundMs && gapMs <= maxGapMs && tailMs >= minTailMs;
    return ok ? 0 : 1;
}
int Convert(int argc, char** argv)
{
    if (argc != 5)
        return 2;
    SF_INFO in{};
    SNDFILE* source = sf_open(argv[2], SFM_READ, &in);
    if (!source)
        return 1;
    SF_INFO out{};
    out.samplerate = in.samplerate;
    out.channels = in.channels;
    out.format = qstrcmp(argv[4], "mp3") == 0 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                              : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* target = sf_open(argv[3], SFM_WRITE, &out);
    if (!target) {
        sf_close(source);
        return 1;
    }
    std::vector<float> block(size_t(4096) * size_t(in.channels));
    for (sf_count_t got; (got = sf_readf_float(source, block.data(), 4096)) > 0;)
        sf_writef_float(target, block.data(), got);
    sf_close(source);
    return sf_close(target) == 0 ? 0 : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "convert") == 0)
        return Convert(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "play") == 0)
        return Play(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "analyze") == 0)
        return Analyze(argc, argv);
    std::fprintf(stderr, "usage: sound_probe play|analyze|convert ...\n");
    return 2;
}
