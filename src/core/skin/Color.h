#pragma once

#include <QString>
#include <QtGlobal>

// The three colour notations and the conversions between them.
//
// ColorValue: red + green * 256 + blue * 65536 (red in the low byte, top byte zero).
// HexRgb:     "RRGGBB", optionally preceded by "#"; the notation of skin.ini.
// HexBgr:     "&HBBGGRR"; accepted on input also as "&H00BBGGRR", "&H00BBGGRR&" and "&HBBGGRR&".
//
// Produced digits are upper case, two per byte. Nothing here validates: texts of the wrong
// length give a result built from whatever characters are there (see each function), and
// never read outside the text.
using ColorValue = quint32;

struct RgbBytes {
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;

    friend bool operator==(const RgbBytes &, const RgbBytes &) = default;
};

QString RgbToHexRgb(RgbBytes rgb);
QString RgbToHexBgr(RgbBytes rgb);
ColorValue RgbToColor(RgbBytes rgb);

RgbBytes ColorToRgb(ColorValue value);
QString ColorToHexRgb(ColorValue value);
QString ColorToHexBgr(ColorValue value);

// "&H" + the last two characters + characters 3-4 + the first two. A leading "#" is
// dropped and the rest cut to its last six characters, and that shortened text is also
// left in `hexRgb`: colour boxes that received "#RRGGBB" end up holding "RRGGBB".
// Shorter texts give shorter results: "" gives "&H", "A" gives "&HAA", "ABCD" gives "&HCDCDAB".
QString HexRgbToHexBgr(QString &hexRgb);

// Red is the first two characters, green characters 3-4, blue the last two (after one
// leading "#" is removed). Each pair is read as hexadecimal up to its first non-digit;
// an empty reading is 0. So "" and "#" give black, "zz0000" gives 0.
ColorValue HexRgbToColor(const QString &hexRgb);
RgbBytes HexRgbToRgb(const QString &hexRgb);

// One trailing "&" is dropped, and the "00" of the eight-digit form "&H00BBGGRR"; then
// red is the last two characters, green characters 5-6, blue characters 3-4, each pair
// read as for HexRgb. A six-digit text keeps all its digits, so "&H00FF80" is blue 00,
// green FF, red 80. Shorter or longer texts are read by the same positions.
ColorValue HexBgrToColor(const QString &hexBgr);
RgbBytes HexBgrToRgb(const QString &hexBgr);
// Red + green + blue pairs as text, unvalidated.
QString HexBgrToHexRgb(const QString &hexBgr);
