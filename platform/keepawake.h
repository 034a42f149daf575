#pragma once
// Keeps the computer from falling asleep while an alarm rings, behind
// SystemServices: logind (the system's login manager) hands out a lock that
// blocks sleep and idling for as long as its file descriptor stays open. The
// lock is asked for on a thread and a bus connection of its own, as the
// system bus may be slow to answer or never answer at all; where there is no
// system bus or no logind, or it refuses or does not answer within a few
// seconds, nothing happens and the alarm rings as before.

#include <QObject>

#include <memory>
#include <mutex>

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
    // A question to logind is on its way.
    bool asking() const { return question != nullptr; }

private:
    // The question's thread and this object meet here: the answer goes to
    // the owner while there is one.
    struct Question {
        std::mutex mutex;
        KeepAwake* owner = nullptr;
    };

    void answered(int descriptor, bool unanswered);

    bool wanted = false;
    std::shared_ptr<Question> question;
    int lock = -1; // the lock's file descriptor
};

} // namespace platform
