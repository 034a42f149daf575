#pragma once
// Picture files without any widget: which kind of picture a file name stands
// for, decoding bytes with a ceiling on memory, and the bitmap a picture with
// no file of its own is saved as.

#include "error.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace core
{

// A decoded picture together with the bytes it came from, so it can be
// written back without re-encoding (a JPEG stays the same JPEG).
struct Picture {
    QImage image;
    QByteArray bytes;
};

// Decodes bytes as the given kind, or, with an empty kind, as whatever their
// content shows them to be. Fails, naming fileName, when the bytes hold no
// picture of that kind or one too large to hold in memory.
Expected<QImage> DecodePicture(const QByteArray& bytes, const QByteArray& kind,
                               const QString& fileName);

// The file name patterns ("*.bmp", "*.jpg", ...) of every kind of picture
// the image readers here can read, the kinds a chosen file may be.
QStringList ChoosablePicturePatterns();

// Reads a picture file the user chose; its kind follows the extension, as
// the file dialog promises.
Expected<Picture> ReadChosenPicture(const QString& path);
// Reads a picture file this program wrote; its kind is recognised from the
// content, so a JPEG kept under a ".bmp" name still loads.
Expected<Picture> ReadSavedPicture(const QString& path);

// A Windows bitmap file of the image (transparent parts laid on white, as a
// bitmap has no transparency).
QByteArray BitmapBytes(const QImage& image);

} // namespace core
