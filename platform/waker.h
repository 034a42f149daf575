#pragma once
// Wakes a sleeping computer for the next moment something is due, behind
// SystemServices: on Linux through the wake helper (tavelin-wake, the one
// file that holds the privilege this takes), on Windows with a waitable
// timer that resumes the system. Where waking cannot be had (no helper, no
// capability, a helper that ends) nothing is said and everything else works
// as before: the program's own wall-clock timer still rings the alarm.

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace platform
{

// The second (since the epoch) to wake the computer at for a moment due at
// msecsSinceEpoch: the second the moment lies in, so the computer is awake
// when that second begins.
qint64 WakeSecond(qint64 msecsSinceEpoch);

// The wake helper of a program whose executable lies in executableFolder
// (with a trailing separator): the installed one (libexec/tavelin/ beside
// bin/), else one beside the executable (a build folder); empty where there
// is neither, as for a portable copy.
QString FindWakeHelper(const std::optional<QString>& executableFolder);

class Waker : public QObject
{
    Q_OBJECT

public:
    // Idle: nothing asked yet; Running: the helper runs and is told each
    // change; Off: no waking for the rest of the run (no helper, or it
    // cannot wake the computer, or it ended).
    enum class State { Idle, Running, Off };

    // helper: the wake helper to run, started at the first wakeFor();
    // empty where there is none. Windows needs none.
    explicit Waker(const QString& helper, QObject* parent = nullptr);
    ~Waker() override;

    // The computer is to be awake by the moment; replaces any earlier one.
    // Only a change of the second is passed on.
    void wakeFor(qint64 msecsSinceEpoch);
    // Nothing to wake the computer for.
    void disarm();

    State state() const;

    // Asks the helper and the system now, waiting for the answer: nothing
    // where the computer can be woken for an alarm, else why not, in a few
    // words. For --version, never for the window.
    static std::optional<QString> whyNoWaking(const QString& helper);

private:
    void tellIfChanged(qint64 second);

    class Impl;
    std::unique_ptr<Impl> impl;
    // The second last passed on, 0 for none; nothing before the first.
    std::optional<qint64> told;
};

} // namespace platform
