// The program's side of waking from sleep, against stand-ins for the wake
// helper: shell scripts that log each start and each line they are told,
// then say ready, unavailable, or end in the middle. What the real helper
// does with a line is tested apart (test_wakeline, wake_helper.sh), and the
// two together in the real program (e2e/wake_alarm.sh). Where the helper is
// found beside the executable is tested on folder layouts.

#include "waker.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <variant>

namespace
{
// A stand-in for the helper in its own folder, logging to "log" there.
class FakeHelper
{
public:
    // body: the script after the start is logged; $log names the log.
    explicit FakeHelper(const QByteArray& body)
    {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        // The log's path written out: the helper runs as /proc/self/fd/N, the
        // very file the program opened, so $0 says nothing of its folder.
        script.write("#!/bin/sh\nlog='" + QFile::encodeName(dir.filePath("log")) +
                     "'\necho start >>\"$log\"\n" + body);
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    QString path() const { return dir.filePath("tavelin-wake"); }
    QStringList log() const
    {
        QFile file(dir.filePath("log"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir dir;
};

// Says ready, logs each line and answers it, and logs the end of its input.
const QByteArray Ready = "echo ready\n"
                         "while IFS= read -r line; do echo \"$line\" >>\"$log\"; echo armed; done\n"
                         "echo end >>\"$log\"\n";
const QByteArray Unavailable = "echo 'unavailable: no permission to wake the computer'\nexit 1\n";
// Answers the first line, then dies by a signal.
const QByteArray Crashes = "echo ready\n"
                           "IFS= read -r line; echo \"$line\" >>\"$log\"; echo armed\n"
                           "kill -SEGV $$\n";

// 2026-12-15 07:00:00 UTC, and a step a test takes: a moment to wake for
// (milliseconds after that second), or a disarm.
constexpr qint64 Base = 1797318000;
struct Disarm {
};
using Step = std::variant<qint64, Disarm>;
} // namespace

Q_DECLARE_METATYPE(Step)

class TestWaker : public QObject
{
    Q_OBJECT
private slots:
    void wakeSecond_data();
    void wakeSecond();
    void linesTold_data();
    void linesTold();
    void helperThatCannotWakeIsLeftAlone_data();
    void helperThatCannotWakeIsLeftAlone();
    void noHelperNoWaking();
    void findsTheHelper_data();
    void findsTheHelper();
    void saysWhyThereIsNoWaking();
};

void TestWaker::wakeSecond_data()
{
    QTest::addColumn<qint64>("msecs");
    QTest::addColumn<qint64>("second");
    QTest::newRow("its first millisecond") << Base * 1000 << Base;
    QTest::newRow("a tick's margin into it") << Base * 1000 + 2 << Base;
    QTest::newRow("its last millisecond") << Base * 1000 + 999 << Base;
    QTest::newRow("before the epoch") << qint64(-1) << qint64(-1);
}

// The computer is awake when the second of the moment begins, never after.
void TestWaker::wakeSecond()
{
    QFETCH(qint64, msecs);
    QFETCH(qint64, second);
    QCOMPARE(platform::WakeSecond(msecs), second);
}

void TestWaker::linesTold_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("told"); // empty: the helper is never started
    const QString base = QString::number(Base);
    const QString later = QString::number(Base + 60);
    QTest::newRow("a moment: its second")
        << QList<Step>{Base * 1000 + 2} << QStringList{"start", base, "end"};
    QTest::newRow("the same second again: nothing")
        << QList<Step>{Base * 1000 + 2, Base * 1000 + 2, Base * 1000 + 900}
        << QStringList{"start", base, "end"};
    QTest::newRow("a later moment, an earlier one")
        << QList<Step>{Base * 1000 + 2, (Base + 60) * 1000 + 2, Base * 1000 + 2}
        << QStringList{"start", base, later, base, "end"};
    QTest::newRow("disarmed: 0, once") << QList<Step>{Base * 1000 + 2, Disarm(), Disarm()}
                                       << QStringList{"start", base, "0", "end"};
    QTest::newRow("armed again after a disarm")
        << QList<Step>{Base * 1000 + 2, Disarm(), Base * 1000 + 2}
        << QStringList{"start", base, "0", base, "end"};
    QTest::newRow("disarmed before anything: no helper")
        << QList<Step>{Disarm(), Disarm()} << QStringList{};
    QTest::newRow("disarm first, arm later")
        << QList<Step>{Disarm(), (Base + 60) * 1000} << QStringList{"start", later, "end"};
    QTest::newRow("a moment in the epoch's first second: nothing to wake for")
        << QList<Step>{qint64(500), Base * 1000, qint64(0)}
        << QStringList{"start", base, "0", "end"};
}

// Each change of the second, and only that, reaches the helper, started for
// the first moment; the end of the run closes its input.
void TestWaker::linesTold()
{
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, told);
    FakeHelper helper(Ready);
    {
        platform::Waker waker(helper.path());
        for (const Step& step : steps) {
            if (const qint64* msecs = std::get_if<qint64>(&step))
                waker.wakeFor(*msecs);
            else
                waker.disarm();
        }
        QCOMPARE(waker.state(),
                 told.isEmpty() ? platform::Waker::State::Idle : platform::Waker::State::Running);
    }
    QCOMPARE(helper.log(), told);
}

void TestWaker::helperThatCannotWakeIsLeftAlone_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("unavailable") << Unavailable << QStringList{"start"};
    QTest::newRow("ends after its first answer")
        << Crashes << QStringList{"start", QString::number(Base)};
    QTest::newRow("ends without a word") << QByteArray("exit 0\n") << QStringList{"start"};
}

// Waking ends for the run, silently: the helper is not started again and
// later moments go nowhere.
void TestWaker::helperThatCannotWakeIsLeftAlone()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, told);
    FakeHelper helper(script);
    platform::Waker waker(helper.path());
    waker.wakeFor(Base * 1000);
    QTRY_COMPARE(waker.state(), platform::Waker::State::Off);
    waker.wakeFor((Base + 60) * 1000);
    waker.disarm();
    QCOMPARE(waker.state(), platform::Waker::State::Off);
    QCOMPARE(helper.log(), told);
}

void TestWaker::noHelperNoWaking()
{
    platform::Waker none{QString()};
    QCOMPARE(none.state(), platform::Waker::State::Off);
    none.wakeFor(Base * 1000);
    QCOMPARE(none.state(), platform::Waker::State::Off);

    QTemporaryDir dir;
    platform::Waker gone(dir.filePath("tavelin-wake"));
    gone.wakeFor(Base * 1000);
    QTRY_COMPARE(gone.state(), platform::Waker::State::Off);
}

// Layouts under a temporary root: "x" before a path makes it an executable
// file, "-" a file that is not executable; otherwise a folder.
void TestWaker::findsTheHelper_data()
{
    const QString installed = "usr/bin/" TAVELIN_WAKE_HELPER;
    QTest::addColumn<QStringList>("layout");
    QTest::addColumn<QString>("executableDir"); // "-" when the system would not tell
    QTest::addColumn<QString>("found");         // under the root; empty for none

    QTest::newRow("installed") << QStringList{"usr/bin", "x" + installed} << "usr/bin/"
                               << "usr/libexec/tavelin/tavelin-wake";
    QTest::newRow("beside the executable, as in the build folder")
        << QStringList{"build", "xbuild/tavelin-wake"} << "build/"
        << "build/tavelin-wake";
    QTest::newRow("installed first")
        << QStringList{"usr/bin", "x" + installed, "xusr/bin/tavelin-wake"} << "usr/bin/"
        << "usr/libexec/tavelin/tavelin-wake";
    QTest::newRow("portable copy without it") << QStringList{"stick"} << "stick/"
                                              << "";
    QTest::newRow("not executable")
        << QStringList{"usr/bin", "-" + installed, "-usr/bin/tavelin-wake"} << "usr/bin/"
        << "";
    QTest::newRow("a folder of that name") << QStringList{"build/tavelin-wake"} << "build/"
                                           << "";
    QTest::newRow("no executable folder") << QStringList{} << "-"
                                          << "";
}

void TestWaker::findsTheHelper()
{
    QFETCH(QStringList, layout);
    QFETCH(QString, executableDir);
    QFETCH(QString, found);
    QTemporaryDir root;
    for (const QString& entry : layout) {
        if (entry.startsWith('x') || entry.startsWith('-')) {
            const QString path = root.filePath(entry.mid(1));
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (entry.startsWith('x'))
                QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
        } else {
            QVERIFY(QDir(root.path()).mkpath(entry));
        }
    }
    std::optional<QString> exe;
    if (executableDir != "-")
        exe = root.filePath(executableDir);
    QCOMPARE(platform::FindWakeHelper(exe), found.isEmpty() ? QString() : root.filePath(found));
}

// What --version says, asked of the helper: its own reason, or the
// program's where it has none. A ready helper leaves the real-time clock to
// decide, and this machine's may not wake it.
void TestWaker::saysWhyThereIsNoWaking()
{
    QCOMPARE(platform::Waker::whyNoWaking(QString()),
             std::optional<QString>("no wake helper is installed with Tavelin"));
    FakeHelper unavailable(Unavailable);
    QCOMPARE(platform::Waker::whyNoWaking(unavailable.path()),
             std::optional<QString>("no permission to wake the computer"));
    FakeHelper silent("exit 0\n");
    QCOMPARE(platform::Waker::whyNoWaking(silent.path()),
             std::optional<QString>("the wake helper gives no answer"));
    FakeHelper ready(Ready);
    const std::optional<QString> why = platform::Waker::whyNoWaking(ready.path());
    if (why)
        QCOMPARE(*why, QString("no real-time clock here can wake the computer"));
    // Asked once and told nothing: its input closed, it ended.
    QCOMPARE(ready.log(), (QStringList{"start", "end"}));
}

QTEST_GUILESS_MAIN(TestWaker)
#include "test_waker.moc"
