#include "platform/Picture.h"

#include "platform/OpenFile.h"

#include <QFile>
#include <QImageReader>

#include <climits>
#include <cstring>
#include <optional>

namespace picture {

namespace {

PictureResult failure(PictureResult::Problem problem, QString why)
{
    PictureResult result;
    result.problem = problem;
    result.error = std::move(why);
    return result;
}

bool tooLarge(QSize size)
{
    return size.width() > kSkinPictureMaxSide || size.height() > kSkinPictureMaxSide;
}

QString tooLargeReason(const QString &name, QSize size)
{
    return QStringLiteral("picture %1 is too large: %2x%3 pixels (at most %4x%4)")
        .arg(name)
        .arg(size.width())
        .arg(size.height())
        .arg(kSkinPictureMaxSide);
}

QString overBudgetReason(const QString &name)
{
    return QStringLiteral("picture %1 is not read: the skin's pictures would take more than %2 MiB")
        .arg(name)
        .arg(kSkinLoadBudgetBytes / (1024 * 1024));
}

// Whether a JPEG's segments run to its end marker. libjpeg decodes a file cut short with a
// grey lower part and calls it read, so the markers are walked: through each segment by its
// length, through entropy-coded data to the next marker (a stuffed FF00 or a restart marker
// is data). Bytes after the end marker (an appended video) are not looked at.
bool jpegComplete(const QByteArray &bytes)
{
    const auto at = [&bytes](qsizetype i) { return uchar(bytes[i]); };
    const qsizetype n = bytes.size();
    qsizetype i = 2; // after the start marker
    while (i < n) {
        if (at(i) != 0xFF)
            return false;
        while (i < n && at(i) == 0xFF)
            ++i;
        if (i >= n)
            return false;
        const uchar marker = at(i++);
        if (marker == 0xD9)
            return true;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > n)
            return false;
        i += (qsizetype(at(i)) << 8 | at(i + 1));
        if (marker != 0xDA)
            continue;
        // The scan's data, up to the next marker that is not data.
        while (i + 1 < n && !(at(i) == 0xFF && at(i + 1) != 0x00 && !(at(i + 1) >= 0xD0 && at(i + 1) <= 0xD7)))
            ++i;
    }
    return false;
}

// A JPEG (known by its first bytes, whatever its name) whose end is missing.
bool cutShort(QImageReader &reader)
{
    QByteArray bytes;
    if (!reader.fileName().isEmpty()) {
        QFile file(reader.fileName());
        if (!file.open(QIODevice::ReadOnly))
            return false;
        bytes = file.readAll();
    } else if (QIODevice *device = reader.device(); device && !device->isSequential() && device->seek(0)) {
        bytes = device->readAll();
    }
    return bytes.startsWith("\xFF\xD8\xFF") && !jpegComplete(bytes);
}

struct Ground {
    QRgb key;
    QRgb colour;
};

int blendChannel(int over, int under, int alpha)
{
    return (over * alpha + under * (255 - alpha) + 127) / 255;
}

// Transparent pixels take the key, partly transparent ones the blend over the ground; returns
// how many were blended.
int settleTransparency(QImage &image, Ground ground)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    int blended = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = row[x];
            const int alpha = qAlpha(pixel);
            if (alpha == 255)
                continue;
            if (alpha == 0) {
                row[x] = ground.key | 0xFF000000u;
                continue;
            }
            row[x] = qRgb(blendChannel(qRed(pixel), qRed(ground.colour), alpha),
                          blendChannel(qGreen(pixel), qGreen(ground.colour), alpha),
                          blendChannel(qBlue(pixel), qBlue(ground.colour), alpha));
            ++blended;
        }
    }
    return blended;
}

PictureResult decode(QImageReader &reader, const QString &name, std::optional<Ground> ground = std::nullopt)
{
    QImageReader::setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return failure(PictureResult::Problem::Unreadable,
                       QStringLiteral("cannot read picture %1: %2").arg(name, reader.errorString()));
    }
    if (cutShort(reader)) {
        return failure(PictureResult::Problem::Unreadable,
                       QStringLiteral("cannot read picture %1: the file ends before the picture does").arg(name));
    }
    int blended = 0;
    if (ground && image.hasAlphaChannel())
        blended = settleTransparency(image, *ground);
    PictureResult result;
    result.blended = blended;
    result.image = image.convertToFormat(QImage::Format_RGB32);
    if (result.image.isNull())
        return failure(PictureResult::Problem::Unreadable, QStringLiteral("cannot read picture %1: out of memory").arg(name));
    return result;
}

PictureResult fromSkin(QImageReader &reader, const QString &name, Budget &budget)
{
    // The header's promise, before a pixel is decoded. A format that cannot tell its size
    // beforehand is decoded under Qt's single limit and measured afterwards.
    // A negative side (a top-down BMP gives its height so) promises as many rows.
    const QSize header = reader.size();
    const qint64 width = qAbs(qint64(header.width()));
    const qint64 height = qAbs(qint64(header.height()));
    if (width > 0 && height > 0) {
        if (width > kSkinPictureMaxSide || height > kSkinPictureMaxSide)
            return failure(PictureResult::Problem::TooLarge,
                           tooLargeReason(name, QSize(int(qMin<qint64>(width, INT_MAX)), int(qMin<qint64>(height, INT_MAX)))));
        if (width * height * 4 > budget.remaining())
            return failure(PictureResult::Problem::OverBudget, overBudgetReason(name));
    }
    PictureResult result = decode(reader, name);
    if (!result.ok())
        return result;
    const QSize size = result.image.size();
    if (tooLarge(size))
        return failure(PictureResult::Problem::TooLarge, tooLargeReason(name, size));
    if (!budget.take(decodedBytes(size)))
        return failure(PictureResult::Problem::OverBudget, overBudgetReason(name));
    return result;
}

} // namespace

// Only a regular file is read, and the open never blocks (a FIFO named like a picture).
template <typename Decode>
PictureResult openAndDecode(const QString &path, Decode &&decodeWith)
{
    QFile file;
    if (const FileResult opened = openRegularFile(file, path); !opened)
        return failure(PictureResult::Problem::Unreadable, QStringLiteral("cannot read picture %1: %2").arg(path, opened.error));
    QImageReader reader(&file);
    return decodeWith(reader);
}

PictureResult load(const QString &path)
{
    return openAndDecode(path, [&](QImageReader &reader) { return decode(reader, path); });
}

PictureResult loadOver(const QString &path, QRgb key, QRgb ground)
{
    return openAndDecode(path, [&](QImageReader &reader) { return decode(reader, path, Ground{key, ground}); });
}

PictureResult loadFromSkin(const QString &path, Budget &budget)
{
    return openAndDecode(path, [&](QImageReader &reader) { return fromSkin(reader, path, budget); });
}

PictureResult loadFromSkin(QIODevice *device, const QString &name, Budget &budget)
{
    QImageReader reader(device);
    return fromSkin(reader, name, budget);
}

bool same(const QImage &a, const QImage &b)
{
    if (a.cacheKey() == b.cacheKey())
        return true;
    if (a.size() != b.size() || a.format() != b.format() || a.isNull() || a.depth() != 32
        || a.bytesPerLine() != b.bytesPerLine())
        return a == b;
    // Any difference found a row at a time is left to QImage to judge (the unused byte of
    // RGB32 pixels).
    const std::size_t rowBytes = std::size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return a == b;
    }
    return true;
}

} // namespace picture
