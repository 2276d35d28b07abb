#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// The one small font of the preview texts, kept as a table in the source so that a
// render is the same on every machine: proportional, 7 pixels from the top of a capital
// to the baseline, 2 more for descenders, one blank column between glyphs. Accented letters
// are their base letter with the accent drawn over it (under it for the cedilla).
namespace preview::scenefont {

inline constexpr int kRows = 9;
// A text element's glyphs start this many rows below its y, where the handheld's
// small font puts the top of its capitals.
inline constexpr int kTopOffset = 3;

// Width in pixels of `text` as drawn (no trailing gap; 0 for an empty text).
int width(const QString &text);

// Draws `text` with its top-left corner at (x, y) in one colour, writing only inside `clip`.
// `image` is 32 bits per pixel.
void draw(QImage &image, int x, int y, const QString &text, QRgb colour, const QRect &clip);

} // namespace preview::scenefont
