#pragma once

#include <QImage>

// Draws `source` over `destination` in place, leaving out the source pixels whose red,
// green and blue equal the key. x and y count from 1: the source's top-left pixel lands on
// the destination pixel (x - 1, y - 1). The walk stops at the destination's right and
// bottom edges and at the source's own edges. Opacity is a percentage: 100 or more
// replaces red, green and blue; below that each channel becomes
// source * opacity / 100 + destination * (1 - opacity / 100), rounded; 0 or less changes
// nothing. The destination's fourth byte is kept. Whole rows of raw 32-bit pixels are
// walked; other formats are converted first (the destination to Format_RGB32).
void OverlayKeyed(QImage &destination, const QImage &source, int x, int y, int keyRed, int keyGreen, int keyBlue,
                  double opacity);
