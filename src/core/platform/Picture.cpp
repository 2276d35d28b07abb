#include "platform/Picture.h"

#include <QImageReader>

namespace picture {

namespace {

// The file decoded as it is, alpha included; a failure says why.
PictureResult read(const QString &path)
{
    PictureResult result;
    QImageReader reader(path);
    reader.setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(false);
    if (!reader.read(&result.image) || result.image.isNull()) {
        result.image = QImage();
        result.error = QStringLiteral("cannot read picture %1: %2").arg(path, reader.errorString());
    }
    return result;
}

PictureResult asRgb32(PictureResult decoded, const QString &path)
{
    if (!decoded.ok())
        return decoded;
    decoded.image = decoded.image.convertToFormat(QImage::Format_RGB32);
    if (decoded.image.isNull())
        decoded.error = QStringLiteral("cannot read picture %1: out of memory").arg(path);
    return decoded;
}

} // namespace

PictureResult load(const QString &path)
{
    return asRgb32(read(path), path);
}

PictureResult loadKeyed(const QString &path, QRgb key)
{
    PictureResult decoded = read(path);
    if (!decoded.ok() || !decoded.image.hasAlphaChannel())
        return asRgb32(std::move(decoded), path);
    QImage image = decoded.image.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return {QImage(), QStringLiteral("cannot read picture %1: out of memory").arg(path)};
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qAlpha(row[x]) < 128 ? key : (row[x] | 0xFF000000u);
    }
    decoded.image = std::move(image);
    return asRgb32(std::move(decoded), path);
}

} // namespace picture
