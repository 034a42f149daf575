#pragma once
// Orderly ends that do not come through the window: a termination request
// from the system (SIGTERM, SIGINT, SIGHUP on POSIX) is delivered to the
// callback on the user-interface thread, between events, like any other event.

#include <functional>

namespace platform
{

// Installs the handlers once; later calls replace the callback.
void OnTerminationRequest(std::function<void()> callback);

} // namespace platform
