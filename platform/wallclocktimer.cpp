#include "wallclocktimer.h"

#include <QCoreApplication>
#include <QDateTime>

#if defined(Q_OS_LINUX)
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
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
    explicit Impl(WallClockTimer* owner) : owner(owner)
    {
        fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (fd < 0) {
            fallback = new EverySecond(owner);
            return;
        }
        notifier = new QSocketNotifier(fd, QSocketNotifier::Read, owner);
        QObject::connect(notifier, &QSocketNotifier::activated, owner, [this] { read(); });
        // Setting the time zone sets no clock: the zone file is watched.
        zone = new QFileSystemWatcher({QStringLiteral("/etc")}, owner);
        zoneStamp = ZoneStamp();
        QObject::connect(zone, &QFileSystemWatcher::directoryChanged, owner, [this] {
            const QString stamp = ZoneStamp();
            if (stamp != zoneStamp) {
                zoneStamp = stamp;
                ::tzset();
                emit this->owner->clockChanged();
            }
        });
    }
    ~Impl()
    {
        if (fd >= 0)
            ::close(fd);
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
    static QString ZoneStamp()
    {
        const QFileInfo zone(QStringLiteral("/etc/localtime"));
        return zone.symLinkTarget() + QLatin1Char(' ') +
               QString::number(zone.lastModified().toMSecsSinceEpoch()) + QLatin1Char(' ') +
               QString::number(zone.size());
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
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    QFileSystemWatcher* zone = nullptr;
    QString zoneStamp;
    EverySecond* fallback = nullptr;
};

#elif defined(Q_OS_WIN)

class WallClockTimer::Impl : public QAbstractNativeEventFilter
{
public:
    explicit Impl(WallClockTimer* owner) : owner(owner)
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
    explicit Impl(WallClockTimer* owner) : fallback(new EverySecond(owner)) {}
    void arm(qint64 msecs) { fallback->arm(msecs); }
    void disarm() { fallback->disarm(); }

private:
    EverySecond* fallback;
};

#endif

WallClockTimer::WallClockTimer(QObject* parent)
    : QObject(parent), impl(std::make_unique<Impl>(this))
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
