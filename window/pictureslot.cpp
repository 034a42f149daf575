#include "pictureslot.h"

#include "datafiles.h"
#include "picturebox.h"
#include "picturefile.h"
#include "services.h"

#include <QLabel>

PictureSlot::PictureSlot(PictureBox* box, QLabel* placeholder, const QString& fileName,
                         QObject* parent)
    : QObject(parent), box(box), placeholder(placeholder), fileName(fileName)
{
}

bool PictureSlot::held() const
{
    return placeholder->isHidden();
}

void PictureSlot::hold(const core::Picture& picture)
{
    box->setPicture(picture);
    placeholder->hide();
}

void PictureSlot::choose(platform::Services& services, QWidget* dialogParent)
{
    const std::optional<QString> path =
        services.chooseFileToOpen(dialogParent, QStringLiteral("BMP Images|*.bmp"));
    if (!path)
        return;
    const core::Expected<core::Picture> picture = core::ReadChosenPicture(*path);
    if (!picture)
        return services.showError(picture.error().text);
    hold(*picture);
}

void PictureSlot::takeImage(const QImage& image)
{
    hold({image, QByteArray()});
}

std::optional<QString> PictureSlot::loadSaved(const DataFiles& files)
{
    const core::Expected<core::Picture> picture = core::ReadSavedPicture(files.path(fileName));
    if (!picture)
        return picture.error().text;
    hold(*picture);
    return std::nullopt;
}

bool PictureSlot::save(DataFiles& files) const
{
    const QByteArray bytes = box->fileBytes();
    if (bytes.isEmpty())
        return false;
    return files.saveBytes(fileName, bytes);
}
