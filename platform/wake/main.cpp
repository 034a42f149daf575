// tavelin-wake: wakes the computer from suspend for the next alarm. It
// needs the one privilege that takes, as a capability of this file
// (cap_wake_alarm=ep), and is kept small enough to read whole: libc only, no
// file opened, no program run, no environment read. Where the package put
// it, only root and the group tavelin-wake may run it. The program speaks to it
// through its standard input and output, one line each way:
//   at start    "ready", or "unavailable: REASON" and exit status 1 with no
//               input read;
//   each line   a deadline in whole seconds since the epoch, replacing any
//               earlier one, or 0 to disarm; answered "armed N", "disarmed",
//               or "refused: WHY" with the timer left as it was;
//   end of input  exit status 0, the timer going with the process.
// The timer runs on the real-time clock with the deadline as the moment
// itself, so a clock set meanwhile still wakes the computer at the right
// time. When it fires it is only read: the computer is awake by then, and
// the program's own timer rings. Between lines it sleeps in poll().

#include "wakeline.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace
{

// Writes the whole line; false once nobody reads the answers any more.
bool Say(const char* text, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, text, size);
        if (written > 0) {
            text += written;
            size -= std::size_t(written);
        } else if (written < 0 && errno == EAGAIN) {
            // A reader that made the pipe non-blocking: wait for room.
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            if (::poll(&out, 1, -1) < 0 && errno != EINTR)
                return false;
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool Say(const wake::Judgement& judgement)
{
    const wake::Answer answer = wake::AnswerFor(judgement);
    return Say(answer.text, answer.length);
}

const char* UnavailableReason(int error)
{
    switch (error) {
    case EPERM:
        return "no permission to wake the computer (cap_wake_alarm)";
    case EINVAL:
        return "the kernel has no CLOCK_REALTIME_ALARM";
    default:
        return std::strerror(error);
    }
}

// Carries out a judgement on the timer; a timer the kernel will not set
// turns it into a refusal, the timer left as it was.
wake::Judgement Apply(int timer, wake::Judgement judgement)
{
    if (judgement.kind == wake::Judgement::Refuse)
        return judgement;
    itimerspec when{};
    if (judgement.kind == wake::Judgement::Arm)
        when.it_value.tv_sec = static_cast<std::time_t>(judgement.deadline);
    if (::timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr) < 0) {
        judgement.kind = wake::Judgement::Refuse;
        judgement.reason = std::strerror(errno);
    }
    return judgement;
}

std::int64_t Now()
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec;
}

} // namespace

int main()
{
    // Started through a handle on its own file (/proc/self/fd/N, so that
    // the file run is the file the program checked), which it needs no
    // more; nothing else of the program's is open here. Its name, which the
    // kernel took from that handle's, is its own again for ps and pgrep.
    ::close_range(3, ~0U, 0);
    ::prctl(PR_SET_NAME, "tavelin-wake", 0, 0, 0);
    // A reader gone is no reason to die by a signal: the answer's write
    // fails, and the helper ends quietly.
    std::signal(SIGPIPE, SIG_IGN);
    // Without its input and output it can neither hear nor answer, and the
    // timer would take one of their numbers.
    if (::fcntl(STDIN_FILENO, F_GETFD) < 0 || ::fcntl(STDOUT_FILENO, F_GETFD) < 0)
        return 1;

    // Setting the timer, not only making it, needs the capability, so both
    // are tried before saying ready; the capability is kept for every later
    // setting.
    const int timer = ::timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC | TFD_NONBLOCK);
    const itimerspec off{};
    if (timer < 0 || ::timerfd_settime(timer, TFD_TIMER_ABSTIME, &off, nullptr) < 0) {
        char line[160] = "unavailable: ";
        std::strncat(line, UnavailableReason(errno), sizeof line - std::strlen(line) - 2);
        std::strcat(line, "\n");
        Say(line, std::strlen(line));
        return 1;
    }
    if (!Say("ready\n", 6))
        return 1;

    wake::LineReader reader;
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {timer, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return 1;
        }
        if (watched[1].revents & (POLLERR | POLLHUP | POLLNVAL))
            return 1;
        if (watched[1].revents & POLLIN) {
            // Fired: reading it is all, so that poll() sleeps again.
            std::uint64_t expirations = 0;
            if (::read(timer, &expirations, sizeof expirations) < 0 && errno != EAGAIN &&
                errno != EINTR)
                return 1;
        }
        if (watched[0].revents & POLLNVAL)
            return 1;
        if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char bytes[512];
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return 1;
        }
        if (got == 0) {
            // A last line without its newline is a line all the same.
            if (reader.pending() && !Say(Apply(timer, reader.finish(Now()))))
                return 1;
            return 0;
        }
        for (ssize_t i = 0; i < got; ++i)
            if (reader.push(bytes[i]) && !Say(Apply(timer, reader.finish(Now()))))
                return 1;
    }
}
