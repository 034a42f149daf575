#pragma once
// The program's one wall-clock timer, shared by the alarm clock and the
// homework reminders: each says when it next needs to look at the clock, and
// the earliest of those moments is armed. Every wake-up reaches both, and
// each looks whether its own moment has come, so an idle program still
// wakes only when something is due.

#include <QtGlobal>

#include <array>
#include <optional>

namespace platform
{
class Services;
}

class WakeUps
{
public:
    enum class For { Alarms, Homework };

    explicit WakeUps(platform::Services& services) : services(services) {}

    // The moment (milliseconds since the epoch) who next needs waking at,
    // or nothing; arms the earliest of all, or disarms.
    void want(For who, std::optional<qint64> msecsSinceEpoch);

private:
    platform::Services& services;
    std::array<std::optional<qint64>, 2> wanted;
};
