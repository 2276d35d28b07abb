/*
 * Tests OverlayKeyed, which draws a source picture onto a destination at a position counted from
 * 1, skips source pixels that equal a key colour, and mixes them in by an opacity given in
 * percent. A 4x3 destination filled with kBase receives the 3x2 source. Each data row lists the
 * destination pixels that change, and every other pixel must keep kBase. The fourth byte of each
 * destination pixel is expected to survive the drawing.
 */
#include "preview/OverlayKeyed.h"

#include <QtTest>

#include <vector>

namespace {

// The destination starts as this colour with a fourth byte that must survive.
constexpr QRgb kBase = 0x7F102030;
constexpr QRgb kA = 0xFFAA0000;
constexpr QRgb kB = 0xFF00BB00;
constexpr QRgb kC = 0xFF0000CC;
constexpr QRgb kD = 0xFF808080;
constexpr QRgb kKey = 0xFF00FF00;
// Differs from kKey by one in red, so only an exact match with the key is skipped.
constexpr QRgb kNearKey = 0xFF01FF00;

struct Pixel {
    int x;
    int y;
    QRgb rgb; // red, green and blue expected; the fourth byte stays kBase's
};
using Pixels = std::vector<Pixel>;

// 3x2: A KEY B / C NEARKEY D
QImage source()
{
    QImage image(3, 2, QImage::Format_RGB32);
    const QRgb pixels[2][3] = {{kA, kKey, kB}, {kC, kNearKey, kD}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, pixels[y][x]);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(Pixels)

class TstOverlay : public QObject
{
    Q_OBJECT

private slots:
    void overlay_data();
    void overlay();
    void otherFormatsAndKeys();
};

// A position of (1,1) puts the source's corner on destination pixel (0,0), and (3,2) shifts every
// pixel by (2,1). A position of (0,0) puts the source at (-1,-1), so only the last two pixels of
// its bottom row land, at (0,0) and (1,0).
void TstOverlay::overlay_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<Pixels>("changed"); // every other destination pixel stays kBase

    const Pixels full = {{0, 0, kA}, {2, 0, kB}, {0, 1, kC}, {1, 1, kNearKey}, {2, 1, kD}};
    QTest::newRow("corner (1,1), pure green skipped, 01FF00 drawn") << 1 << 1 << 100.0 << full;
    Pixels shifted;
    for (const Pixel &p : full)
        shifted.push_back({p.x + 2, p.y + 1, p.rgb});
    QTest::newRow("counted from 1") << 3 << 2 << 100.0 << shifted;
    QTest::newRow("cut at the right edge") << 4 << 1 << 100.0 << Pixels{{3, 0, kA}, {3, 1, kC}};
    QTest::newRow("cut at the bottom edge") << 1 << 3 << 100.0 << Pixels{{0, 2, kA}, {2, 2, kB}};
    QTest::newRow("source hanging off the top left") << 0 << 0 << 100.0 << Pixels{{0, 0, kNearKey}, {1, 0, kD}};
    QTest::newRow("wholly outside") << 5 << 1 << 100.0 << Pixels{};
    // Opacities of 100 or more replace the pixel outright, while 0 or below leave the destination
    // untouched.
    QTest::newRow("opacity above 100 replaces") << 1 << 1 << 150.0 << full;
    QTest::newRow("opacity 0 changes nothing") << 1 << 1 << 0.0 << Pixels{};
    QTest::newRow("negative opacity changes nothing") << 1 << 1 << -20.0 << Pixels{};
    // 0.5 * AA + 0.5 * 10 = 93; 0.5 * 00 + 0.5 * 20 = 16; 0.5 * 00 + 0.5 * 30 = 24.
    QTest::newRow("opacity 50 mixes") << 1 << 1 << 50.0 << Pixels{{0, 0, 0xFF5D1018}};
    // 0.25 * AA + 0.75 * 10 = 54.5 -> 55; 0.75 * 20 = 24; 0.75 * 30 = 36.
    QTest::newRow("opacity 25 rounds") << 1 << 1 << 25.0 << Pixels{{0, 0, 0xFF371824}};
}

// The destination is filled through its rows, so the 0x7F fourth byte of kBase is really stored
// and later checked.
void TstOverlay::overlay()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(double, opacity);
    QFETCH(Pixels, changed);

    QImage destination(4, 3, QImage::Format_RGB32);
    for (int py = 0; py < destination.height(); ++py)
        std::fill_n(reinterpret_cast<QRgb *>(destination.scanLine(py)), destination.width(), kBase);
    const QImage src = source();
    // The key 0,255,0 is kKey's colour, so only the pure green pixel is skipped.
    OverlayKeyed(destination, src, x, y, 0, 255, 0, opacity);

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // A mixed row is checked only where the case names it.
    const bool mixing = opacity > 0 && opacity < 100;
    for (int py = 0; py < destination.height(); ++py) {
        for (int px = 0; px < destination.width(); ++px) {
            QRgb expected = kBase;
            bool named = false;
            for (const Pixel &p : changed) {
                if (p.x == px && p.y == py) {
                    // The expected value takes kBase's fourth byte and the listed red, green and
                    // blue.
                    expected = (kBase & 0xFF000000u) | (p.rgb & 0x00FFFFFFu);
                    named = true;
                }
            }
            if (mixing && !named)
                continue;
            const QRgb actual = reinterpret_cast<const QRgb *>(destination.constScanLine(py))[px];
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("%1: pixel (%2,%3) is %4, expected %5")
                                                        .arg(tag)
                                                        .arg(px)
                                                        .arg(py)
                                                        .arg(actual, 8, 16, QLatin1Char('0'))
                                                        .arg(expected, 8, 16, QLatin1Char('0'))));
        }
    }
    // The destination must stay RGB32 after drawing.
    QCOMPARE(destination.format(), QImage::Format_RGB32);
}

// The source at (1,1) covers the whole 2x1 destination. With red as the key, the red pixel leaves
// (0,0) at (1,2,3) and the green one is drawn. The grey destination becomes RGB32 and then takes
// the red pixel, while the skipped green leaves (1,0) black.
void TstOverlay::otherFormatsAndKeys()
{
    // A 24-bit source is read as 32-bit rows; another key colour is skipped instead of green.
    QImage src(2, 1, QImage::Format_RGB888);
    src.setPixel(0, 0, qRgb(0xFF, 0, 0));
    src.setPixel(1, 0, qRgb(0, 0xFF, 0));
    QImage destination(2, 1, QImage::Format_RGB32);
    destination.fill(qRgb(1, 2, 3));
    OverlayKeyed(destination, src, 1, 1, 255, 0, 0, 100);
    QCOMPARE(destination.pixel(0, 0), qRgb(1, 2, 3));
    QCOMPARE(destination.pixel(1, 0), qRgb(0, 0xFF, 0));

    // A destination of another format is turned into 32-bit rows, then drawn on.
    QImage grey(2, 1, QImage::Format_Grayscale8);
    grey.fill(0);
    OverlayKeyed(grey, src, 1, 1, 0, 255, 0, 100);
    QCOMPARE(grey.format(), QImage::Format_RGB32);
    QCOMPARE(grey.pixel(0, 0), qRgb(0xFF, 0, 0));
    QCOMPARE(grey.pixel(1, 0), qRgb(0, 0, 0));

    // Null pictures are left alone.
    QImage empty;
    OverlayKeyed(empty, src, 1, 1, 0, 255, 0, 100);
    QVERIFY(empty.isNull());
    OverlayKeyed(destination, QImage(), 1, 1, 0, 255, 0, 100);
    QCOMPARE(destination.pixel(0, 0), qRgb(1, 2, 3));
}

QTEST_GUILESS_MAIN(TstOverlay)
#include "tst_overlay.moc"
