#include "soundoutput.h"

#include "tone.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimerEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <cstring>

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

core::Pcm BuiltinTone()
{
    const std::vector<std::int16_t> tone = core::BuiltinAlarmTone(BuiltinToneRate);
    core::Pcm pcm;
    pcm.sampleRate = BuiltinToneRate;
    pcm.channels = 1;
    pcm.samples = QByteArray(reinterpret_cast<const char*>(tone.data()),
                             qsizetype(tone.size() * sizeof(std::int16_t)));
    return pcm;
}

QAudioFormat FormatOf(const core::Pcm& pcm)
{
    QAudioFormat format;
    format.setSampleRate(pcm.sampleRate);
    format.setChannelCount(pcm.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}
} // namespace

// One decoded sound, read round and round without a gap.
class SoundOutput::Loop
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

SoundOutput::SoundOutput(QObject* parent) : QObject(parent)
{
    // Closed while the application is still whole, not from its destructor,
    // where the audio library's own clean-up runs events.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &SoundOutput::stop);
    connect(&decoding, &QFutureWatcher<Decoded>::finished, this, &SoundOutput::decodingDone);
}

SoundOutput::~SoundOutput()
{
    stop();
}

// Runs on a worker thread: a WAV takes up to a few hundred milliseconds to
// decode, and the window must not stand still meanwhile.
SoundOutput::Decoded SoundOutput::Decode(const QString& path)
{
    const QFileInfo file(path);
    Decoded decoded;
    decoded.path = path;
    decoded.modified = file.lastModified();
    decoded.size = file.size();
    core::Expected<core::Pcm, core::WavProblem> pcm = core::ReadWav(path);
    if (pcm)
        decoded.pcm = std::move(*pcm);
    else
        decoded.tooLarge = pcm.error() == core::WavProblem::TooLarge;
    return decoded;
}

bool SoundOutput::Fresh(const Decoded& decoded, const QString& path)
{
    const QFileInfo file(path);
    return (decoded.pcm || decoded.tooLarge) && decoded.path == path && file.exists() &&
           file.lastModified() == decoded.modified && file.size() == decoded.size;
}

void SoundOutput::decodeInBackground(const QString& path)
{
    if (decoding.isRunning() && decodingPath == path)
        return;
    // A decoding of another file still running is left to finish unheeded.
    decodingPath = path;
    decoding.setFuture(QtConcurrent::run(&SoundOutput::Decode, path));
}

void SoundOutput::decodingDone()
{
    Decoded decoded = decoding.result();
    if (decoded.pcm || decoded.tooLarge)
        cache = decoded;
    if (!playWhenDecoded)
        return;
    playWhenDecoded = false;
    current.starting = false;
    start(decoded);
}

void SoundOutput::play(const QString& path)
{
    // The old stream goes first, so two sounds never overlap or mix.
    stop();
    current.playing = true;
    if (Fresh(cache, path))
        return start(cache);
    current.starting = true;
    playWhenDecoded = true;
    decodeInBackground(path);
}

void SoundOutput::start(const Decoded& decoded)
{
    std::optional<core::Pcm> pcm = decoded.pcm;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (pcm && !device.isNull() && !device.isFormatSupported(FormatOf(*pcm)))
        pcm.reset();
    current.builtinTone = !pcm;
    if (!pcm)
        pcm = BuiltinTone();
    if (decoded.tooLarge)
        // Queued, so whatever shows it does so once the tone has started.
        QMetaObject::invokeMethod(
            this,
            [this, path = QDir::toNativeSeparators(decoded.path)] {
                emit refused(tr("The alarm sound \"%1\" is too large to play; the "
                                "built-in alarm tone rings instead.")
                                 .arg(path));
            },
            Qt::QueuedConnection);
    if (device.isNull())
        return silent();

    const QAudioFormat format = FormatOf(*pcm);
    frameBytes = format.bytesPerFrame();
    loop = std::make_unique<Loop>(std::move(pcm->samples));
    sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(format.bytesForDuration(qint64(SinkBufferMillis) * 1000));
    connect(sink.get(), &QAudioSink::stateChanged, this, [this] {
        if (sink && failed())
            silent();
    });
    // Pushed rather than pulled: a pulling sink reads on its own timer, which
    // costs a period before the first sample and, with a small buffer, can
    // stall below the server's start threshold for good.
    output = sink->start();
    if (!output || failed())
        return silent();
    current.audible = true;
    topUp();
    topUpTimer.start(TopUpMillis, Qt::PreciseTimer, this);
}

void SoundOutput::stop()
{
    playWhenDecoded = false;
    topUpTimer.stop();
    output = nullptr;
    if (sink) {
        sink->disconnect(this);
        sink->stop();
    }
    sink.reset();
    loop.reset();
    current = SoundStatus();
    reportedSilence = false;
}

void SoundOutput::prepare(const QString& path)
{
    QMediaDevices::defaultAudioOutput();
    // A play waiting for its file comes first.
    if (!playWhenDecoded && !Fresh(cache, path))
        decodeInBackground(path);
}

void SoundOutput::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == topUpTimer.timerId())
        topUp();
    else
        QObject::timerEvent(event);
}

bool SoundOutput::failed() const
{
    return sink->error() != QAudio::NoError && sink->error() != QAudio::UnderrunError;
}

void SoundOutput::topUp()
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
void SoundOutput::silent()
{
    current.audible = false;
    if (reportedSilence)
        return;
    reportedSilence = true;
    emit unheard();
}

} // namespace platform
