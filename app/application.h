#pragma once

#include <QApplication>

namespace platform
{
class Services;
}

// The application object: an error that escapes an event handler is shown in
// the standard error box and the program goes on.
class Application : public QApplication
{
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Creates the window (shown, or hidden in the notification area when
    // startInTray), runs the event loop until the window closes, and returns
    // the program's exit code: 0, or 1 when the data folder cannot be had,
    // which ends the run before any window opens.
    int run(platform::Services& services, bool startInTray = false);

private:
    platform::Services* services = nullptr;
};
