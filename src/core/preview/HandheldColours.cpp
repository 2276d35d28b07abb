#include "preview/HandheldColours.h"

#include "skin/SkinComponents.h"

#include <algorithm>

namespace preview {

namespace {

struct Channel {
    int carry = 0;

    int reduce(int value)
    {
        const int v = std::clamp(value + carry, 0, 255);
        const int v5 = v >> 3;
        const int shown = (v5 << 3) | (v5 >> 2);
        carry = v - shown;
        return shown;
    }
};

} // namespace

void toHandheldColours(QImage &image, const QRect &area)
{
    Q_ASSERT(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
             || image.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect rect = area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        Channel red, green, blue;
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = row[x];
            if ((p | 0xFF000000u) == skin::kKeyGreen)
                continue;
            row[x] = qRgba(red.reduce(qRed(p)), green.reduce(qGreen(p)), blue.reduce(qBlue(p)), qAlpha(p));
        }
    }
}

} // namespace preview
