#pragma once

namespace platform
{

// Makes the window's design font available where the system lacks it, using
// a metric-compatible replacement when one is installed. Cheap: registers at
// most one regular and one bold file.
void RegisterDesignFont();

} // namespace platform
