#pragma once

#include <QList>

#include <thread>

namespace platform
{

// Makes the window's design font available where the system lacks it, using
// a metric-compatible replacement when one is installed. Cheap: registers at
// most one regular and one bold file.
// Returns the application font ids registered (none where nothing was needed).
QList<int> RegisterDesignFont();

// Reads the system's font configuration and its list of fonts on a thread of
// its own. The first text measured needs them, and reading them is the
// dearest single step of a start: begun before the application object, it
// goes on while the display is connected. wait() returns once it is done (at
// once where there is nothing to read); the destructor waits too.
class FontConfigurationPreload
{
public:
    FontConfigurationPreload();
    ~FontConfigurationPreload();
    FontConfigurationPreload(const FontConfigurationPreload&) = delete;
    FontConfigurationPreload& operator=(const FontConfigurationPreload&) = delete;
    void wait();

private:
    std::thread reading;
};

} // namespace platform
