#pragma once
// Sound files made in the test or benchmark rather than kept as binary
// fixtures, written by libsndfile (link PkgConfig::SNDFILE to use them).

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <vector>

// A 48 kHz file of the given libsndfile format holding a quarter-scale sine
// of about 440 Hz in every channel.
inline bool WriteToneFile(const QString& path, int channels, int format, sf_count_t frames)
{
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = channels;
    info.format = format;
    SNDFILE* sound = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!sound)
        return false;
    constexpr sf_count_t BlockFrames = 4800; // a whole number of periods
    std::vector<float> block(size_t(BlockFrames) * size_t(channels));
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = 0.25f * float(std::sin(double(i / size_t(channels)) * 0.0576));
    for (sf_count_t done = 0; done < frames; done += BlockFrames)
        sf_writef_float(sound, block.data(), std::min(BlockFrames, frames - done));
    return sf_close(sound) == 0;
}

// Three minutes of 48 kHz sound, the longest the alarm decodes.
constexpr sf_count_t ThreeMinutes = sf_count_t(48000) * 180;

// An RF64 file of a thousand float channels whose header claims a gigabyte of
// sound, held in a sparse file of a few kilobytes: decoding every channel of
// every frame would take minutes.
inline bool WriteThousandChannels(const QString& path)
{
    if (!WriteToneFile(path, 1024, SF_FORMAT_RF64 | SF_FORMAT_FLOAT, 1))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray header = file.read(4096);
    const qsizetype ds64 = header.indexOf("ds64");
    const qsizetype data = header.indexOf("data");
    if (ds64 < 0 || data < 0)
        return false;
    constexpr quint64 Size = quint64(1) << 30;
    const quint64 dataBytes = Size - quint64(data) - 8;
    qToLittleEndian<quint64>(Size - 8, header.data() + ds64 + 8);
    qToLittleEndian<quint64>(dataBytes, header.data() + ds64 + 16);
    qToLittleEndian<quint64>(dataBytes / (1024 * 4), header.data() + ds64 + 24);
    file.seek(0);
    return file.write(header) == header.size() && file.resize(qint64(Size));
}
