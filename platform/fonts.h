#pragma once

#include <QList>

namespace platform
{

// Makes the window's design font available where the system lacks it, using
// a metric-compatible replacement when one is installed. Cheap: registers at
// most one regular and one bold file.
// Returns the application font ids registered (none where nothing was needed).
QList<int> RegisterDesignFont();

} // namespace platform
