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

    // Replace the picture; a failed read (which throws) leaves it unchanged.
    void LoadFromFile(const QString& path) { setPicture(ReadChosenPicture(path)); }
    void LoadSavedFile(const QString& path) { setPicture(ReadSavedPicture(path)); }
    // A picture with no file behind it, such as the clipboard's.
    void SetImage(const QImage& image) { setPicture({image, QByteArray()}); }

    bool HasPicture() const { return !picture.image.isNull(); }
    const QImage& Image() const { return picture.image; }
    // What the picture's file holds: its own bytes when it came from a file,
    // otherwise a Windows bitmap.
    QByteArray FileBytes() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setPicture(const Picture& newPicture);
    Picture picture;
};
