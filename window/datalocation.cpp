/*
 * Looks for the data folder from the executable's directory and the user's data folder, and
 * prepares it only once one is found.
 */
#include "datalocation.h"

#include "services.h"

std::optional<core::DataLocation> FindDataFolder(platform::Services& services)
{
    std::optional<core::DataLocation> location =
        core::LocateDataFolder(services.executableDirectory(), services.userDataFolder());
    if (!location) {
        services.showError(core::NoDataFolderMessage());
        return std::nullopt;
    }
    core::PrepareDataFolder(*location);
    return location;
}
