/*
 * Writes an image as a 24-bit bottom-up BMP: encode24 builds the 54-byte headers and padded pixel
 * rows in one buffer, and save24 hands that buffer to folderlookup::writeFile.
 */
#include "platform/Bmp.h"

#include "platform/FolderLookup.h"

#include <QFileInfo>
#include <QtEndian>

#include <cstring>

namespace bmp {

namespace {
// Little-endian stores, as the BMP header fields need.
void put16(char *p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}
void put32(char *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}
} // namespace

QByteArray encode24(const QImage &source)
{
    // Working in RGB32 lets each row be read as 0xAARRGGBB words.
    const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Rows round up to 4 bytes: a width of 5 takes 15 bytes, padded to 16.
    const quint32 stride = (quint32(w) * 3 + 3) & ~3u;
    const quint32 pixelBytes = stride * quint32(h);
    QByteArray out(qsizetype(14 + 40 + pixelBytes), Qt::Uninitialized);
    char *d = out.data();
    // The buffer starts uninitialised, so header fields left at zero are cleared first.
    std::memset(d, 0, 54);
    d[0] = 'B';
    d[1] = 'M';
    put32(d + 2, 54 + pixelBytes);
    put32(d + 10, 54);
    put32(d + 14, 40);
    put32(d + 18, quint32(w));
    put32(d + 22, quint32(h)); // positive: bottom-up
    put16(d + 26, 1);
    put16(d + 28, 24);
    put32(d + 30, 0); // BI_RGB
    put32(d + 34, pixelBytes);
    put32(d + 38, 2835); // 72 dpi
    put32(d + 42, 2835);
    const quint32 padding = stride - quint32(w) * 3;
    for (int y = 0; y < h; ++y) {
        // Output row y takes source row h-1-y, so the bottom line is stored first.
        const auto *src = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - y));
        uchar *row = reinterpret_cast<uchar *>(d) + 54 + stride * quint32(y);
        // Four pixels (0xAARRGGBB) make three little-endian words of blue-green-red bytes:
        // the pictures are large and a save encodes all of them.
        int x = 0;
        for (; x + 4 <= w; x += 4, row += 12) {
            const quint32 p0 = src[x], p1 = src[x + 1], p2 = src[x + 2], p3 = src[x + 3];
            // The first word holds p0's blue, green and red, with p1's blue in its top byte; the
            // second word opens with p1's green and red.
            qToLittleEndian<quint32>((p0 & 0xFFFFFFu) | (p1 << 24), row);
            qToLittleEndian<quint32>(((p1 >> 8) & 0xFFFFu) | (p2 << 16), row + 4);
            qToLittleEndian<quint32>(((p2 >> 16) & 0xFFu) | (p3 << 8), row + 8);
        }
        // Up to three leftover pixels are written one byte at a time.
        for (; x < w; ++x, row += 3) {
            row[0] = uchar(qBlue(src[x]));
            row[1] = uchar(qGreen(src[x]));
            row[2] = uchar(qRed(src[x]));
        }
        // Padding is zeroed here because the buffer was never initialised.
        std::memset(row, 0, padding);
    }
    return out;
}

FileResult save24(const QImage &image, const QString &path)
{
    const QFileInfo info(path);
    // After a successful write, writeFile also removes files in the folder whose names differ only
    // in case.
    return folderlookup::writeFile(info.path(), info.fileName(), encode24(image));
}

} // namespace bmp
