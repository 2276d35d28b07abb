#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// The handheld shows 15-bit colour: 5 bits per channel, the shell spreading what each pixel
// loses to the next pixel of its row. This shows a picture the way it will look there.
namespace preview {

// Each channel of every pixel in `area` (cut to the image) becomes a 5-bit value v5 = v >> 3
// of the channel plus what the pixel before it in the row left over, shown as
// (v5 << 3) | (v5 >> 2). What is left over is measured against that shown value, so a flat
// area keeps its average. The key colour 00FF00 is left as it is and passes the leftover on.
// `image` is Format_RGB32, or a 32-bit ARGB format whose pixels in `area` are opaque.
void toHandheldColours(QImage &image, const QRect &area);

// The value an 8-bit channel is shown as, with nothing carried to it: (v >> 3) spread back to
// eight bits.
constexpr int handheldLevel(int value)
{
    const int v5 = value >> 3;
    return (v5 << 3) | (v5 >> 2);
}

// A flat area of `colour` as the handheld shows it.
constexpr QRgb handheldColour(QRgb colour)
{
    return qRgb(handheldLevel(qRed(colour)), handheldLevel(qGreen(colour)), handheldLevel(qBlue(colour)));
}

} // namespace preview
