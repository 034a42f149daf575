#include "sound.h"

#include "tone.h"
#include "wavfile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>

#include <cstring>
#include <limits>
#include <memory>

namespace platform
{

namespace
{
// A sink buffer of a few tens of milliseconds: the sound starts as soon as
// the server has it, and a stop is heard at once.
constexpr int SinkBufferMillis = 40;
constexpr int BuiltinToneRate = 48000;

// Endless reading over one decoded sound, so the sink loops it without a gap.
class LoopingPcm : public QIODevice
{
public:
    LoopingPcm(QByteArray pcm, int frameBytes, QObject* parent)
        : QIODevice(parent), pcm(std::move(pcm)), frameBytes(frameBytes)
    {
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 wanted = maxSize - maxSize % frameBytes;
        for (qint64 done = 0; done < wanted;) {
            const qint64 chunk = std::min(wanted - done, qint64(pcm.size()) - position);
            std::memcpy(data + done, pcm.constData() + position, size_t(chunk));
            done += chunk;
            position = (position + chunk) % pcm.size();
        }
        return wanted;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray pcm;
    qint64 frameBytes;
    qint64 position = 0;
};

Pcm BuiltinTone()
{
    const std::vector<std::int16_t> tone = BuiltinAlarmTone(BuiltinToneRate);
    Pcm pcm;
    pcm.sampleRate = BuiltinToneRate;
    pcm.channels = 1;
    pcm.samples = QByteArray(reinterpret_cast<const char*>(tone.data()),
                             qsizetype(tone.size() * sizeof(std::int16_t)));
    return pcm;
}

QAudioFormat FormatOf(const Pcm& pcm)
{
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

class Player : public QObject
{
public:
    explicit Player(QObject* parent) : QObject(parent) {}
    ~Player() override { stop(); }

    void play(const QString& path)
    {
        // The old stream goes first, so two sounds never overlap or mix.
        stop();
        status.playing = true;
        std::optional<Pcm> pcm = ReadWav(path);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (pcm && !device.isNull() && !device.isFormatSupported(FormatOf(*pcm)))
            pcm.reset();
        status.builtinTone = !pcm;
        if (!pcm)
            pcm = BuiltinTone();
        if (device.isNull())
            return silent();

        const QAudioFormat format = FormatOf(*pcm);
        sink = std::make_unique<QAudioSink>(device, format);
        sink->setBufferSize(format.bytesForDuration(SinkBufferMillis * 1000));
        source =
            std::make_unique<LoopingPcm>(std::move(pcm->samples), format.bytesPerFrame(), nullptr);
        source->open(QIODevice::ReadOnly);
        QObject::connect(sink.get(), &QAudioSink::stateChanged, this, [this] {
            if (sink && sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError)
                silent();
        });
        sink->start(source.get());
        if (sink && sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError)
            return silent();
        status.audible = true;
    }

    void stop()
    {
        if (sink) {
            sink->disconnect(this);
            sink->stop();
        }
        sink.reset();
        source.reset();
        status = SoundStatus();
        reportedSilence = false;
    }

    SoundStatus status;
    std::function<void()> silentHandler;

private:
    // Once per play: an error can arrive both from start() and as a state change.
    void silent()
    {
        status.audible = false;
        if (reportedSilence)
            return;
        reportedSilence = true;
        if (silentHandler)
            silentHandler();
    }

    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<LoopingPcm> source;
    bool reportedSilence = false;
};

// Created on the first play and owned by the application, so it is gone
// before the audio system is.
QPointer<Player>& ThePlayer()
{
    static QPointer<Player> player;
    return player;
}

std::function<void()>& SilentHandler()
{
    static std::function<void()> handler;
    return handler;
}

Player* GetPlayer()
{
    QPointer<Player>& player = ThePlayer();
    if (!player && QCoreApplication::instance()) {
        player = new Player(QCoreApplication::instance());
        player->silentHandler = SilentHandler();
    }
    return player;
}
} // namespace

void RealPlaySoundLooping(const QString& path)
{
    if (Player* player = GetPlayer())
        player->play(path);
}

void RealStopSound()
{
    // Nothing to stop before the first play; do not open audio just for that.
    if (ThePlayer())
        ThePlayer()->stop();
}

SoundStatus CurrentSound()
{
    return ThePlayer() ? ThePlayer()->status : SoundStatus();
}

void SetSilentSoundHandler(std::function<void()> handler)
{
    SilentHandler() = handler;
    if (ThePlayer())
        ThePlayer()->silentHandler = std::move(handler);
}

} // namespace platform
