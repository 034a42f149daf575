#include "termination.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace platform
{

namespace
{
std::function<void()>& Callback()
{
    static std::function<void()> callback;
    return callback;
}

#ifdef Q_OS_UNIX
int signalPipe[2] = {-1, -1};
QSocketNotifier* signalNotifier = nullptr; // lives as long as the process

// Only async-signal-safe work here: the byte wakes the event loop, which then
// runs the callback as an ordinary event.
void OnSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(signalPipe[0], &byte, 1);
}
#endif
} // namespace

void OnTerminationRequest(std::function<void()> callback)
{
    Callback() = std::move(callback);
#ifdef Q_OS_UNIX
    if (signalPipe[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    for (int fd : signalPipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    signalNotifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(signalNotifier, &QSocketNotifier::activated, [] {
        char bytes[16];
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        if (Callback())
            Callback()();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
#endif
    // On Windows the end-of-session messages reach the application as
    // commitDataRequest and a quit, which the caller connects to already.
}

} // namespace platform
