#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QImage>

// The one BMP form the shell reads besides 8-bit: 40-byte header, 24 bits per pixel,
// uncompressed, bottom-up rows padded to 4 bytes.
namespace bmp {

QByteArray encode24(const QImage &image);
FileResult save24(const QImage &image, const QString &path);

} // namespace bmp
