#include "waker.h"

#include "executable.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#if defined(Q_OS_LINUX)
#include <QByteArray>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <QDateTime>

#include <windows.h>
#endif

#include <algorithm>

namespace platform
{

qint64 WakeSecond(qint64 msecsSinceEpoch)
{
    // Rounded down, also before the epoch: waking early is harmless, late
    // is what the waking is for.
    return msecsSinceEpoch / 1000 - (msecsSinceEpoch % 1000 < 0 ? 1 : 0);
}

QString FindWakeHelper(const std::optional<QString>& executableFolder)
{
#ifdef TAVELIN_WAKE_HELPER
    if (!executableFolder)
        return QString();
    const QString folder = QDir::fromNativeSeparators(*executableFolder);
    // TAVELIN_WAKE_HELPER: where the install puts the helper, from bin/.
    QStringList found;
    for (const QString& name :
         {QStringLiteral(TAVELIN_WAKE_HELPER), QStringLiteral("tavelin-wake")}) {
        const QFileInfo helper(folder + name);
        // Executable by someone: one the user may not run says so when it
        // is asked.
        if (helper.isFile() &&
            (helper.permissions() &
             (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)))
            found.append(QDir::cleanPath(helper.absoluteFilePath()));
    }
    // One another user could have put there never runs, and does not keep
    // the user's own from running; where there is only such a one, asking it
    // says why there is no waking.
    for (const QString& helper : std::as_const(found))
        if (OpenTrustedProgram(helper))
            return helper;
    return found.value(0);
#else
    Q_UNUSED(executableFolder)
    return QString();
#endif
}

#if defined(Q_OS_LINUX)

namespace
{
// Answers come at once; these only keep --version from hanging on a helper
// that never answers.
constexpr int AnswerMsecs = 5000;

// The kernel shows a real-time clock's wakealarm only where that clock can
// wake the computer, as the alarm-clock timers need.
bool ClockCanWake()
{
    const QDir clocks(QStringLiteral("/sys/class/rtc"));
    const QStringList names = clocks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (QFileInfo::exists(clocks.filePath(name + QStringLiteral("/wakealarm"))))
            return true;
    return false;
}

// The group a helper the user may not run is kept for, where it is that
// group's; nothing where something else keeps the user from running it.
std::optional<QString> ForbiddenGroup(const QString& helper)
{
    const QByteArray name = QFile::encodeName(helper);
    struct stat status {
    };
    if (::access(name.constData(), X_OK) == 0 || errno != EACCES ||
        ::stat(name.constData(), &status) != 0 || !(status.st_mode & S_IXGRP) ||
        (status.st_mode & S_IXOTH))
        return std::nullopt;
    const group* owners = ::getgrgid(status.st_gid);
    if (!owners || !owners->gr_name)
        return std::nullopt;
    return QString::fromLocal8Bit(owners->gr_name);
}

// Has every file above the standard three close at exec. Runs in the child
// between fork and exec, so it calls nothing but the system; the files Qt
// reports a failed exec through stay open until then.
void CloseAtExec(int limit)
{
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    for (int file = 3; file < limit; ++file) {
        const int flags = ::fcntl(file, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(file, F_SETFD, flags | FD_CLOEXEC);
    }
}

// Runs the helper, the very file checked and opened (see
// OpenTrustedProgram), by its name through the handle: whatever is put at
// its path from now on is not what runs. The helper holds a privilege, so it
// gets nothing of the program's but its input, output and error, and that
// handle, which it closes: files a library left open across exec (the sound
// server's shared memory, say) stay here. False where it cannot be started
// (why: the refusal's).
bool Start(QProcess& process, const QString& helper, std::optional<TrustedProgram::Refusal>* why)
{
    const TrustedProgram program = OpenTrustedProgram(helper);
    const QString name = program.startName();
    if (why)
        *why = program.refusal;
    if (name.isEmpty())
        return false;
    const long most = ::sysconf(_SC_OPEN_MAX);
    const int limit = most > 0 ? int(std::min<long>(most, 1 << 20)) : 1024;
    const int kept = program.descriptor;
    process.setChildProcessModifier([limit, kept] {
        CloseAtExec(limit);
        // The kernel opens the file through it; a script's interpreter
        // reads it through it too.
        ::fcntl(kept, F_SETFD, 0);
    });
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child has its own copy of the handle once this returns; this
    // one closes with the program object.
    process.start(name, QStringList());
    return true;
}
} // namespace

// The helper runs from the first moment told to the end of the run and
// sleeps while nothing changes. A helper that cannot wake the computer, will
// not start or ends turns waking off for the run, without a word.
class Waker::Impl
{
public:
    Impl(Waker* owner, const QString& helper) : owner(owner), helper(helper)
    {
        if (helper.isEmpty())
            state = State::Off;
    }
    ~Impl()
    {
        if (!process)
            return;
        // Its input closed, the helper ends at once.
        process->disconnect(owner);
        process->closeWriteChannel();
        if (!process->waitForFinished(AnswerMsecs)) {
            process->kill();
            process->waitForFinished();
        }
    }

    State state = State::Idle;

    // second 0 disarms.
    void tell(qint64 second)
    {
        if (state == State::Off)
            return;
        if (!process)
            start();
        // A helper that could not be started may have said so at once.
        if (process)
            process->write(QByteArray::number(second) + '\n');
    }

private:
    void start()
    {
        process = std::make_unique<QProcess>();
        // Read only so that they do not pile up: a refused line changes
        // nothing the program relies on, and "unavailable" comes with the
        // helper's end.
        QObject::connect(process.get(), &QProcess::readyReadStandardOutput, owner,
                         [this] { process->readAllStandardOutput(); });
        QObject::connect(process.get(), &QProcess::finished, owner, [this] { stop(); });
        QObject::connect(process.get(), &QProcess::errorOccurred, owner,
                         [this](QProcess::ProcessError error) {
                             if (error == QProcess::FailedToStart)
                                 stop();
                         });
        state = State::Running;
        if (!Start(*process, helper, nullptr))
            stop();
    }

    void stop()
    {
        state = State::Off;
        if (!process)
            return;
        // Not deleted inside its own signal.
        QProcess* ended = process.release();
        ended->disconnect(owner);
        ended->deleteLater();
    }

    Waker* owner;
    QString helper;
    std::unique_ptr<QProcess> process;
};

std::optional<QString> Waker::whyNoWaking(const QString& helper)
{
    if (helper.isEmpty())
        return tr("no wake helper is installed with Tavelin");
    QProcess process;
    std::optional<TrustedProgram::Refusal> refusal;
    if (!Start(process, helper, &refusal)) {
        if (refusal == TrustedProgram::Refusal::OthersMayChange)
            return tr("another user could have put the wake helper %1 there or could change "
                      "it, so Tavelin does not run it")
                .arg(QDir::toNativeSeparators(helper));
        return tr("the wake helper cannot be started safely here");
    }
    if (!process.waitForStarted(AnswerMsecs)) {
        if (const std::optional<QString> group = ForbiddenGroup(helper))
            return tr("only members of the group %1 may run the wake helper").arg(*group);
        return tr("the wake helper does not start: %1").arg(process.errorString());
    }
    while (!process.canReadLine() && process.waitForReadyRead(AnswerMsecs)) {
    }
    const QByteArray line = process.readLine().trimmed();
    process.closeWriteChannel();
    if (!process.waitForFinished(AnswerMsecs)) {
        process.kill();
        process.waitForFinished();
    }
    const QByteArray unavailable = "unavailable: ";
    if (line.startsWith(unavailable))
        return QString::fromUtf8(line.mid(unavailable.size()));
    if (line != "ready")
        return tr("the wake helper gives no answer");
    if (!ClockCanWake())
        return tr("no real-time clock here can wake the computer");
    return std::nullopt;
}

#elif defined(Q_OS_WIN)

// A waitable timer asked to resume the system (fResume) wakes it from sleep
// where its power settings allow wake timers; nobody waits on it, as the
// program's own wall-clock timer rings the alarm.
class Waker::Impl
{
public:
    Impl(Waker*, const QString&)
    {
        timer = ::CreateWaitableTimerW(nullptr, TRUE, nullptr);
        if (!timer)
            state = State::Off;
    }
    ~Impl()
    {
        if (timer)
            ::CloseHandle(timer);
    }

    State state = State::Idle;

    void tell(qint64 second)
    {
        if (state == State::Off)
            return;
        if (second == 0) {
            ::CancelWaitableTimer(timer);
            return;
        }
        state = Arm(timer, second) ? State::Running : State::Off;
    }

    // The timer set to resume the system at second; false where the system
    // cannot be resumed by a timer.
    static bool Arm(HANDLE timer, qint64 second)
    {
        // 100 ns units since 1601.
        LARGE_INTEGER due;
        due.QuadPart = (second + 11644473600LL) * 10000000LL;
        // A system that cannot resume still sets the timer, and says so only
        // through the last error.
        ::SetLastError(ERROR_SUCCESS);
        if (!::SetWaitableTimer(timer, &due, 0, nullptr, nullptr, TRUE) ||
            ::GetLastError() == ERROR_NOT_SUPPORTED) {
            ::CancelWaitableTimer(timer);
            return false;
        }
        return true;
    }

private:
    HANDLE timer = nullptr;
};

std::optional<QString> Waker::whyNoWaking(const QString&)
{
    const HANDLE timer = ::CreateWaitableTimerW(nullptr, TRUE, nullptr);
    if (!timer)
        return tr("no timer can be made");
    // A day ahead, and cancelled at once.
    const bool resumes = Impl::Arm(timer, QDateTime::currentSecsSinceEpoch() + 24 * 60 * 60);
    ::CancelWaitableTimer(timer);
    ::CloseHandle(timer);
    if (!resumes)
        return tr("this computer cannot be woken by a timer");
    return std::nullopt;
}

#else

class Waker::Impl
{
public:
    Impl(Waker*, const QString&) {}
    State state = State::Off;
    void tell(qint64) {}
};

std::optional<QString> Waker::whyNoWaking(const QString&)
{
    return tr("not on this system");
}

#endif

Waker::Waker(const QString& helper, QObject* parent)
    : QObject(parent), impl(std::make_unique<Impl>(this, helper))
{
}

Waker::~Waker() = default;

void Waker::wakeFor(qint64 msecsSinceEpoch)
{
    // Second 0 would disarm; a moment that early needs no waking anyway.
    tellIfChanged(std::max<qint64>(WakeSecond(msecsSinceEpoch), 0));
}

void Waker::disarm()
{
    tellIfChanged(0);
}

void Waker::tellIfChanged(qint64 second)
{
    // Nothing armed yet needs no disarming, nor a helper started for it.
    if (told ? *told == second : second == 0)
        return;
    told = second;
    impl->tell(second);
}

Waker::State Waker::state() const
{
    return impl->state;
}

} // namespace platform
