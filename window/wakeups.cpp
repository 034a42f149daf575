#include "wakeups.h"

#include "services.h"

void WakeUps::want(For who, std::optional<qint64> msecsSinceEpoch)
{
    wanted[size_t(who)] = msecsSinceEpoch;
    std::optional<qint64> earliest;
    for (const std::optional<qint64>& moment : wanted)
        if (moment && (!earliest || *moment < *earliest))
            earliest = moment;
    // Armed again even when unchanged: after a setting of the clock the
    // timer must be armed anew.
    if (earliest)
        services.armWallClock(*earliest);
    else
        services.disarmWallClock();
}
