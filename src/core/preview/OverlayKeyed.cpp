/*
 * Draws one image over another with a colour key and a percentage opacity. It works on raw 32-bit
 * scan lines, converting either image to Format_RGB32 first when it has another format.
 */
#include "preview/OverlayKeyed.h"

#include <algorithm>
#include <cmath>

namespace {

bool is32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32;
}

} // namespace

void OverlayKeyed(QImage &destination, const QImage &source, int x, int y, int keyRed, int keyGreen, int keyBlue,
                  double opacity)
{
    // The negated comparison also turns away a NaN opacity, which plain `opacity <= 0.0` would let
    // through.
    if (destination.isNull() || source.isNull() || !(opacity > 0.0))
        return;
    if (!is32Bit(destination.format()))
        destination = destination.convertToFormat(QImage::Format_RGB32);
    const QImage src = is32Bit(source.format()) ? source : source.convertToFormat(QImage::Format_RGB32);

    // Zero-based corner of the source on the destination, and the part of both that overlaps.
    const int left = x - 1;
    const int top = y - 1;
    // Example: x = -2 gives left = -3, so drawing starts at destination column 0 and source column
    // 3.
    const int firstColumn = std::max(left, 0);
    const int firstRow = std::max(top, 0);
    const int endColumn = std::min(destination.width(), left + src.width());
    const int endRow = std::min(destination.height(), top + src.height());
    if (firstColumn >= endColumn || firstRow >= endRow)
        return;

    // Alpha is masked off both the key and each source pixel, so the source's fourth byte never
    // decides whether a pixel is skipped.
    const QRgb key = qRgb(keyRed & 0xFF, keyGreen & 0xFF, keyBlue & 0xFF) & 0x00FFFFFFu;
    const int columns = endColumn - firstColumn;
    const bool replace = opacity >= 100.0;
    const double a = opacity / 100.0;
    // With opacity 50, a source channel of 200 over a destination of 100 gives lround(150.0) =
    // 150.
    const auto mix = [a](int s, int d) { return int(std::lround(s * a + d * (1.0 - a))); };

    for (int r = firstRow; r < endRow; ++r) {
        auto *out = reinterpret_cast<QRgb *>(destination.scanLine(r)) + firstColumn;
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(r - top)) + (firstColumn - left);
        for (int c = 0; c < columns; ++c) {
            const QRgb s = in[c] & 0x00FFFFFFu;
            if (s == key)
                continue;
            const QRgb d = out[c];
            if (replace) {
                out[c] = (d & 0xFF000000u) | s;
            } else {
                out[c] = (d & 0xFF000000u) | (QRgb(mix(qRed(s), qRed(d))) << 16) | (QRgb(mix(qGreen(s), qGreen(d))) << 8)
                         | QRgb(mix(qBlue(s), qBlue(d)));
            }
        }
    }
}
