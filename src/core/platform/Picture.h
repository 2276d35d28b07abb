#pragma once

#include <QImage>
#include <QString>

// Pictures from outside (BMP, JPEG, GIF, and whatever else Qt reads) are untrusted:
// a corrupt, truncated or enormous file gives a failure, never a crash.
struct PictureResult {
    QImage image; // Format_RGB32 on success
    QString error;
    bool ok() const { return !image.isNull(); }
};

namespace picture {

constexpr int kAllocationLimitMiB = 256;

PictureResult load(const QString &path);
// As load, but where the picture is transparent (alpha below half) it takes `key`, the
// colour the shell shows as transparent, instead of the black a plain load gives.
PictureResult loadKeyed(const QString &path, QRgb key);

} // namespace picture
