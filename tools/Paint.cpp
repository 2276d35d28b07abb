/*
 * Pixel-level drawing on RGB32 QImages. mix, lighter and darker feed the gradients, grain and
 * button helpers. put clips each single-pixel write, and the lines, outlines, bevels and gradients
 * are built on it. Hard shapes go through a QPainter with antialiasing off, soft ones through an
 * antialiased painter filled at an alpha. noise is a pure hash of pixel and seed, so grain gives
 * the same texture on every run.
 */
#include "Paint.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <functional>

namespace paint {

QRgb rgb(quint32 rrggbb)
{
    // Forces the alpha byte to opaque and drops any bits above the low 24: rgb(0x12A3EB) gives
    // 0xFF12A3EB.
    return 0xFF000000u | (rrggbb & 0xFFFFFFu);
}

QRgb mix(QRgb a, QRgb b, double t)
{
    // Clamping keeps each channel between its two end values; the result is opaque whatever alpha
    // the inputs carry.
    t = std::clamp(t, 0.0, 1.0);
    // Each channel is interpolated and rounded: from 0 to 255 at t = 0.5 gives lround(127.5) =
    // 128.
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgb(ch(qRed(a), qRed(b)), ch(qGreen(a), qGreen(b)), ch(qBlue(a), qBlue(b)));
}

QRgb lighter(QRgb c, double t)
{
    return mix(c, qRgb(255, 255, 255), t);
}

QRgb darker(QRgb c, double t)
{
    return mix(c, qRgb(0, 0, 0), t);
}

QImage blank(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

void put(QImage &image, int x, int y, QRgb colour)
{
    // Points outside the image are dropped silently, so callers may draw shapes that run past the
    // edges.
    if (image.rect().contains(x, y))
        image.setPixel(x, y, colour);
}

void blendPut(QImage &image, int x, int y, QRgb colour, double alpha)
{
    // Alpha 0 leaves the pixel as it was, 1 replaces it, and values between blend with what is
    // already there.
    if (image.rect().contains(x, y))
        image.setPixel(x, y, mix(image.pixel(x, y), colour, alpha));
}

void fill(QImage &image, const QRect &r, QRgb colour)
{
    // Intersecting once lets the loop call setPixel without a per-pixel check; a rect wholly
    // outside gives an empty loop.
    const QRect c = r & image.rect();
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x)
            image.setPixel(x, y, colour);
}

void vGradient(QImage &image, const QRect &r, QRgb top, QRgb bottom)
{
    // The divisor is the number of steps, so the first row gets exactly top and the last exactly
    // bottom: for 5 rows t runs 0, 0.25, 0.5, 0.75, 1. The max keeps a one-row rect from dividing
    // by zero.
    const int h = std::max(1, r.height() - 1);
    for (int y = r.top(); y <= r.bottom(); ++y)
        hLine(image, r.left(), r.right(), y, mix(top, bottom, double(y - r.top()) / h));
}

void hGradient(QImage &image, const QRect &r, QRgb left, QRgb right)
{
    const int w = std::max(1, r.width() - 1);
    for (int x = r.left(); x <= r.right(); ++x)
        vLine(image, x, r.top(), r.bottom(), mix(left, right, double(x - r.left()) / w));
}

void vGradient3(QImage &image, const QRect &r, QRgb top, QRgb mid, QRgb bottom, double middle)
{
    const int h = std::max(1, r.height() - 1);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const double t = double(y - r.top()) / h;
        // Below `middle`, t is rescaled to run from top to mid; above it, from mid to bottom. With
        // middle 0.66, t = 0.33 gives mix(top, mid, 0.5).
        const QRgb c = t < middle ? mix(top, mid, t / middle) : mix(mid, bottom, (t - middle) / (1.0 - middle));
        hLine(image, r.left(), r.right(), y, c);
    }
}

void hLine(QImage &image, int x0, int x1, int y, QRgb colour)
{
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x)
        put(image, x, y, colour);
}

void vLine(QImage &image, int x, int y0, int y1, QRgb colour)
{
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        put(image, x, y, colour);
}

void outline(QImage &image, const QRect &r, QRgb colour)
{
    hLine(image, r.left(), r.right(), r.top(), colour);
    hLine(image, r.left(), r.right(), r.bottom(), colour);
    vLine(image, r.left(), r.top(), r.bottom(), colour);
    vLine(image, r.right(), r.top(), r.bottom(), colour);
}

void bevel(QImage &image, const QRect &r, QRgb light, QRgb dark)
{
    // Dark edges are drawn last, so the top-right and bottom-left corner pixels end up dark and
    // only the top-left one stays light.
    hLine(image, r.left(), r.right(), r.top(), light);
    vLine(image, r.left(), r.top(), r.bottom(), light);
    hLine(image, r.left(), r.right(), r.bottom(), dark);
    vLine(image, r.right(), r.top(), r.bottom(), dark);
}

namespace {
void hardPainter(QImage &image, const std::function<void(QPainter &)> &paintWith)
{
    // The painter ends when it leaves scope at return, so the image holds the drawing afterwards;
    // with no pen, shapes get no outline unless the callback sets one.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    paintWith(p);
}
} // namespace

void polygon(QImage &image, const QPolygon &points, QRgb colour)
{
    hardPainter(image, [&](QPainter &p) {
        p.setBrush(QColor(colour));
        p.drawPolygon(points);
    });
}

void ellipse(QImage &image, const QRect &r, QRgb colour)
{
    // Filled by rows from the ellipse equation: symmetric, and the same on every machine.
    const double cx = r.left() + r.width() / 2.0;
    const double cy = r.top() + r.height() / 2.0;
    const double rx = r.width() / 2.0;
    const double ry = r.height() / 2.0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            // Pixel centres (+0.5) are tested against the unit circle. In a 4x4 rect at the
            // origin, (0, 0) gives 0.5625 + 0.5625 > 1 and is left out, while (1, 0) gives 0.0625
            // + 0.5625 and is filled.
            if (dx * dx + dy * dy <= 1.0)
                put(image, x, y, colour);
        }
    }
}

void line(QImage &image, QPoint a, QPoint b, QRgb colour, int width)
{
    hardPainter(image, [&](QPainter &p) {
        p.setPen(QPen(QColor(colour), width, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(a, b);
    });
}

void softFill(QPainter &p, QRgb colour, double alpha)
{
    // Only sets the painter up; the caller then draws the shape, which is filled at `alpha` over
    // what lies below.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    QColor c(colour);
    c.setAlphaF(float(alpha));
    p.setBrush(c);
}

void softEllipse(QImage &image, const QRectF &r, QRgb colour, double alpha)
{
    QPainter p(&image);
    softFill(p, colour, alpha);
    p.drawEllipse(r);
}

void softRoundedRect(QImage &image, const QRectF &r, double radius, QRgb colour, double alpha)
{
    QPainter p(&image);
    softFill(p, colour, alpha);
    p.drawRoundedRect(r, radius, radius);
}

double noise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps, so negative coordinates and large seeds hash without overflow,
    // and the same x, y and seed always give the same value.
    quint32 h = quint32(x) * 374761393u + quint32(y) * 668265263u + quint32(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits over 2^24 give a value in [0, 1) that never reaches 1.
    return (h & 0xFFFFFF) / double(0x1000000);
}

void grain(QImage &image, const QRect &r, double amount, int seed)
{
    const QRect c = r & image.rect();
    for (int y = c.top(); y <= c.bottom(); ++y) {
        for (int x = c.left(); x <= c.right(); ++x) {
            // Centred noise becomes a shift in [-amount, amount): with amount 0.1 and noise 0.75,
            // n = 0.05 lightens the pixel by 5%.
            const double n = (noise(x, y, seed) - 0.5) * 2.0 * amount;
            const QRgb p = image.pixel(x, y);
            image.setPixel(x, y, n > 0 ? lighter(p, n) : darker(p, -n));
        }
    }
}

bool nearKey(QRgb c)
{
    // The exact key is excluded so it keeps its value; only pixels with little red and blue and
    // strong green count.
    return c != kKey && qRed(c) < 64 && qGreen(c) > 192 && qBlue(c) < 64;
}

void keepAwayFromKey(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Red and blue rise by 64 and green drops by 48, all within 0..255 given the
            // thresholds. Red then lands at 64 or more, so nearKey is false afterwards and one
            // pass is enough.
            if (nearKey(c))
                image.setPixel(x, y, qRgb(qRed(c) + 64, qGreen(c) - 48, qBlue(c) + 64));
        }
    }
}

void button(QImage &image, const QRect &r, QRgb top, QRgb bottom, QRgb edge, QRgb corner)
{
    // The face is inset by one pixel so the outline drawn after it frames it; the corner pixels
    // are written last and replace the outline's.
    vGradient(image, r.adjusted(1, 1, -1, -1), top, bottom);
    // a brighter first row gives the face its gloss
    hLine(image, r.left() + 1, r.right() - 1, r.top() + 1, lighter(top, 0.45));
    outline(image, r, edge);
    for (const QPoint p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        put(image, p.x(), p.y(), corner);
}

} // namespace paint
