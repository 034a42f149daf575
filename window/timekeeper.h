#pragma once
// The program's one wall-clock timer, shared by every feature that acts at
// moments of its own (the alarm clock, the homework reminders): each says
// when it next needs the clock, the earliest of those moments is armed, and
// when it comes each feature whose moment has come is called, so an idle
// program wakes only when something is due. A setting of the clock or of its
// zone reaches every feature, whose moments must then be looked at again.
// Only the moments of a feature that must be heard on time wherever the
// computer is (the alarms and their snooze) wake a sleeping computer; the
// others come on the program's own timer once the computer is on.

#include <QDateTime>
#include <QObject>

#include <array>
#include <functional>
#include <optional>

namespace platform
{
class Services;
}

class Timekeeper : public QObject
{
    Q_OBJECT

public:
    // Each timed feature; those first in the list are called first when
    // their moments come together.
    enum class For { Alarms, Homework, HomeworkSync };
    struct Feature {
        // Its moment has come, or passed while the program could not look
        // (a suspend, a stopped process); the clock reads now.
        std::function<void(const QDateTime& now)> due;
        // The clock or its zone was set; it now reads now.
        std::function<void(const QDateTime& now)> clockSet;
        // Its moments wake a sleeping computer.
        bool wakesComputer = false;
    };

    explicit Timekeeper(platform::Services& services);

    // Calls the feature from now on.
    void serve(For who, Feature feature);
    // The moment (milliseconds since the epoch) who next needs the clock
    // at, or nothing; arms the earliest of all, or disarms.
    void want(For who, std::optional<qint64> msecsSinceEpoch);

private:
    void momentCame();
    void clockSet();
    void arm();

    struct Served {
        Feature feature;
        std::optional<qint64> wanted;
    };
    platform::Services& services;
    std::array<Served, 3> served;
    // While the features are called, their wants are armed once, after the
    // last.
    int calling = 0;
};
