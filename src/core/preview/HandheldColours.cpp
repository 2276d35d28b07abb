#include "preview/HandheldColours.h"

#include "skin/SkinComponents.h"

#include <algorithm>
#include <array>

namespace preview {

namespace {

// A channel value plus the leftover carried to it runs from -7 to 262; kBias makes that an
// index. For each: the value shown and the new leftover, worked out once.
constexpr int kBias = 8;
constexpr int kSpan = 256 + 2 * kBias;

struct Level {
    quint8 shown;
    qint8 carry;
};

constexpr std::array<Level, kSpan> makeLevels()
{
    std::array<Level, kSpan> levels{};
    for (int i = 0; i < kSpan; ++i) {
        const int v = std::clamp(i - kBias, 0, 255);
        const int shown = handheldLevel(v);
        levels[std::size_t(i)] = {quint8(shown), qint8(v - shown)};
    }
    return levels;
}

constexpr std::array<Level, kSpan> kLevels = makeLevels();

} // namespace

void toHandheldColours(QImage &image, const QRect &area)
{
    Q_ASSERT(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
             || image.format() == QImage::Format_ARGB32_Premultiplied);
    const QRect rect = area.intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        int red = 0, green = 0, blue = 0; // the leftovers
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = row[x];
            if ((p | 0xFF000000u) == skin::kKeyGreen)
                continue;
            const Level r = kLevels[std::size_t(qRed(p) + red + kBias)];
            const Level g = kLevels[std::size_t(qGreen(p) + green + kBias)];
            const Level b = kLevels[std::size_t(qBlue(p) + blue + kBias)];
            red = r.carry;
            green = g.carry;
            blue = b.carry;
            row[x] = (p & 0xFF000000u) | (quint32(r.shown) << 16) | (quint32(g.shown) << 8) | b.shown;
        }
    }
}

} // namespace preview
