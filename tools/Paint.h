#pragma once

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QRgb>

// Small pixel-level helpers shared by every picture the tool draws. Pictures are
// QImage::Format_RGB32; shapes are drawn without antialiasing unless a helper says so,
// so that keyed pictures never get halos of near-key colours.
namespace paint {

constexpr QRgb kKey = 0xFF00FF00;

QRgb rgb(quint32 rrggbb);
QRgb mix(QRgb a, QRgb b, double t); // t = 0 gives a, 1 gives b
QRgb lighter(QRgb c, double t);     // towards white
QRgb darker(QRgb c, double t);      // towards black

QImage blank(int w, int h, QRgb colour);

void put(QImage &image, int x, int y, QRgb colour);            // ignores points outside
void blendPut(QImage &image, int x, int y, QRgb colour, double alpha);
void fill(QImage &image, const QRect &r, QRgb colour);
void vGradient(QImage &image, const QRect &r, QRgb top, QRgb bottom);
void hGradient(QImage &image, const QRect &r, QRgb left, QRgb right);
// Three-stop vertical gradient: top, middle (at `middle` of the height, 0..1), bottom.
void vGradient3(QImage &image, const QRect &r, QRgb top, QRgb mid, QRgb bottom, double middle = 0.5);
void hLine(QImage &image, int x0, int x1, int y, QRgb colour);
void vLine(QImage &image, int x, int y0, int y1, QRgb colour);
void outline(QImage &image, const QRect &r, QRgb colour);
// Light top and left edges, dark bottom and right edges.
void bevel(QImage &image, const QRect &r, QRgb light, QRgb dark);

// Hard-edged shapes (no antialiasing).
void polygon(QImage &image, const QPolygon &points, QRgb colour);
void ellipse(QImage &image, const QRect &r, QRgb colour);
void line(QImage &image, QPoint a, QPoint b, QRgb colour, int width = 1);

// Soft shapes for full pictures that have no key colour (screens, console).
// Antialiased, no outline, filled with `colour` at `alpha`.
void softFill(QPainter &painter, QRgb colour, double alpha);
void softEllipse(QImage &image, const QRectF &r, QRgb colour, double alpha = 1.0);
void softRoundedRect(QImage &image, const QRectF &r, double radius, QRgb colour, double alpha = 1.0);

// A deterministic value in [0, 1) for a pixel and a seed: textures without randomness.
double noise(int x, int y, int seed);
// Adds a faint grain of +/- `amount` (0..1) to every pixel of r.
void grain(QImage &image, const QRect &r, double amount, int seed);

// Gives every pixel of r that is close to the key, but not the key, a visibly different
// colour, so that the shell's 15-bit conversion cannot turn it transparent.
void keepAwayFromKey(QImage &image);
bool nearKey(QRgb c);

// Rounded-corner button face: vertical gradient, edge, corner pixels in `corner`.
void button(QImage &image, const QRect &r, QRgb top, QRgb bottom, QRgb edge, QRgb corner);

} // namespace paint
