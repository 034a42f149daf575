/*
 * Reads and replaces data files, looking first, for either, whether another user's link stands in
 * the file's place. Loads share one template that takes the reader as an argument and notes in
 * unread the names whose content could not be had; keepUnread consults that set, so a later save
 * step can leave such a file alone. Saves go from beginSave to commit, in one call or with the
 * caller holding the pending file in between.
 */
#include "datafiles.h"

#include "regularfile.h"
#include "services.h"
#include "textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Each return spells out the same optional type, since a deduced return type must agree across
// them all.
template <typename Read> auto DataFiles::load(const QString& fileName, Read read)
{
    using Content = std::decay_t<decltype(*read(QString()))>;
    if (const std::optional<QString> refused = refusal(fileName)) {
        unread.insert(fileName);
        services.showError(*refused);
        return std::optional<Content>();
    }
    auto content = read(path(fileName));
    if (!content) {
        // A missing file holds nothing to protect, so it is not marked and a later save may create
        // it; any other failure marks it. The box is shown in both cases.
        if (content.error().kind != core::ReadProblem::Missing)
            unread.insert(fileName);
        showLoadFailure();
        return std::optional<Content>();
    }
    unread.remove(fileName);
    return std::optional<Content>(std::move(*content));
}

std::optional<QStringList> DataFiles::loadLines(const QString& fileName)
{
    return load(fileName, core::ReadTextLines);
}

std::optional<QStringList> DataFiles::loadLinesIfThere(const QString& fileName)
{
    // A refused file goes on to loadLines, which tells the user why. So does a link whose target
    // is gone: exists() follows the link and reports false, yet something is there.
    if (!refusal(fileName) && !QFileInfo::exists(path(fileName)) &&
        !QFileInfo(path(fileName)).isSymLink())
        return std::nullopt;
    return loadLines(fileName);
}

std::optional<QString> DataFiles::loadText(const QString& fileName)
{
    return load(fileName, core::ReadTextJoined);
}

bool DataFiles::saveText(const QString& fileName, const QString& text)
{
    return saveBytes(fileName, core::ToDiskBytes(core::ToDiskText(text)));
}

bool DataFiles::saveBytes(const QString& fileName, const QByteArray& bytes)
{
    const std::unique_ptr<core::PendingFile> file = beginSave(fileName);
    // A null file means beginSave has already told the user, so nothing more is shown here.
    return file && commit(*file, bytes);
}

std::unique_ptr<core::PendingFile> DataFiles::beginSave(const QString& fileName)
{
    if (const std::optional<QString> refused = refusal(fileName)) {
        services.showError(*refused);
        return nullptr;
    }
    auto file = std::make_unique<core::PendingFile>(path(fileName));
    if (file->open())
        return file;
    // Swapped in since the look above: the save, which looks again where
    // it writes, met it all the same.
    if (file->problem() == core::SaveProblem::OthersLink)
        services.showError(othersLinkText(fileName));
    else
        showSaveFailure();
    return nullptr;
}

bool DataFiles::finishSave(core::PendingFile& file, const QString& text)
{
    return commit(file, core::ToDiskBytes(core::ToDiskText(text)));
}

bool DataFiles::commit(core::PendingFile& file, const QByteArray& bytes)
{
    const bool written = file.commit(bytes);
    if (!written)
        showSaveFailure();
    return written;
}

std::optional<QString> DataFiles::refusal(const QString& fileName)
{
    if (!services.ownersOf(path(fileName)).linkByOther)
        return std::nullopt;
    return othersLinkText(fileName);
}

QString DataFiles::othersLinkText(const QString& fileName) const
{
    return QCoreApplication::translate(
               "DataFiles", "%1 in %2 is a link that another user put there. Tavelin "
                            "neither reads nor writes through it and leaves it as it is.")
        .arg(fileName, QDir::toNativeSeparators(dataFolder.directory()));
}

void DataFiles::showLoadFailure()
{
    services.errorBox(core::FailureCaption(), core::LoadFailureMessage());
}

void DataFiles::showSaveFailure()
{
    services.errorBox(core::FailureCaption(), core::SaveFailureMessage());
}
