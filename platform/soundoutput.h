#pragma once
// The sound output behind SystemServices: the WAV decoded into memory on a
// worker thread and looped into the desktop's sound server through a
// small-buffered audio sink.

#include "servicetypes.h"
#include "wavfile.h"

#include <QBasicTimer>
#include <QByteArray>
#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>

class QAudioSink;
class QIODevice;

namespace platform
{

class SoundOutput : public QObject
{
    Q_OBJECT

public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // Replaces whatever plays with the file at path, looping; a file that
    // cannot be played gives the built-in tone. A file not yet decoded
    // starts once a worker has decoded it.
    void play(const QString& path);
    void stop();
    // Connects to the sound server and decodes the file ahead of a play.
    void prepare(const QString& path);
    SoundStatus status() const { return current; }

signals:
    // Once per play: no audio output took the sound.
    void unheard();
    // The file is refused (too large to decode); the tone plays instead.
    void refused(const QString& text);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    class Loop;
    // A file's decoded sound, with the stamps that tell whether the file is
    // still the one decoded.
    struct Decoded {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        std::optional<core::Pcm> pcm;
        bool tooLarge = false;
    };
    static Decoded Decode(const QString& path);
    // Whether decoded still holds the file now at path.
    static bool Fresh(const Decoded& decoded, const QString& path);
    void decodeInBackground(const QString& path);
    void decodingDone();
    void start(const Decoded& decoded);
    bool failed() const;
    void topUp();
    void silent();

    // The same alarm rings every day and after every snooze: the last file
    // stays decoded while it is unchanged on disk.
    Decoded cache;
    // The file being decoded, and whether a play waits for it.
    QFutureWatcher<Decoded> decoding;
    QString decodingPath;
    bool playWhenDecoded = false;

    SoundStatus current;
    std::unique_ptr<QAudioSink> sink;
    std::unique_ptr<Loop> loop;
    QIODevice* output = nullptr; // owned by the sink
    QBasicTimer topUpTimer;
    QByteArray buffer;
    int frameBytes = 1;
    bool reportedSilence = false;
};

} // namespace platform
