#include "preview/DefaultGameIcon.h"

#include "preview/SceneFont.h"

namespace preview {

QImage defaultGameIcon()
{
    constexpr int kSize = 32;
    QImage icon(kSize, kSize, QImage::Format_RGB32);
    icon.fill(0xFFFFFFFF);
    // A rounded tile, light at the top and deeper at the bottom, with a dark rim.
    for (int y = 0; y < kSize; ++y) {
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 0; x < kSize; ++x) {
            const int dx = x < 3 ? 3 - x : (x > kSize - 4 ? x - (kSize - 4) : 0);
            const int dy = y < 3 ? 3 - y : (y > kSize - 4 ? y - (kSize - 4) : 0);
            const int d = dx * dx + dy * dy;
            if (d > 10)
                continue;
            if (d > 5 || x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1) {
                line[x] = qRgb(0x1E, 0x3C, 0x78);
                continue;
            }
            line[x] = qRgb(0x50 - y, 0x9C - y * 2, 0xF0 - y * 2);
        }
    }
    // A white band with the program's short name on it.
    for (int y = 11; y <= 21; ++y) {
        auto *line = reinterpret_cast<QRgb *>(icon.scanLine(y));
        for (int x = 3; x <= kSize - 4; ++x)
            line[x] = y == 11 || y == 21 ? qRgb(0xC8, 0xDC, 0xF5) : qRgb(0xFF, 0xFF, 0xFF);
    }
    const QString name = QStringLiteral("PLM");
    const int x = (kSize - scenefont::width(name)) / 2;
    scenefont::draw(icon, x, 13, name, qRgb(0x1E, 0x3C, 0x78), icon.rect());
    return icon;
}

} // namespace preview
