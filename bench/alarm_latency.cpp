// How late the alarm sounds. With the real window, its real timer and the real
// sound service, arms alarm 1 for a coming second again and again and times,
// from the start of that second, (a) the sound service being told to play
// and (b) the first non-silent sample on the sound server's sink, read from a
// recording of the sink's monitor.
//
//   alarm_latency <alarm.wav> [runs]
//
// Needs PULSE_SERVER pointing at a server whose default sink is a null sink
// with a monitor named null.monitor (bench/run_alarm_latency.sh sets one up).

#include "mainwindow.h"
#include "systemservices.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
constexpr int Rate = 48000;

double WallMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

// Reads the sink's monitor in its own thread, noting when each chunk arrives,
// so a sample's index maps back to wall-clock time.
class Recorder
{
public:
    Recorder()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execlp("parecord", "parecord", "--raw", "--format=s16le", "--channels=1",
                   "--rate=48000", "--latency-msec=5", "-d", "null.monitor", nullptr);
            _exit(127);
        }
        close(fds[1]);
        pipe = fdopen(fds[0], "r");
        if (pipe)
            thread = std::thread([this] { run(); });
    }
    ~Recorder() { stop(); }
    bool ok() const { return pipe != nullptr; }
    void stop()
    {
        if (!pipe)
            return;
        kill(pid, SIGTERM);
        thread.join();
        waitpid(pid, nullptr, 0);
        fclose(pipe);
        pipe = nullptr;
    }

    // Wall-clock time of sample 0 as judged from the chunks that arrived in
    // [fromMs, toMs): each chunk's last sample was captured no later than the
    // chunk arrived, so the times derived are upper bounds. A local window
    // keeps any sample the monitor dropped earlier from skewing the result.
    double origin(double fromMs = -1e300, double toMs = 1e300) const
    {
        double best = 1e300;
        for (const auto& [count, at] : arrivals)
            if (at >= fromMs && at < toMs)
                best = std::min(best, at - count * 1000.0 / Rate);
        return best;
    }
    // Wall time minus recorded time: samples the monitor dropped would make
    // the sound seem earlier than it was.
    double lostMs() const
    {
        return arrivals.empty()
                   ? 0
                   : arrivals.back().second - origin() - samples.size() * 1000.0 / Rate;
    }
    // The first sample at or after fromMs louder than a whisper.
    double firstSoundAfter(double fromMs) const
    {
        const double t0 = origin(fromMs, fromMs + 1500);
        const qint64 start = std::max<qint64>(0, qint64((fromMs - t0) * Rate / 1000));
        for (qint64 i = start; i < qint64(samples.size()); ++i)
            if (std::abs(samples[size_t(i)]) > 200)
                return t0 + i * 1000.0 / Rate;
        return -1;
    }

    // The last sample in [fromMs, toMs) louder than a whisper.
    double lastSoundIn(double fromMs, double toMs) const
    {
        const double t0 = origin(fromMs, fromMs + 1500);
        const qint64 start = std::max<qint64>(0, qint64((fromMs - t0) * Rate / 1000));
        const qint64 end =
            std::min<qint64>(qint64(samples.size()), qint64((toMs - t0) * Rate / 1000));
        for (qint64 i = end - 1; i >= start; --i)
            if (std::abs(samples[size_t(i)]) > 200)
                return t0 + i * 1000.0 / Rate;
        return -1;
    }

private:
    void run()
    {
        std::vector<qint16> chunk(256);
        for (;;) {
            const size_t got = fread(chunk.data(), 2, chunk.size(), pipe);
            const double at = WallMs();
            if (got == 0)
                return;
            samples.insert(samples.end(), chunk.begin(), chunk.begin() + long(got));
            arrivals.push_back({double(samples.size()), at});
        }
    }

    pid_t pid = -1;
    FILE* pipe = nullptr;
    std::thread thread;
    std::vector<qint16> samples;
    std::vector<std::pair<double, double>> arrivals;
};

void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: alarm_latency <alarm.wav> [runs]\n");
        return 2;
    }
    const QString wav = QString::fromLocal8Bit(argv[1]);
    const int runs = argc > 2 ? std::atoi(argv[2]) : 20;

    // The real platform, but no boxes, data in a folder of its own, and the
    // moment the sound output is told to play noted.
    struct Services : platform::SystemServices {
        QTemporaryDir dir;
        double toldAt = 0;
        void errorBox(const QString&, const QString&) override {}
        void showError(const QString&) override {}
        std::optional<QString> executableDirectory() override { return dir.path() + "/"; }
        void playSoundLooping(const QString& path) override
        {
            toldAt = WallMs();
            SystemServices::playSoundLooping(path);
        }
    } services;
    double& toldAt = services.toldAt;

    Recorder recorder;
    if (!recorder.ok())
        return 1;
    Wait(1500);

    MainWindow form(services, core::DataFolder(*services.executableDirectory()));
    auto* alarmPage = form.findChild<QWidget*>("alarmPage");
    alarmPage->findChild<QLineEdit*>("soundPath")->setText(wav);
    auto* alarm = alarmPage->findChild<QTimeEdit*>("alarm1Time");
    auto* arm = alarmPage->findChild<QPushButton*>("arm1Button");

    std::vector<double> told, heard, stopped;
    std::vector<double> seconds, stops;
    for (int run = 0; run < runs; ++run) {
        const QDateTime due = QDateTime::currentDateTime().addSecs(2);
        const QDateTime second = due.addMSecs(-due.time().msec());
        alarm->setTime(second.time());
        arm->click(); // arm
        toldAt = 0;
        // Disarmed in the middle of the file's third beep, which sounds from
        // 500 to 700 ms of each loop.
        const double stopAt = double(second.toMSecsSinceEpoch()) + 550;
        while (WallMs() < stopAt)
            Wait(std::max(1, int(stopAt - WallMs())));
        const double stoppedAt = WallMs();
        arm->click(); // disarm, silencing it
        if (toldAt == 0) {
            std::printf("run %d: no alarm\n", run);
            continue;
        }
        told.push_back(toldAt - second.toMSecsSinceEpoch());
        seconds.push_back(double(second.toMSecsSinceEpoch()));
        stops.push_back(stoppedAt);
        Wait(300);
    }
    Wait(300);
    recorder.stop();

    for (size_t i = 0; i < seconds.size(); ++i) {
        const double at = recorder.firstSoundAfter(seconds[i] - 200);
        if (at > 0 && at < seconds[i] + 500)
            heard.push_back(at - seconds[i]);
        const double last = recorder.lastSoundIn(stops[i] - 100, stops[i] + 400);
        if (last > 0)
            stopped.push_back(last - stops[i]);
    }
    std::printf("runs: %zu alarms rang, %zu heard; recording lost %.1f ms\n", told.size(),
                heard.size(), recorder.lostMs());
    // The first alarm of a run also connects to the sound server.
    if (!told.empty() && !heard.empty() && heard.size() == told.size())
        std::printf("first alarm of the run: told %.1f ms, on the sink %.1f ms\n", told[0],
                    heard[0]);
    std::printf("second start -> told to play: median %.1f ms, worst %.1f ms\n", Median(told),
                told.empty() ? 0 : *std::max_element(told.begin(), told.end()));
    std::printf("second start -> first sound on the sink: median %.1f ms, worst %.1f ms\n",
                Median(heard), heard.empty() ? 0 : *std::max_element(heard.begin(), heard.end()));
    std::printf("disarm -> last sound on the sink: median %.1f ms, worst %.1f ms "
                "(at most 150 ms: the beep ends then)\n",
                Median(stopped),
                stopped.empty() ? 0 : *std::max_element(stopped.begin(), stopped.end()));
    return 0;
}
