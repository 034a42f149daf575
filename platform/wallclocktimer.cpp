#include "wallclocktimer.h"

#include <QCoreApplication>
#include <QDateTime>

#if defined(Q_OS_LINUX)
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QWinEventNotifier>

#include <windows.h>
#endif

#include <QElapsedTimer>
#include <QTimer>

namespace platform
{

namespace
{
// Where the system can do no better: a look at the clock every second, a
// clock set seen as a jump between the wall clock and the elapsed time.
class EverySecond : public QObject
{
public:
    EverySecond(WallClockTimer* owner) : QObject(owner), owner(owner)
    {
        connect(&tick, &QTimer::timeout, this, &EverySecond::look);
    }
    void arm(qint64 msecs)
    {
        dueAt = msecs;
        wall = QDateTime::currentMSecsSinceEpoch();
        elapsed.start();
        if (!tick.isActive())
            tick.start(1000);
        if (wall >= dueAt)
            QTimer::singleShot(0, this, &EverySecond::look);
    }
    void disarm()
    {
        dueAt = -1;
        tick.stop();
    }

private:
    void look()
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 expected = wall + elapsed.restart();
        wall = now;
        if (qAbs(now - expected) > 1500) {
            emit owner->clockChanged();
            return;
        }
        if (dueAt >= 0 && now >= dueAt) {
            disarm();
            emit owner->due();
        }
    }
    WallClockTimer* owner;
    QTimer tick;
    QElapsedTimer elapsed;
    qint64 wall = 0;
    qint64 dueAt = -1;
};
} // namespace

#if defined(Q_OS_LINUX)

class WallClockTimer::Impl
{
public:
    Impl(WallClockTimer* owner, const QString& zoneFile)
        : owner(owner), zoneFile(QFile::encodeName(zoneFile))
    {
        fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0) {
            fallback = new EverySecond(owner);
            return;
        }
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
        QObject::connect(notifier, &QSocketNotifier::activated, owner, [this] { read(); });
        watchZone();
    }
    ~Impl()
    {
        if (fd >= 0)
            ::close(fd);
        if (zoneFd >= 0)
            ::close(zoneFd);
    }

    void arm(qint64 msecs)
    {
        if (fallback)
            return fallback->arm(msecs);
        // A moment of zero would disarm the timer; the epoch is long past
        // anyway, so the timer fires at once either way.
        msecs = std::max<qint64>(msecs, 1);
        itimerspec when{};
        when.it_value.tv_sec = time_t(msecs / 1000);
        when.it_value.tv_nsec = long(msecs % 1000) * 1000000L;
        // Absolute on the wall clock: a suspend across the moment fires it
        // on resume, and any setting of the clock cancels it.
        ::timerfd_settime(fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &when, nullptr);
    }

    void disarm()
    {
        if (fallback)
            return fallback->disarm();
        const itimerspec never{};
        ::timerfd_settime(fd, 0, &never, nullptr);
    }

private:
    // Setting the time zone sets no clock. The zone is a link the system
    // replaces (/etc/localtime); the link itself is watched (not its target,
    // not the whole of /etc), so only a change of zone wakes the program. A
    // link renamed over the old one is a new link, watched anew; one removed
    // and made again later leaves nothing to watch meanwhile, so until it is
    // back its folder is watched for it.
    void watchZone()
    {
        zoneFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (zoneFd < 0)
            return;
        const qsizetype slash = zoneFile.lastIndexOf('/');
        zoneFolder = slash > 0 ? zoneFile.left(slash) : QByteArray("/");
        zoneName = zoneFile.mid(slash + 1);
        addZoneWatch();
        zoneNotifier = new QSocketNotifier(zoneFd, QSocketNotifier::Read, owner);
        QObject::connect(zoneNotifier, &QSocketNotifier::activated, owner, [this] {
            if (readZoneEvents()) {
                ::tzset();
                emit this->owner->clockChanged();
            }
        });
    }

    void addZoneWatch()
    {
        const int link = ::inotify_add_watch(zoneFd, zoneFile.constData(),
                                             IN_DONT_FOLLOW | IN_ATTRIB | IN_MODIFY |
                                                 IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF);
        if (link >= 0) {
            if (folderWatch >= 0)
                ::inotify_rm_watch(zoneFd, folderWatch);
            folderWatch = -1;
        } else if (folderWatch < 0) {
            folderWatch = ::inotify_add_watch(zoneFd, zoneFolder.constData(),
                                              IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
        }
    }

    // Whether the events say the zone may have changed. The folder's events
    // count only for the zone's own name.
    bool readZoneEvents()
    {
        bool changed = false;
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(zoneFd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const bool ofFolder = folderWatch >= 0 && event->wd == folderWatch;
                if (!(event->mask & IN_IGNORED) &&
                    (!ofFolder || (event->len > 0 && zoneName == event->name)))
                    changed = true;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        addZoneWatch();
        return changed;
    }

    void read()
    {
        quint64 expirations = 0;
        if (::read(fd, &expirations, sizeof expirations) == sizeof expirations) {
            emit owner->due();
        } else if (errno == ECANCELED) {
            disarm();
            emit owner->clockChanged();
        }
    }

    WallClockTimer* owner;
    QByteArray zoneFile;
    QByteArray zoneFolder;
    QByteArray zoneName;
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    int zoneFd = -1;
    int folderWatch = -1;
    QSocketNotifier* zoneNotifier = nullptr;
    EverySecond* fallback = nullptr;
};

#elif defined(Q_OS_WIN)

class WallClockTimer::Impl : public QAbstractNativeEventFilter
{
public:
    Impl(WallClockTimer* owner, const QString&) : owner(owner)
    {
        timer = ::CreateWaitableTimerW(nullptr, FALSE, nullptr);
        if (!timer) {
            fallback = new EverySecond(owner);
            return;
        }
        notifier = new QWinEventNotifier(timer, owner);
        QObject::connect(notifier, &QWinEventNotifier::activated, owner,
                         [owner] { emit owner->due(); });
        // The system announces a set clock to every top-level window.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Impl() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
        if (timer)
            ::CloseHandle(timer);
    }

    void arm(qint64 msecs)
    {
        if (fallback)
            return fallback->arm(msecs);
        // An absolute due time in 100 ns units since 1601, on the system
        // clock, which wakes the machine's timers on resume.
        LARGE_INTEGER due;
        due.QuadPart = (msecs + 11644473600000LL) * 10000LL;
        ::SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
    }

    void disarm()
    {
        if (fallback)
            return fallback->disarm();
        ::CancelWaitableTimer(timer);
    }

    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override
    {
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg && msg->message == WM_TIMECHANGE)
            emit owner->clockChanged();
        return false;
    }

private:
    WallClockTimer* owner;
    HANDLE timer = nullptr;
    QWinEventNotifier* notifier = nullptr;
    EverySecond* fallback = nullptr;
};

#else

class WallClockTimer::Impl
{
public:
    Impl(WallClockTimer* owner, const QString&) : fallback(new EverySecond(owner)) {}
    void arm(qint64 msecs) { fallback->arm(msecs); }
    void disarm() { fallback->disarm(); }

private:
    EverySecond* fallback;
};

#endif

WallClockTimer::WallClockTimer(QObject* parent, const QString& zoneFile)
    : QObject(parent), impl(std::make_unique<Impl>(this, zoneFile))
{
}

WallClockTimer::~WallClockTimer() = default;

void WallClockTimer::arm(qint64 msecsSinceEpoch)
{
    impl->arm(msecsSinceEpoch);
}

void WallClockTimer::disarm()
{
    impl->disarm();
}

} // namespace platform
