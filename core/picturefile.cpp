#include "picturefile.h"

#include "regularfile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace core
{

namespace
{
// A file beyond this is refused rather than allowed to take the memory the
// rest of the program needs; decoded pictures get Qt's allocation limit.
constexpr qint64 MaxPictureBytes = qint64(256) * 1024 * 1024;

// Whether decoding a picture of this size would pass Qt's allocation limit,
// checked beforehand so the user learns why rather than a bare failure.
bool TooLarge(QSize size)
{
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Compared per pixel: width times height always fits, times four may not.
    return size.isValid() && limit > 0 && qint64(size.width()) * size.height() > limit / 4;
}

struct Kind {
    const char* extension;
    const char* format;
};
constexpr Kind Kinds[] = {
    {"bmp", "bmp"},  {"dib", "bmp"},   {"jpg", "jpeg"}, {"jpeg", "jpeg"},
    {"jpe", "jpeg"}, {"jfif", "jpeg"}, {"png", "png"},  {"gif", "gif"},
};

QString KindName(const QByteArray& format)
{
    if (format == "bmp")
        //: A kind of picture file, as in "a valid bitmap picture".
        return QCoreApplication::translate("PictureFile", "bitmap");
    return QString::fromLatin1(format.toUpper());
}

Expected<QByteArray> ReadWholeFile(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    auto bytes = ReadRegularFile(path, MaxPictureBytes);
    if (bytes)
        return std::move(*bytes);
    const ReadProblem& problem = bytes.error();
    switch (problem.kind) {
    case ReadProblem::NotAFile:
        return Error{
            QCoreApplication::translate("PictureFile", "The picture file \"%1\" is not a file")
                .arg(name)};
    case ReadProblem::Missing:
    case ReadProblem::CannotOpen:
        //: %2 is the system's reason.
        return Error{
            QCoreApplication::translate("PictureFile", "Cannot open the picture file \"%1\": %2")
                .arg(name, problem.detail)};
    case ReadProblem::TooLarge:
        return Error{QCoreApplication::translate("PictureFile",
                                                 "The picture file \"%1\" is too large to load")
                         .arg(name)};
    case ReadProblem::ReadFailed:
        break;
    }
    //: %2 is the system's reason.
    return Error{
        QCoreApplication::translate("PictureFile", "Cannot read the picture file \"%1\": %2")
            .arg(name, problem.detail)};
}
} // namespace

// Qt's format name ("bmp", "jpeg", "png", ...) for a file name's extension,
// or an empty array when the extension names no picture kind: the names
// above, then any kind a reader here is named by (webp, tiff, ...).
static QByteArray PictureKindForFileName(const QString& fileName)
{
    const QByteArray extension = QFileInfo(fileName).suffix().toLower().toLatin1();
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    for (const Kind& kind : Kinds)
        if (extension == kind.extension)
            return supported.contains(kind.format) ? QByteArray(kind.format) : QByteArray();
    return !extension.isEmpty() && supported.contains(extension) ? extension : QByteArray();
}

QStringList ChoosablePicturePatterns()
{
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    QStringList patterns;
    const auto add = [&patterns](const QByteArray& extension) {
        const QString pattern = QStringLiteral("*.") + QString::fromLatin1(extension);
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    };
    for (const Kind& kind : Kinds)
        if (supported.contains(kind.format))
            add(kind.extension);
    for (const QByteArray& format : supported)
        add(format.toLower());
    return patterns;
}

Expected<QImage> DecodePicture(const QByteArray& bytes, const QByteArray& kind,
                               const QString& fileName)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind);
    // A chosen file must be the kind its extension says; a saved one is
    // whatever its content is.
    reader.setAutoDetectImageFormat(kind.isEmpty());
    reader.setDecideFormatFromContent(kind.isEmpty());

    const QString name = QDir::toNativeSeparators(fileName);
    QString what;
    if (kind.isEmpty())
        //: Completes "\"%1\" is not a valid %2" for a file of no particular kind.
        what = QCoreApplication::translate("PictureFile", "picture");
    else
        //: %1 is a kind of picture file: bitmap, JPEG, PNG or GIF.
        what = QCoreApplication::translate("PictureFile", "%1 picture").arg(KindName(kind));
    const QSize size = reader.size();
    if (TooLarge(size))
        //: %2 x %3 are the picture's width and height in pixels.
        return Error{QCoreApplication::translate(
                         "PictureFile", "The picture \"%1\" is too large to load (%2 x %3)")
                         .arg(name)
                         .arg(size.width())
                         .arg(size.height())};
    QImage image = reader.read();
    if (image.isNull())
        //: %2 is "picture" or a kind of picture, such as "JPEG picture".
        return Error{
            QCoreApplication::translate("PictureFile", "\"%1\" is not a valid %2").arg(name, what)};
    return image;
}

namespace
{
Expected<Picture> ReadPicture(const QString& path, const QByteArray& kind)
{
    Expected<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        return bytes.error();
    Expected<QImage> image = DecodePicture(*bytes, kind, path);
    if (!image)
        return image.error();
    return Picture{std::move(*image), std::move(*bytes)};
}
} // namespace

Expected<Picture> ReadChosenPicture(const QString& path)
{
    const QByteArray kind = PictureKindForFileName(path);
    if (kind.isEmpty())
        return Error{
            QCoreApplication::translate("PictureFile", "Unknown picture file extension (.%1)")
                .arg(QFileInfo(path).suffix())};
    return ReadPicture(path, kind);
}

Expected<Picture> ReadSavedPicture(const QString& path)
{
    return ReadPicture(path, QByteArray());
}

QByteArray BitmapBytes(const QImage& image)
{
    QImage opaque = image;
    if (image.hasAlphaChannel()) {
        opaque = QImage(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(opaque))
        return QByteArray();
    return bytes;
}

} // namespace core
