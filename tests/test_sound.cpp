// The real sound service, on a machine without any sound server: which WAV
// files it decodes and which fall back to the built-in tone, that a play and a
// stop return at once whatever the file (decoding runs on a worker), that a
// file too large to decode rings the tone with a word to the user, and that
// an alarm nobody can hear brings the window forward instead.

#include "fakeplatform.h"
#include "find.h"
#include "mainwindow.h"
#include "soundfiles.h"
#include "tabs.h"
#include "waitfornothing.h"
#include "wavfile.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimeEdit>

#include <QtEndian>
#include <QtTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;

// A one-channel-or-more WAV of a 440 Hz tone at half scale, written by hand so
// the test does not share the decoder's idea of the format.
QByteArray WavFile(int formatTag, int bits, int channels, int rate, int frames)
{
    QByteArray data;
    for (int f = 0; f < frames; ++f) {
        const double v = 0.5 * std::sin(2 * Pi * 440 * f / rate);
        for (int c = 0; c < channels; ++c) {
            if (formatTag == 3) {
                float x = float(v);
                data.append(reinterpret_cast<const char*>(&x), 4);
            } else if (bits == 8) {
                data.append(char(quint8(128 + std::lround(v * 127))));
            } else {
                const qint32 x = qint32(std::lround(v * ((1 << (bits - 1)) - 1)));
                for (int b = 0; b < bits / 8; ++b)
                    data.append(char((x >> (8 * b)) & 0xff));
            }
        }
    }
    auto le = [](quint32 value, int bytes) {
        QByteArray out;
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
        return out;
    };
    const int frameBytes = channels * bits / 8;
    return "RIFF" + le(36 + quint32(data.size()), 4) + "WAVEfmt " + le(16, 4) + le(formatTag, 2) +
           le(channels, 2) + le(rate, 4) + le(quint32(rate * frameBytes), 4) + le(frameBytes, 2) +
           le(bits, 2) + "data" + le(quint32(data.size()), 4) + data;
}

// Whether libsndfile itself reads the file as a sound.
bool LibsndfileDecodes(const QString& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (file)
        sf_close(file);
    return file != nullptr && info.frames > 0;
}

// The real sound output, everything else recorded.
struct RealSound : FakePlatform {
    RealSound() { realSound = true; }
    ~RealSound() override { stopSound(); }
};
} // namespace

class TestSound : public QObject
{
    Q_OBJECT
private slots:
    void files_data();
    void files();
    void everyCommonFormat_data();
    void everyCommonFormat();
    void playReturnsBeforeTheFileIsDecoded();
    void tooLargeSoundRingsToneAndSaysWhy();
    void newPlayReplacesOldAndStopEndsIt();
    void stopBeforeAnyPlayOpensNothing();
    void unheardAlarmBringsWindowForward();
};

void TestSound::files_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<bool>("refused"); // too large to decode
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("frames");

    QTest::newRow("8-bit") << WavFile(1, 8, 1, 8000, 800) << true << false << 8000 << 1 << 800;
    QTest::newRow("16-bit stereo")
        << WavFile(1, 16, 2, 44100, 4410) << true << false << 44100 << 2 << 4410;
    QTest::newRow("24-bit") << WavFile(1, 24, 1, 48000, 4800) << true << false << 48000 << 1
                            << 4800;
    QTest::newRow("32-bit float") << WavFile(3, 32, 1, 22050, 2205) << true << false << 22050 << 1
                                  << 2205;
    QTest::newRow("six channels mixed to two")
        << WavFile(1, 16, 6, 48000, 480) << true << false << 48000 << 2 << 480;
    QTest::newRow("missing") << QByteArray() << false << false << 0 << 0 << 0;
    QTest::newRow("text") << QByteArray("Wake up!\r\nThis is not a sound.\r\n") << false << false
                          << 0 << 0 << 0;
    QTest::newRow("cut inside the header")
        << WavFile(1, 16, 1, 44100, 4410).left(30) << false << false << 0 << 0 << 0;
    QTest::newRow("header but no samples")
        << WavFile(1, 16, 1, 44100, 4410).left(44) << false << false << 0 << 0 << 0;
    QTest::newRow("cut inside the samples plays what is there")
        << WavFile(1, 16, 1, 44100, 4410).left(44 + 2205 * 2) << true << false << 44100 << 1
        << 2205;
    QTest::newRow("zero-length file") << QByteArray("", 0) << false << false << 0 << 0 << 0;
    QTest::newRow("a thousand channels, sparse")
        << QByteArray("rf64-1024") << false << true << 0 << 0 << 0;
}

// Each file is read as the decoder sees it, then played through the service:
// an undecodable one turns into the built-in tone at once.
void TestSound::files()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, decodes);
    QFETCH(bool, refused);
    QFETCH(int, rate);
    QFETCH(int, channels);
    QFETCH(int, frames);

    QTemporaryDir dir;
    const QString path = dir.filePath("sound.wav");
    if (bytes == "rf64-1024") {
        QVERIFY(WriteThousandChannels(path));
        QVERIFY2(LibsndfileDecodes(path), "the file must be one the library could play");
    } else if (!bytes.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    const auto pcm = core::ReadWav(path);
    QCOMPARE(pcm.has_value(), decodes);
    if (!pcm)
        QCOMPARE(pcm.error() == core::WavProblem::TooLarge, refused);
    if (pcm) {
        QCOMPARE(pcm->sampleRate, rate);
        QCOMPARE(pcm->channels, channels);
        QCOMPARE(pcm->samples.size(), qsizetype(frames) * channels * 2);
        // A quarter period in, the tone is at its half-scale peak.
        const auto* s = reinterpret_cast<const qint16*>(pcm->samples.constData());
        const int peak = std::abs(s[(rate / 440 / 4) * channels]);
        QVERIFY2(peak > 14000 && peak < 18500, qPrintable(QString::number(peak)));
    }

    RealSound sound;
    int unheard = 0;
    QStringList told;
    connect(&sound, &platform::Services::soundUnheard, [&unheard] { ++unheard; });
    connect(&sound, &platform::Services::soundRefused,
            [&told](const QString& text) { told.append(text); });
    sound.playSoundLooping(path);
    QTRY_VERIFY(!sound.soundStatus().starting);
    const platform::SoundStatus status = sound.soundStatus();
    QVERIFY(status.playing);
    QCOMPARE(status.builtinTone, !decodes);
    QVERIFY(!status.audible);
    QCOMPARE(unheard, 1);
    QTRY_COMPARE(told.size(), refused ? 1 : 0);
    if (refused)
        QVERIFY2(told[0].contains(QDir::toNativeSeparators(path)), qPrintable(told[0]));
    sound.stopSound();
    QVERIFY(!sound.soundStatus().playing);
}

void TestSound::everyCommonFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("channels");
    QTest::newRow("FLAC") << "bell.flac" << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 2;
    QTest::newRow("Ogg Vorbis") << "bell.ogg" << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 2;
    QTest::newRow("Opus") << "bell.opus" << (SF_FORMAT_OGG | SF_FORMAT_OPUS) << 1;
    QTest::newRow("MP3") << "bell.mp3" << (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) << 2;
    // The name says nothing: what the file holds decides.
    QTest::newRow("an MP3 named .wav")
        << "bell.wav" << (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III) << 1;
}

// A second of the quarter-scale tone in each format a student's ringtone
// comes in: decoded near its length and loudness (lossy codecs pad and round),
// and played as itself, not as the built-in tone.
void TestSound::everyCommonFormat()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QFETCH(int, channels);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(WriteToneFile(path, channels, format, 48000));
    const auto pcm = core::ReadWav(path);
    QVERIFY(pcm.has_value());
    QCOMPARE(pcm->sampleRate, 48000);
    QCOMPARE(pcm->channels, channels);
    const qsizetype frames = pcm->samples.size() / 2 / channels;
    QVERIFY2(frames >= 47000 && frames <= 52000, qPrintable(QString::number(frames)));
    const auto* s = reinterpret_cast<const qint16*>(pcm->samples.constData());
    int peak = 0;
    for (qsizetype i = frames / 4 * channels; i < frames / 2 * channels; ++i)
        peak = std::max(peak, std::abs(int(s[i])));
    QVERIFY2(peak > 7000 && peak < 9500, qPrintable(QString::number(peak)));

    RealSound sound;
    sound.playSoundLooping(path);
    QTRY_VERIFY(!sound.soundStatus().starting);
    QVERIFY(sound.soundStatus().playing);
    QVERIFY(!sound.soundStatus().builtinTone);
}

// The caller's thread, the window's, goes on while the file is decoded; the
// sound starts once that is done, and a later play finds it decoded.
void TestSound::playReturnsBeforeTheFileIsDecoded()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.wav");
    QVERIFY(WriteToneFile(path, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, ThreeMinutes));

    RealSound sound;
    int unheard = 0;
    connect(&sound, &platform::Services::soundUnheard, [&unheard] { ++unheard; });
    QElapsedTimer decoding;
    decoding.start();
    sound.playSoundLooping(path);
    QVERIFY(sound.soundStatus().playing);
    QVERIFY(sound.soundStatus().starting);
    QTRY_VERIFY_WITH_TIMEOUT(!sound.soundStatus().starting, 20000);
    const int decodingMsecs = int(decoding.elapsed());
    QVERIFY(!sound.soundStatus().builtinTone);

    sound.playSoundLooping(path);
    QVERIFY(!sound.soundStatus().starting);
    QVERIFY(!sound.soundStatus().builtinTone);

    // Stopped before the decoding ends, nothing starts afterwards: no
    // sound, and no word that nobody hears it (this machine has no sound
    // server, so a sound that started would bring that word).
    QVERIFY(WriteToneFile(dir.filePath("other.wav"), 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                          ThreeMinutes));
    sound.playSoundLooping(dir.filePath("other.wav"));
    QVERIFY(sound.soundStatus().starting);
    const int unheardBefore = unheard;
    sound.stopSound();
    WaitForNothing(std::max(1000, 2 * decodingMsecs),
                   "other.wav, as long as long.wav, is decoded in about the time that one took, "
                   "and a decoding that still started its sound would have done so by then");
    QVERIFY(!sound.soundStatus().playing);
    QVERIFY(!sound.soundStatus().audible);
    QCOMPARE(unheard, unheardBefore);
}

// From the window: the preview of such a file rings the tone and the user is
// told why, once the tone has started.
void TestSound::tooLargeSoundRingsToneAndSaysWhy()
{
    RealSound sound;
    sound.seedEmptyDataFiles();
    const QString path = sound.path("thousand.wav");
    QVERIFY(WriteThousandChannels(path));
    sound.write("alarmfile.dat", QFile::encodeName(path));
    MainWindow form(sound, sound.dataFolder());
    Find<QPushButton>(form, "alarmPage", "previewButton")->click();
    QVERIFY(sound.errors.isEmpty());
    QTRY_COMPARE(sound.errors.size(), 1);
    QVERIFY2(sound.errors[0].contains("too large"), qPrintable(sound.errors[0]));
    QVERIFY(sound.soundStatus().builtinTone);
    QVERIFY(sound.soundStatus().playing);
}

void TestSound::newPlayReplacesOldAndStopEndsIt()
{
    QTemporaryDir dir;
    QFile file(dir.filePath("a.wav"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(WavFile(1, 16, 1, 8000, 800));
    file.close();

    RealSound sound;
    sound.playSoundLooping(dir.filePath("missing.wav"));
    QTRY_VERIFY(sound.soundStatus().builtinTone);
    sound.playSoundLooping(file.fileName());
    QVERIFY(sound.soundStatus().playing);
    QTRY_VERIFY(!sound.soundStatus().starting);
    QVERIFY(!sound.soundStatus().builtinTone);
    sound.stopSound();
    sound.stopSound();
    QVERIFY(!sound.soundStatus().playing);
}

void TestSound::stopBeforeAnyPlayOpensNothing()
{
    RealSound sound;
    sound.stopSound();
    QVERIFY(!sound.soundStatus().playing);
}

// From the tray, the window comes back and asks for attention; the default
// sound is the program's own "alarm.wav", absent here, so the tone stands in.
void TestSound::unheardAlarmBringsWindowForward()
{
    RealSound sound;
    sound.seedEmptyDataFiles();
    MainWindow form(sound, sound.dataFolder());
    form.hide();
    Find<QPushButton>(form, "alarmPage", "previewButton")->click();
    QTRY_VERIFY(form.isVisible());
    QVERIFY(sound.soundStatus().builtinTone);
    sound.stopSound();

    // An alarm nobody can hear brings the window up on the Alarm Clock page.
    Find<QTimeEdit>(form, "alarmPage", "alarm1Time")->setTime(QTime(7, 30, 0));
    Find<QPushButton>(form, "alarmPage", "arm1Button")->click();
    Find<QPushButton>(form, "minimizeToTrayButton")->click();
    QVERIFY(form.isHidden());
    sound.runUntil(QDateTime(sound.clock.date(), QTime(7, 30, 1)));
    QTRY_VERIFY(form.isVisible());
    QCOMPARE(ShownPage(form), Page::AlarmClock);
}

QTEST_MAIN(TestSound)
#include "test_sound.moc"
