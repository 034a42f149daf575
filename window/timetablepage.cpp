#include "timetablepage.h"

#include "datafolder.h"
#include "picturebox.h"
#include "pictureslot.h"
#include "place.h"
#include "services.h"

#include <QClipboard>
#include <QGuiApplication>

TimeTablePage::TimeTablePage(platform::Services& services, QWidget* parent)
    : QWidget(parent), services(services)
{
    picture = Place<PictureBox>(this, "picture", {5, 13, 538, 196});
    picture->setAccessibleName(QStringLiteral("Time table picture"));
    placeholder = GrowToText(
        PlaceLabel(this, "placeholder", {255, 184, 56, 16}, QStringLiteral("196 x 538")));
    browseButton = PlaceButton(this, "browseButton", {196, 215, 75, 18}, QStringLiteral("Brows.."));
    browseButton->setAccessibleName(tr("Choose the time table picture"));
    clipboardButton =
        PlaceButton(this, "clipboardButton", {292, 215, 110, 18}, QStringLiteral("From Clipboard"));
    clipboardButton->setAccessibleName(tr("Paste the time table picture"));
    clipboardButton->setAccessibleDescription(
        QStringLiteral("Take the time table picture from the clipboard"));
    slot = new PictureSlot(picture, placeholder, core::DataFile::TimeTable, this);

    connect(browseButton, &QPushButton::clicked, this, &TimeTablePage::choosePicture);
    connect(clipboardButton, &QPushButton::clicked, this, &TimeTablePage::pasteFromClipboard);
}

void TimeTablePage::choosePicture()
{
    slot->choose(services, this);
}

void TimeTablePage::pasteFromClipboard()
{
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull())
        return services.showError(QStringLiteral("Unsupported clipboard format"));
    slot->takeImage(image);
}
