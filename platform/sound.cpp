#include "sound.h"

#include "platform.h"
#include "tone.h"
#include "wavfile.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBasicTimer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <QTimerEvent>

#include <cstring>
#include <memory>

namespace platform
{

namespace
{
// The stream is written straight away on play, so the sound starts as soon
// as the server has it whatever the buffer's size; the buffer only has to
// cover the longest the user-interface thread may be busy between top-ups.
constexpr int SinkBufferMillis = 200;
constexpr int TopUpMillis = 10;
constexpr int BuiltinToneRate = 48000;

// One decoded sound, read round and round without a gap.
class Loop
{
public:
    explicit Loop(QByteArray pcm) : pcm(std::move(pcm)) {}
    void read(char* data, qint64 size)
    {
        for (qint64 done = 0; done < size;) {
            const qint64 chunk = std::min(size - done, qint64(pcm.size()) - position);
            std::memcpy(data + done, pcm.constData() + position, size_t(chunk));
            done += chunk;
            position = (position + chunk) % pcm.size();
        }
    }

private:
    QByteArray pcm;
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

// The same alarm rings every day and after every snooze: keep the last file
// decoded while it is unchanged on disk.
std::optional<Pcm> Decoded(const QString& path)
{
    static QString cachedPath;
    static QDateTime cachedModified;
    static qint64 cachedSize = -1;
    static std::optional<Pcm> cached;
    const QFileInfo file(path);
    if (file.exists() && path == cachedPath && file.lastModified() == cachedModified &&
        file.size() == cachedSize)
        return cached;
    cached = ReadWav(path);
    cachedPath = cached ? path : QString();
    cachedModified = file.lastModified();
    cachedSize = file.size();
    return cached;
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
        std::optional<Pcm> pcm = Decoded(path);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (pcm && !device.isNull() && !device.isFormatSupported(FormatOf(*pcm)))
            pcm.reset();
        status.builtinTone = !pcm;
        if (!pcm)
            pcm = BuiltinTone();
        if (device.isNull())
            return silent();

        const QAudioFormat format = FormatOf(*pcm);
        frameBytes = format.bytesPerFrame();
        loop = std::make_unique<Loop>(std::move(pcm->samples));
        sink = std::make_unique<QAudioSink>(device, format);
        sink->setBufferSize(format.bytesForDuration(SinkBufferMillis * 1000));
        QObject::connect(sink.get(), &QAudioSink::stateChanged, this, [this] {
            if (sink && failed())
                silent();
        });
        // Pushed rather than pulled: a pulling sink reads on its own timer,
        // which costs a period before the first sample and, with a small
        // buffer, can stall below the server's start threshold for good.
        output = sink->start();
        if (!output || failed())
            return silent();
        status.audible = true;
        topUp();
        topUpTimer.start(TopUpMillis, Qt::PreciseTimer, this);
    }

    void stop()
    {
        topUpTimer.stop();
        output = nullptr;
        if (sink) {
            sink->disconnect(this);
            sink->stop();
        }
        sink.reset();
        loop.reset();
        status = SoundStatus();
        reportedSilence = false;
    }

    SoundStatus status;
    std::function<void()> silentHandler;

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == topUpTimer.timerId())
            topUp();
        else
            QObject::timerEvent(event);
    }

private:
    bool failed() const
    {
        return sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError;
    }

    void topUp()
    {
        if (!sink || !output)
            return;
        const qint64 room = sink->bytesFree() - sink->bytesFree() % frameBytes;
        if (room <= 0)
            return;
        buffer.resize(room);
        loop->read(buffer.data(), room);
        output->write(buffer.constData(), room);
    }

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
    std::unique_ptr<Loop> loop;
    QIODevice* output = nullptr; // owned by the sink
    QBasicTimer topUpTimer;
    QByteArray buffer;
    int frameBytes = 1;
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
        // Closed while the application is still whole, not from its
        // destructor, where the audio library's own clean-up runs events.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, player,
                         [p = player.data()] { p->stop(); });
    }
    return player;
}
} // namespace

void RealPlaySoundLooping(const QString& path)
{
    if (Player* player = GetPlayer())
        player->play(path);
}

void PrepareSound(const QString& path)
{
    if (Hooks().playSound || !GetPlayer())
        return;
    QMediaDevices::defaultAudioOutput();
    Decoded(path);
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
