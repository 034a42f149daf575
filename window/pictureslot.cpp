#include "pictureslot.h"

#include "datafiles.h"
#include "picturebox.h"
#include "picturefile.h"
#include "services.h"
#include "startfolder.h"

#include <QFileInfo>
#include <QLabel>

PictureSlot::PictureSlot(PictureBox* box, QLabel* placeholder, const QString& fileName,
                         QObject* parent)
    : QObject(parent), box(box), placeholder(placeholder), fileName(fileName)
{
}

void PictureSlot::hold(const core::Picture& picture)
{
    box->setPicture(picture);
    placeholder->hide();
}

void PictureSlot::take(const core::Picture& picture)
{
    hold(picture);
    newPicture = true;
}

void PictureSlot::choose(platform::Services& services, QWidget* dialogParent)
{
    const QString start = FirstExistingFolder(
        {*chosenFolder, services.standardFolder(platform::StandardFolder::Pictures),
         services.standardFolder(platform::StandardFolder::Home)});
    // Only the descriptions are the user's language; the patterns are the
    // dialog's. Every kind the readers know comes first, so a photo shows
    // without changing the filter; the bitmaps alone stay on offer.
    const QString filter = tr("Pictures") + QLatin1Char('|') +
                           core::ChoosablePicturePatterns().join(QLatin1Char(';')) +
                           QLatin1Char('|') + tr("BMP Images") + QStringLiteral("|*.bmp");
    const std::optional<QString> path = services.chooseFileToOpen(dialogParent, filter, start);
    if (!path)
        return;
    // Also when the file cannot be shown: the user was choosing in that
    // folder, and the next try most likely goes there again.
    *chosenFolder = QFileInfo(*path).absolutePath();
    const core::Expected<core::Picture> picture = core::ReadChosenPicture(*path);
    if (!picture)
        return services.showError(picture.error().text);
    take(*picture);
}

void PictureSlot::takeImage(const QImage& image)
{
    take({image, QByteArray()});
}

std::optional<QString> PictureSlot::loadSaved(DataFiles& files)
{
    markedAtStart = true;
    if (std::optional<QString> refused = files.refusal(fileName))
        return refused;
    const core::Expected<core::Picture> picture = core::ReadSavedPicture(files.path(fileName));
    if (!picture)
        return picture.error().text;
    hold(*picture);
    return std::nullopt;
}

bool PictureSlot::save(DataFiles& files) const
{
    if (!newPicture)
        return markedAtStart;
    const QByteArray bytes = box->fileBytes();
    if (!bytes.isEmpty() && files.saveBytes(fileName, bytes))
        return true;
    if (bytes.isEmpty())
        files.showSaveFailure();
    // The picture from before, where there is one, is still there to show.
    return QFileInfo::exists(files.path(fileName));
}
