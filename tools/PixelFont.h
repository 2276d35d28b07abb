#pragma once

#include <QImage>
#include <QString>

// A 7-pixel-high proportional capital font kept as a table in the source, so the labels
// of the bundled pictures come out the same on every machine. Lower case is drawn as
// capitals; characters the table lacks are drawn as a space.
namespace pixelfont {

constexpr int kHeight = 7;

// Width in pixels of `text` at `scale` (each font pixel a scale x scale block),
// with one font pixel between glyphs.
int width(const QString &text, int scale = 1);

// Calls plot(x, y) for the top-left corner of every lit font pixel of `text` drawn with
// its top-left corner at (x, y).
template <typename Plot>
void forEachPixel(const QString &text, int x, int y, int scale, Plot plot);

// Draws `text` in one colour, without antialiasing.
void draw(QImage &image, int x, int y, const QString &text, QRgb colour, int scale = 1);

// The same with a one-pixel shadow below and to the right.
void drawShadowed(QImage &image, int x, int y, const QString &text, QRgb colour, QRgb shadow);

// Draws `text` centred horizontally in [left, left + span).
void drawCentred(QImage &image, int left, int span, int y, const QString &text, QRgb colour, int scale = 1);

// One glyph: rows of '#' (lit) and '.' (unlit), all of the same width.
struct Glyph {
    char ch;
    const char *rows[kHeight];
};
const Glyph *glyph(QChar c);
int glyphWidth(const Glyph *g);

template <typename Plot>
void forEachPixel(const QString &text, int x, int y, int scale, Plot plot)
{
    int pen = x;
    for (const QChar c : text) {
        const Glyph *g = glyph(c);
        const int w = glyphWidth(g);
        if (g) {
            for (int row = 0; row < kHeight; ++row) {
                for (int col = 0; col < w; ++col) {
                    if (g->rows[row][col] == '#')
                        plot(pen + col * scale, y + row * scale);
                }
            }
        }
        pen += (w + 1) * scale;
    }
}

} // namespace pixelfont
