#include "datafiles.h"

#include "regularfile.h"
#include "services.h"
#include "textfile.h"

template <typename Read> auto DataFiles::load(const QString& fileName, Read read)
{
    auto content = read(path(fileName));
    using Content = std::decay_t<decltype(*content)>;
    if (!content) {
        if (content.error().kind != core::ReadProblem::Missing)
            unread.insert(fileName);
        showLoadFailure();
        return std::optional<Content>();
    }
    unread.remove(fileName);
    return std::optional<Content>(std::move(*content));
}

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
    return load(fileName, core::ReadTextLines);
}

std::optional<QString> DataFiles::loadText(const QString& fileName)
{
    return load(fileName, core::ReadTextJoined);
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
