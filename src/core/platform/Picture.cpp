#include "platform/Picture.h"

#include <QImageReader>

namespace picture {

PictureResult load(const QString &path)
{
    PictureResult result;
    QImageReader reader(path);
    reader.setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        result.error = QStringLiteral("cannot read picture %1: %2").arg(path, reader.errorString());
        return result;
    }
    result.image = image.convertToFormat(QImage::Format_RGB32);
    if (result.image.isNull())
        result.error = QStringLiteral("cannot read picture %1: out of memory").arg(path);
    return result;
}

} // namespace picture
