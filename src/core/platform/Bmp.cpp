#include "platform/Bmp.h"

#include "platform/FolderLookup.h"

#include <QFileInfo>

namespace bmp {

namespace {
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
    const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    const quint32 stride = (quint32(w) * 3 + 3) & ~3u;
    const quint32 pixelBytes = stride * quint32(h);
    QByteArray out(int(14 + 40 + pixelBytes), '\0');
    char *d = out.data();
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
    for (int y = 0; y < h; ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(image.constScanLine(h - 1 - y));
        char *row = d + 54 + stride * quint32(y);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = char(qBlue(src[x]));
            row[3 * x + 1] = char(qGreen(src[x]));
            row[3 * x + 2] = char(qRed(src[x]));
        }
    }
    return out;
}

FileResult save24(const QImage &image, const QString &path)
{
    const QFileInfo info(path);
    return folderlookup::writeFile(info.path(), info.fileName(), encode24(image));
}

} // namespace bmp
