/*
 * Lays out the time table page and routes a new picture into one PictureSlot, which is handed the
 * picture box and the placeholder label. One button leaves the choosing to the slot; the other
 * reads the clipboard here and passes on only an image that could be read.
 */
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
    picture->setAccessibleName(tr("Time table picture"));
    //: Shown where the picture goes while there is none: its size in pixels.
    const QString pictureSize = tr("196 x 538");
    placeholder = GrowToText(PlaceLabel(this, "placeholder", {255, 184, 56, 16}, pictureSize));
    //: The program's own spelling of "Browse..."; a translation spells it correctly.
    const QString browse = tr("Brows..");
    browseButton = PlaceButton(this, "browseButton", {196, 215, 75, 18}, browse);
    browseButton->setAccessibleName(tr("Choose the time table picture"));
    clipboardButton =
        PlaceButton(this, "clipboardButton", {292, 215, 110, 18}, tr("From Clipboard"));
    clipboardButton->setAccessibleName(tr("Paste the time table picture"));
    clipboardButton->setAccessibleDescription(tr("Take the time table picture from the clipboard"));
    // Built after the picture and the placeholder because it takes both pointers, and before any
    // click can arrive because both handlers use it without a check.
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
    // Qt returns a null image when the clipboard holds no readable image, such as copied text;
    // returning here leaves the slot untouched.
    if (image.isNull())
        return services.showError(tr("Unsupported clipboard format"));
    slot->takeImage(image);
}
