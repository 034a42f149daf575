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

    // Creates the window, runs the event loop until the window closes, and
    // returns the program's exit code (always 0).
    int run(platform::Services& services);

private:
    platform::Services* services = nullptr;
};
