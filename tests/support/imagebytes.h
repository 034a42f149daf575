#pragma once
// Pictures as the bytes of a file, made in the test rather than kept as
// binary fixtures.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
