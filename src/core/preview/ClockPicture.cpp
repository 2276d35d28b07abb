/*
 * Draws a 256x192 clock dial reading 10:10 once, on the first call, and returns that same cached
 * picture on every call.
 */
#include "preview/ClockPicture.h"

#include "preview/SceneFont.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace preview {

QImage builtInClockPicture()
{
    static const QImage picture = [] {
        QImage image(256, 192, QImage::Format_RGB32);
        image.fill(qRgb(0x10, 0x20, 0x40));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QPointF centre(128, 92);
        painter.setPen(QPen(QColor(0xC8, 0xDC, 0xF5), 2));
        painter.setBrush(QColor(0x1E, 0x3C, 0x78));
        painter.drawEllipse(centre, 70, 70);
        // Hour marks, then the hands at ten past ten.
        for (int h = 0; h < 12; ++h) {
            // 30 degrees per hour. Using sin for x and minus cos for y starts at 12 o'clock and
            // turns clockwise, since image y grows downward. Example: h = 3 gives a mark from
            // (188, 92) to (196, 92).
            const double a = h * std::numbers::pi / 6;
            painter.drawLine(centre + QPointF(60 * std::sin(a), -60 * std::cos(a)),
                             centre + QPointF(68 * std::sin(a), -68 * std::cos(a)));
        }
        const auto hand = [&](double turns, double length, int width) {
            const double a = turns * 2 * std::numbers::pi;
            painter.setPen(QPen(Qt::white, width));
            painter.drawLine(centre, centre + QPointF(length * std::sin(a), -length * std::cos(a)));
        };
        // Fractions of a full turn: the hour hand at (10 + 10/60) / 12, about 0.847, and the
        // minute hand at 10/60.
        hand((10 + 10.0 / 60) / 12, 36, 4);
        hand(10.0 / 60, 56, 2);
        // The painter is ended before scenefont::draw writes into the image itself.
        painter.end();
        const QString text = QStringLiteral("10:10");
        scenefont::draw(image, (256 - scenefont::width(text)) / 2, 172, text, qRgb(0xFF, 0xFF, 0xFF), image.rect());
        return image;
    }();
    return picture;
}

} // namespace preview
