// Starts a program and reports how long it takes until its main window is
// mapped on screen: the one moment every windowing toolkit shares, and the
// first a user can see.
//
//   launchwatch [--title REGEX] [--timeout SECONDS] [--kill] -- PROGRAM [ARGS...]
//
// The watcher listens for MapNotify on the root window before it forks, so
// the event cannot be missed, and takes the time when the X server reports
// the map instead of polling for it. With a reparenting window manager the
// window mapped on the root is the manager's frame; its client is found
// below it by its WM_STATE property, and only clients whose title matches
// REGEX count (any other window mapped first, such as a message box, is
// listed as "other"). Prints, one per line:
//
//   pid <child pid>
//   other <ms> <title>
//   mapped <ms> <title>       (or "timeout")
//
// The child runs in its own session, so its whole tree can be signalled
// with kill(-pid). Without --kill it is left running for whoever measures
// it next; with --kill it is terminated and reaped once mapped.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <regex.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

bool HasProperty(Display* display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType,
                                          &type, &format, &items, &after, &data);
    if (data)
        XFree(data);
    return status == Success && type != None;
}

// A manager marks its clients with WM_STATE, but may map the frame before it
// does; the client's own name marks it as well.
bool IsClient(Display* display, Window window)
{
    static const Atom wmState = XInternAtom(display, "WM_STATE", False);
    return HasProperty(display, window, wmState) || HasProperty(display, window, XA_WM_NAME);
}

// The application's own window inside a manager's frame, depth first.
Window ClientOf(Display* display, Window window, int depth = 0)
{
    if (IsClient(display, window))
        return window;
    if (depth > 4)
        return None;
    Window root = None, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = ClientOf(display, children[i], depth + 1);
    if (children)
        XFree(children);
    return found;
}

std::string TitleOf(Display* display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &items,
                           &after, &data) == Success &&
        data && items > 0)
        title.assign(reinterpret_cast<char*>(data), items);
    if (data)
        XFree(data);
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// A window destroyed between its map and our look at it must not end the run.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: launchwatch [--title REGEX] [--timeout SECONDS] [--kill] -- "
                         "PROGRAM [ARGS...]\n");
    return 2;
}
} // namespace

int main(int argc, char** argv)
{
    const char* pattern = ".";
    double timeoutMs = 30000;
    bool killAfter = false;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string arg = argv[first];
        if (arg == "--") {
            ++first;
            break;
        }
        if (arg == "--title" && first + 1 < argc)
            pattern = argv[++first];
        else if (arg == "--timeout" && first + 1 < argc)
            timeoutMs = std::atof(argv[++first]) * 1000;
        else if (arg == "--kill")
            killAfter = true;
        else
            return Usage();
    }
    if (first >= argc)
        return Usage();

    regex_t titleRegex;
    if (regcomp(&titleRegex, pattern, REG_EXTENDED | REG_NOSUB) != 0) {
        std::fprintf(stderr, "launchwatch: bad title pattern %s\n", pattern);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "launchwatch: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    std::fflush(stdout);
    const double start = NowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("launchwatch: fork");
        return 2;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        // The program must not hold our output open: whoever reads it waits
        // for its end, which would otherwise come only when the program ends.
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
        setsid();
        execvp(argv[first], argv + first);
        std::perror("launchwatch: exec");
        _exit(127);
    }
    std::printf("pid %d\n", int(child));
    std::fflush(stdout);

    bool mapped = false;
    pollfd fd{ConnectionNumber(display), POLLIN, 0};
    while (!mapped) {
        const double left = start + timeoutMs - NowMs();
        if (left <= 0)
            break;
        if (XPending(display) == 0) {
            if (poll(&fd, 1, int(left) + 1) <= 0)
                continue;
        }
        while (XPending(display) > 0 && !mapped) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = NowMs() - start;
            if (event.type != MapNotify || event.xmap.event != root || event.xmap.override_redirect)
                continue;
            const Window client = ClientOf(display, event.xmap.window);
            const std::string title = client ? TitleOf(display, client) : std::string();
            if (client && regexec(&titleRegex, title.c_str(), 0, nullptr, 0) == 0) {
                std::printf("mapped %.2f %s\n", at, title.c_str());
                mapped = true;
            } else {
                std::printf("other %.2f %s\n", at, title.c_str());
            }
            std::fflush(stdout);
        }
        int status = 0;
        if (!mapped && waitpid(child, &status, WNOHANG) == child) {
            std::printf("exited %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            return 1;
        }
    }
    if (!mapped)
        std::printf("timeout\n");
    std::fflush(stdout);
    XCloseDisplay(display);
    if (killAfter || !mapped) {
        kill(-child, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            if (waitpid(child, nullptr, WNOHANG) == child)
                return mapped ? 0 : 1;
            usleep(20000);
        }
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return mapped ? 0 : 1;
}
