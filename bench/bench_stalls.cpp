// How long the window stands still, and what it costs, when the user opens a
// Note Taker page over ten megabytes of notes, and when an alarm sound is
// played that takes long to decode (or is refused as too large). One case per
// run, so that the peak memory figure is that case's own:
//
//   bench_stalls notes blank-crcrlf|blank-lf|prose|one-line [old]
//   bench_stalls sound thousand-channels|stereo-3min|eight-channel-3min [old]
//
// "old" does the work the way it was done before, for comparison: a bare
// editor given the whole text at once, as the notepad did before it filled in
// slices; the file decoded on the window's thread, as the sound output did
// before it decoded on a worker. The event loop's stalls are found with a 1 ms
// heartbeat timer: the longest gap between two of its beats is the longest
// time the window did not answer. Run with a sound server (bench/run_stalls.sh
// starts one on a null sink) for the sound's time to the first sample.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "notepad.h"
#include "soundfiles.h"
#include "systemservices.h"
#include "tabs.h"
#include "wavfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>

#include <sndfile.h>

#include <cstdio>
#include <functional>

namespace
{
constexpr qint64 TenMegabytes = 10 * 1000 * 1000;

// The largest gap between beats of a 1 ms timer while the loop runs until
// done() holds (and a little after).
class Heartbeat
{
public:
    Heartbeat()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.nsecsElapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
    }
    void start()
    {
        clock.start();
        last = 0;
        timer.start();
    }
    double longestMs() const { return longest / 1e6; }
    double elapsedMs() const { return clock.nsecsElapsed() / 1e6; }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
};

// Runs the event loop until done() holds, then for settleMs more.
void RunUntil(const std::function<bool()>& done, int settleMs = 200)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 600000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < settleMs)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

double ProcMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

QByteArray NotesFile(const QByteArray& kind)
{
    QByteArray bytes;
    bytes.reserve(TenMegabytes + 100);
    if (kind == "blank-crcrlf") // as the program writes blank lines
        while (bytes.size() < TenMegabytes)
            bytes += "\r\r\n";
    else if (kind == "blank-lf") // as an editor elsewhere writes them
        bytes.fill('\n', TenMegabytes);
    else if (kind == "prose")
        while (bytes.size() < TenMegabytes)
            bytes += "a line of the student's notes, about forty bytes\r\r\n";
    else if (kind == "one-line")
        for (int i = 0; bytes.size() < TenMegabytes; ++i)
            bytes += QByteArray::number(i) + ' ';
    return bytes;
}

int Notes(const QByteArray& kind, bool old)
{
    FakePlatform fake;
    fake.seedEmptyDataFiles();
    fake.write(QStringLiteral("notes.txt"), NotesFile(kind));
    QElapsedTimer loading;
    loading.start();
    MainWindow form(fake, fake.dataFolder());
    const double loadMs = loading.nsecsElapsed() / 1e6;
    form.show();
    RunUntil([] { return true; });
    const double before = ProcMiB("VmRSS:");

    Heartbeat beat;
    NotePad* notes = Find<NotePad>(form, "notesPage", "notes");
    QPlainTextEdit bare;
    double filledMs = 0;
    beat.start();
    if (old) {
        // Before: the whole text set at once when the page was first shown.
        const QString text = notes->text();
        QTimer::singleShot(0, [&] {
            bare.setGeometry(notes->geometry());
            bare.setLineWrapMode(QPlainTextEdit::WidgetWidth);
            bare.show();
            bare.setPlainText(text);
            filledMs = beat.elapsedMs();
        });
        RunUntil([&] { return filledMs > 0; });
    } else {
        QTimer::singleShot(0, [&] { ShowPage(form, Page::Notes); });
        RunUntil([&] {
            if (filledMs == 0 && notes->isVisible() && notes->holdsAll())
                filledMs = beat.elapsedMs();
            return filledMs > 0;
        });
    }
    std::printf("notes %-12s %s load %7.0f ms  open: longest stall %7.1f ms, whole text in "
                "%7.0f ms  RSS %6.0f -> %6.0f MiB, peak %6.0f MiB\n",
                kind.constData(), old ? "old" : "new", loadMs, beat.longestMs(), filledMs, before,
                ProcMiB("VmRSS:"), ProcMiB("VmHWM:"));
    return 0;
}

int Sound(const QByteArray& kind, bool old)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    const bool made = kind == "thousand-channels" ? WriteThousandChannels(path)
                      : kind == "stereo-3min"
                          ? WriteToneFile(path, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, ThreeMinutes)
                      : kind == "eight-channel-3min"
                          ? WriteToneFile(path, 8, SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, ThreeMinutes)
                          : false;
    if (!made) {
        std::fprintf(stderr, "cannot make the %s file\n", kind.constData());
        return 2;
    }
    platform::SystemServices sound;
    QString told;
    QObject::connect(&sound, &platform::Services::soundRefused,
                     [&told](const QString& text) { told = text; });
    // The sound server connected beforehand, as the window's first arming does.
    sound.prepareSound(dir.filePath(QStringLiteral("none.wav")));
    RunUntil([] { return true; });
    if (old) {
        // Decoded once beforehand, so that the play below finds it ready and
        // the decoding on the window's thread is all the time it takes, as
        // it was.
        sound.playSoundLooping(path);
        RunUntil([&] { return !sound.soundStatus().starting; });
        sound.stopSound();
        told.clear();
    }

    Heartbeat beat;
    double startedMs = 0;
    beat.start();
    QTimer::singleShot(0, [&] {
        if (old)
            core::ReadWav(path);
        sound.playSoundLooping(path);
    });
    RunUntil([&] {
        if (startedMs == 0 && sound.soundStatus().playing && !sound.soundStatus().starting)
            startedMs = beat.elapsedMs();
        return startedMs > 0;
    });
    const platform::SoundStatus status = sound.soundStatus();
    std::printf("sound %-18s %s play: longest stall %6.1f ms, sound started after %7.1f ms "
                "(%s%s)%s\n",
                kind.constData(), old ? "old" : "new", beat.longestMs(), startedMs,
                status.builtinTone ? "built-in tone" : "the file",
                status.audible ? ", heard" : ", no audio output", told.isEmpty() ? "" : ", told");
    sound.stopSound();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray what = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    const QByteArray kind = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (what == "notes" && !NotesFile(kind).isEmpty())
        return Notes(kind, argc > 3 && qstrcmp(argv[3], "old") == 0);
    if (what == "sound")
        return Sound(kind, argc > 3 && qstrcmp(argv[3], "old") == 0);
    std::fprintf(stderr, "usage: bench_stalls notes blank-crcrlf|blank-lf|prose|one-line [old]\n"
                         "       bench_stalls sound thousand-channels|stereo-3min|"
                         "eight-channel-3min [old]\n");
    return 2;
}
