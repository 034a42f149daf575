#include "keepawake.h"

#ifdef TAVELIN_WITH_DBUS
#include <QByteArray>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QtGlobal>

#include <dbus/dbus.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <utility>
#endif

namespace platform
{

#ifdef TAVELIN_WITH_DBUS

namespace
{
// logind answers at once; a bus that has not answered a step by then is
// given up on.
constexpr int AnswerMsecs = 5000;

struct Answer {
    int lock = -1;           // the lock's file descriptor, the caller's to close
    bool unanswered = false; // the bus took the connection and then said nothing
};

// A failure libdbus reports, freed with the object.
class BusError
{
public:
    BusError() { dbus_error_init(&error); }
    ~BusError() { dbus_error_free(&error); }
    BusError(const BusError&) = delete;
    BusError& operator=(const BusError&) = delete;
    // A wait that ran out, as a bus that never speaks makes every one.
    bool timedOut() const
    {
        return dbus_error_has_name(&error, DBUS_ERROR_NO_REPLY) ||
               dbus_error_has_name(&error, DBUS_ERROR_TIMEOUT) ||
               dbus_error_has_name(&error, DBUS_ERROR_TIMED_OUT);
    }
    DBusError error{};
};

// One call over the connection, waiting AnswerMsecs at most; the reply, or
// nothing with error set.
DBusMessage* Call(DBusConnection* bus, DBusMessage* call, BusError& error)
{
    if (!call)
        return nullptr;
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, call, AnswerMsecs, &error.error);
    dbus_message_unref(call);
    return reply;
}

// Asks logind for a lock on sleep and idling, on a connection to the system
// bus of its own: neither Qt's, whose connections all wait while one of them
// is being made (the session bus's too, and with it the tray and the
// notifications), nor libdbus's shared one. Each step (the bus's greeting,
// logind's answer) is waited for AnswerMsecs at most.
Answer AskLogind(const QByteArray& why)
{
    Answer answer;
    QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    // The system bus's usual place when nothing names another.
    if (address.isEmpty())
        address = "unix:path=/var/run/dbus/system_bus_socket";
    BusError error;
    DBusConnection* bus = dbus_connection_open_private(address.constData(), &error.error);
    if (!bus)
        return answer;
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    // libdbus waits for the bus to let the connection in without any limit
    // of its own, in the first call made: so it is let in first, here.
    const QDeadlineTimer admitted(AnswerMsecs);
    while (dbus_connection_get_is_connected(bus) && !dbus_connection_get_is_authenticated(bus) &&
           !admitted.hasExpired())
        dbus_connection_read_write(bus, int(std::max<qint64>(admitted.remainingTime(), 1)));
    if (!dbus_connection_get_is_authenticated(bus)) {
        answer.unanswered = dbus_connection_get_is_connected(bus);
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        return answer;
    }
    // The greeting names the connection on the bus; libdbus's own
    // dbus_bus_register() would wait for it as long as it likes.
    DBusMessage* greeting = Call(bus,
                                 dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS,
                                                              DBUS_INTERFACE_DBUS, "Hello"),
                                 error);
    const char* name = nullptr;
    if (greeting &&
        dbus_message_get_args(greeting, &error.error, DBUS_TYPE_STRING, &name, DBUS_TYPE_INVALID)) {
        dbus_bus_set_unique_name(bus, name);
        DBusMessage* inhibit =
            dbus_message_new_method_call("org.freedesktop.login1", "/org/freedesktop/login1",
                                         "org.freedesktop.login1.Manager", "Inhibit");
        const char* what = "sleep:idle";
        const char* who = "Tavelin";
        const char* reason = why.constData();
        const char* mode = "block";
        if (inhibit && !dbus_message_append_args(inhibit, DBUS_TYPE_STRING, &what, DBUS_TYPE_STRING,
                                                 &who, DBUS_TYPE_STRING, &reason, DBUS_TYPE_STRING,
                                                 &mode, DBUS_TYPE_INVALID)) {
            dbus_message_unref(inhibit);
            inhibit = nullptr;
        }
        DBusMessage* reply = Call(bus, inhibit, error);
        int lock = -1;
        // The descriptor handed out is a copy of libdbus's, the caller's.
        if (reply &&
            dbus_message_get_args(reply, &error.error, DBUS_TYPE_UNIX_FD, &lock, DBUS_TYPE_INVALID))
            answer.lock = lock;
        if (reply)
            dbus_message_unref(reply);
    }
    if (greeting)
        dbus_message_unref(greeting);
    answer.unanswered = error.timedOut();
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return answer;
}

// A descriptor on its way to the object, closed if it never gets there.
class Descriptor
{
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int take() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};
} // namespace

KeepAwake::KeepAwake(QObject* parent) : QObject(parent) {}

// An answer still on its way finds nobody and is let go; a lock held
// closes now. Nothing waits for the question's thread, which ends by itself
// within its limits.
KeepAwake::~KeepAwake()
{
    if (question) {
        const std::lock_guard<std::mutex> guard(question->mutex);
        question->owner = nullptr;
    }
    if (lock >= 0)
        ::close(lock);
}

void KeepAwake::hold(bool awake)
{
    wanted = awake;
    if (!awake) {
        if (lock >= 0)
            ::close(lock);
        lock = -1;
        return;
    }
    if (lock >= 0 || question)
        return;
    question = std::make_shared<Question>();
    question->owner = this;
    // Shown by the desktop to whoever tries to suspend meanwhile.
    const QByteArray why = tr("An alarm is ringing").toUtf8();
    // A thread of its own, which nothing ever waits for: not the window,
    // nor the end of the run.
    std::thread([asked = question, why] {
        const Answer answer = AskLogind(why);
        auto lock = std::make_shared<Descriptor>(answer.lock);
        const std::lock_guard<std::mutex> guard(asked->mutex);
        if (KeepAwake* owner = asked->owner)
            QMetaObject::invokeMethod(
                owner,
                [owner, lock, unanswered = answer.unanswered] {
                    owner->answered(lock->take(), unanswered);
                },
                Qt::QueuedConnection);
    }).detach();
}

void KeepAwake::answered(int descriptor, bool unanswered)
{
    question.reset();
    // Said once a run: the computer may fall asleep while an alarm rings,
    // and only the system can be told why.
    static bool told = false;
    if (unanswered && !told) {
        told = true;
        qWarning("Tavelin: the system bus does not answer; the computer may fall asleep while "
                 "an alarm rings.");
    }
    if (descriptor < 0)
        return;
    if (wanted && lock < 0)
        lock = descriptor;
    else
        ::close(descriptor);
}

#else

KeepAwake::KeepAwake(QObject* parent) : QObject(parent) {}
KeepAwake::~KeepAwake() = default;
void KeepAwake::hold(bool) {}
void KeepAwake::answered(int, bool) {}

#endif

} // namespace platform
