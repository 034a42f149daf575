/*
 * Lets several features share the platform's wall-clock timer: want stores a moment per feature,
 * and arm sets the timer for the earliest. A moment stays stored after it has come, so the due
 * callback must want a later one or none, or it counts as due again.
 */
#include "timekeeper.h"

#include "services.h"

Timekeeper::Timekeeper(platform::Services& services) : services(services)
{
    connect(&services, &platform::Services::wallClockDue, this, &Timekeeper::momentCame);
    connect(&services, &platform::Services::clockChanged, this, &Timekeeper::clockSet);
}

void Timekeeper::serve(For who, Feature feature)
{
    served[size_t(who)].feature = std::move(feature);
}

void Timekeeper::want(For who, std::optional<qint64> msecsSinceEpoch)
{
    served[size_t(who)].wanted = msecsSinceEpoch;
    // While callbacks run the moment is only stored; arm then runs after the last of them.
    if (calling == 0)
        arm();
}

void Timekeeper::momentCame()
{
    const QDateTime now = services.now();
    const qint64 nowMsecs = now.toMSecsSinceEpoch();
    ++calling;
    // With moments 1000 and 5000 wanted and the clock at 1200, only the first is due.
    for (Served& feature : served)
        if (feature.wanted && *feature.wanted <= nowMsecs && feature.feature.due)
            feature.feature.due(now);
    --calling;
    arm();
}

void Timekeeper::clockSet()
{
    const QDateTime now = services.now();
    ++calling;
    for (Served& feature : served)
        if (feature.feature.clockSet)
            feature.feature.clockSet(now);
    --calling;
    arm();
}

namespace
{
void KeepEarliest(std::optional<qint64>& earliest, std::optional<qint64> moment)
{
    if (moment && (!earliest || *moment < *earliest))
        earliest = moment;
}
} // namespace

void Timekeeper::arm()
{
    std::optional<qint64> earliest;
    std::optional<qint64> earliestWaking;
    for (const Served& feature : served) {
        KeepEarliest(earliest, feature.wanted);
        // A feature that does not wake the computer still counts for the timer above.
        if (feature.feature.wakesComputer)
            KeepEarliest(earliestWaking, feature.wanted);
    }
    // Armed again even when unchanged: after a setting of the clock the
    // timer must be armed anew.
    if (earliest)
        services.armWallClock(*earliest);
    else
        services.disarmWallClock();
    services.wakeComputerFor(earliestWaking);
}
