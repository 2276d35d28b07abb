#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

// Three pictures as unlike as can be, made by the tests themselves: a night scene with one lit
// window, a pale portrait, bands of pure colour.
namespace testdata {

inline const QStringList kThreePictures = {"dark", "bright", "saturated"};

inline QImage threePictures(const QString &kind)
{
    if (kind == "dark") {
        QImage image(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, qRgb(8 + x / 40, 10 + y / 30, 30 + (x + y) / 40));
        QPainter(&image).fillRect(400, 300, 30, 20, QColor(255, 190, 80));
        return image;
    }
    if (kind == "bright") {
        QImage image(300, 400, QImage::Format_RGB32);
        image.fill(qRgb(244, 240, 230));
        QPainter p(&image);
        p.fillRect(0, 250, 300, 150, QColor(250, 214, 222));
        p.fillRect(40, 40, 120, 90, QColor(200, 228, 246));
        return image;
    }
    QImage image(500, 300, QImage::Format_RGB32);
    const QRgb bands[] = {qRgb(255, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 255), qRgb(255, 230, 0)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, bands[x * 4 / image.width()]);
    return image;
}

} // namespace testdata
