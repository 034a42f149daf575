#include "datafiles.h"

#include "regularfile.h"
#include "services.h"
#include "textfile.h"

std::optional<core::DataLocation> FindDataFolder(platform::Services& services)
{
    std::optional<core::DataLocation> location =
        core::LocateDataFolder(services.executableDirectory(), services.userDataFolder());
    if (!location) {
        services.showError(core::NoDataFolderMessage);
        return std::nullopt;
    }
    core::PrepareDataFolder(*location);
    return location;
}

std::optional<QStringList> DataFiles::loadLines(const QString& fileName)
{
    std::optional<QStringList> lines = core::ReadTextLines(path(fileName));
    if (!lines)
        showLoadFailure();
    return lines;
}

std::optional<QString> DataFiles::loadText(const QString& fileName)
{
    std::optional<QString> text = core::ReadTextJoined(path(fileName));
    if (!text)
        showLoadFailure();
    return text;
}

bool DataFiles::saveText(const QString& fileName, const QString& text)
{
    const bool written = core::WriteTextFile(path(fileName), text);
    if (!written)
        showSaveFailure();
    return written;
}

bool DataFiles::saveBytes(const QString& fileName, const QByteArray& bytes)
{
    const bool written = core::ReplaceFile(path(fileName), bytes);
    if (!written)
        showSaveFailure();
    return written;
}

void DataFiles::showLoadFailure()
{
    services.errorBox(core::FailureCaption, core::LoadFailureMessage);
}

void DataFiles::showSaveFailure()
{
    services.errorBox(core::FailureCaption, core::SaveFailureMessage);
}
