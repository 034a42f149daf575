#pragma once
// A picture box: shows one picture kept in proportion (shrunk to fit when it
// is larger than the box, never enlarged) and centred, and remembers the
// bytes it came from so the picture can be saved without re-encoding.

#include "picturefile.h"

#include <QWidget>

class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    void setPicture(const core::Picture& picture);

    bool hasPicture() const { return !picture.image.isNull(); }
    const QImage& image() const { return picture.image; }
    // What the picture's file holds: its own bytes when it came from a file,
    // otherwise a Windows bitmap.
    QByteArray fileBytes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    core::Picture picture;
};
