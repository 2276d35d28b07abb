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

// Where the picture is transparent (alpha below half) it takes `key`.
void keyTransparency(QImage &image, QRgb key)
{
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qAlpha(row[x]) < 128 ? key : (row[x] | 0xFF000000u);
    }
}

PictureResult decode(QImageReader &reader, const QString &name, std::optional<QRgb> key = std::nullopt)
{
    QImageReader::setAllocationLimit(kAllocationLimitMiB);
    reader.setAutoTransform(false);
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return failure(PictureResult::Problem::Unreadable,
                       QStringLiteral("cannot read picture %1: %2").arg(name, reader.errorString()));
    }
    if (key && image.hasAlphaChannel())
        keyTransparency(image, *key);
    PictureResult result;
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

PictureResult loadKeyed(const QString &path, QRgb key)
{
    return openAndDecode(path, [&](QImageReader &reader) { return decode(reader, path, key); });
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
