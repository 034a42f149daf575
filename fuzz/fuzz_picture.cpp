// Saved and chosen pictures: any bytes either decode within the memory
// ceiling or give the error the user is shown; nothing else.

#include "picturefile.h"
#include "require.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The image format plugins are found through the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the kind: as a saved file (from the content) or
    // as a chosen one of a named kind.
    static const QByteArray kinds[] = {QByteArray(), "bmp", "jpeg", "png", "gif"};
    const QByteArray& kind = kinds[data[0] % 5];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const core::Expected<QImage> image =
        core::DecodePicture(bytes, kind, QStringLiteral("picture.bmp"));
    if (!image) {
        REQUIRE(image.error().text.contains(QStringLiteral("picture.bmp")));
        return 0;
    }
    REQUIRE(!image->isNull());
    // Saving writes a bitmap; big pictures are left out to keep runs quick.
    if (qint64(image->width()) * image->height() <= 1024 * 1024)
        REQUIRE(!core::BitmapBytes(*image).isEmpty());
    return 0;
}
