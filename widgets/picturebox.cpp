/*
 * Scales the picture only while painting, so the held image and its bytes stay the same whatever
 * size the box takes.
 */
#include "picturebox.h"

#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

QByteArray PictureBox::fileBytes() const
{
    if (!picture.bytes.isEmpty())
        return picture.bytes;
    if (picture.image.isNull())
        return QByteArray();
    return core::BitmapBytes(picture.image);
}

void PictureBox::setPicture(const core::Picture& newPicture)
{
    picture = newPicture;
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture.image.isNull())
        return;
    QSize shown = picture.image.size();
    // A 400x200 picture in a 100x100 box is drawn at 100x50; one that fits both ways keeps its own
    // size.
    if (shown.width() > width() || shown.height() > height())
        shown.scale(size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), shown);
    target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture.image);
}
