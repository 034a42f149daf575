#pragma once
// Keeps the computer from falling asleep while an alarm rings, behind
// SystemServices: logind (the system's login manager) hands out a lock that
// blocks sleep and idling for as long as its file descriptor stays open. The
// lock is asked for away from the window's thread, as the system bus may be
// slow to answer; where there is no system bus or no logind, or it refuses,
// nothing happens and the alarm rings as before.

#include <QObject>

namespace platform
{

class KeepAwake : public QObject
{
    Q_OBJECT

public:
    explicit KeepAwake(QObject* parent = nullptr);
    ~KeepAwake() override;

    // true: take the lock (an answer arriving once it is no longer wanted
    // is let go at once); false: let it go.
    void hold(bool awake);
    // The lock is held now.
    bool held() const { return lock >= 0; }

private:
    void answered(int descriptor);

    bool wanted = false;
    bool asking = false;
    int lock = -1; // the lock's file descriptor
};

} // namespace platform
