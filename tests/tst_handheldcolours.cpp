/*
 * These tests cover preview::toHandheldColours, which rewrites the pixels inside a rectangle so
 * that each channel takes one of 32 levels, leaves key-green pixels untouched, and keeps a flat
 * area's average colour. They also cover a preview scene's handheld option, which applies the same
 * conversion to the scene's top and bottom screen rectangles of a render built from a loaded skin.
 */
#include "library/LoadSkinComponents.h"
#include "preview/HandheldColours.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {

bool fiveBit(int c)
{
    // This tests whether c is a 5-bit level widened by repeating its top bits: c>>3 is the level
    // and c>>5 refills the low three bits. For example, 132 gives 128|4 = 132 and passes, while
    // 128 gives 132 and fails.
    return c == ((c >> 3) << 3 | (c >> 5));
}

} // namespace

class TstHandheldColours : public QObject
{
    Q_OBJECT
private slots:
    void everyChannelIsFiveBitsAndKeyStays();
    void flatAreaKeepsItsAverage_data();
    void flatAreaKeepsItsAverage();
    void onlyTheAreaChanges();
    void sceneOptionRendersTheScreensOnly();
};

// A gradient with key-green dots: every channel of form (v5 << 3) | (v5 >> 2), the key
// pixels as they were, and a gradient that shows bands.
void TstHandheldColours::everyChannelIsFiveBitsAndKeyStays()
{
    QImage image(256, 192, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 37 == 0 ? 0xFF00FF00 : qRgb(x, (y * 4 / 3) & 0xFF, int(random.bounded(256))));
    }
    // A copy is taken first because the conversion works in place on image.
    const QImage source = image;
    preview::toHandheldColours(image, image.rect());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (source.pixel(x, y) == 0xFF00FF00) {
                QCOMPARE(p, QRgb(0xFF00FF00));
                continue;
            }
            QVERIFY2(fiveBit(qRed(p)) && fiveBit(qGreen(p)) && fiveBit(qBlue(p)), qPrintable(QString("%1,%2").arg(x).arg(y)));
            // Red may move by at most 15, less than two level steps, since neighbouring levels are
            // 8 or 9 apart.
            QVERIFY(std::abs(qRed(p) - qRed(source.pixel(x, y))) <= 15);
        }
    }
    // The red gradient 0..255 along each row is spread over the 32 levels, none skipped.
    QSet<int> levels;
    for (int x = 0; x < 256; ++x)
        levels.insert(qRed(image.pixel(x, 1)));
    QCOMPARE(levels.size(), 32);
}

void TstHandheldColours::flatAreaKeepsItsAverage_data()
{
    QTest::addColumn<QRgb>("colour");
    // The row name is the RGB in hex without alpha. The colours include both extremes, mid grey
    // and values one step from the ends.
    for (QRgb c : {0xFF000000u, 0xFFFFFFFFu, 0xFF808080u, 0xFF123456u, 0xFFFEFDFCu, 0xFF010203u, 0xFF6B8E23u})
        QTest::newRow(qPrintable(QString::number(c & 0xFFFFFF, 16))) << c;
}

void TstHandheldColours::flatAreaKeepsItsAverage()
{
    QFETCH(QRgb, colour);
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(colour);
    preview::toHandheldColours(image, image.rect());
    qint64 sum[3] = {0, 0, 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
        }
    }
    const double n = 256.0 * 192.0;
    // A mean within 1 forces mixed levels. For example, grey 128 lies between the levels 123 and
    // 132, neither of which is within 1, so only a blend of them can average to 128.
    QVERIFY(std::abs(sum[0] / n - qRed(colour)) <= 1.0);
    QVERIFY(std::abs(sum[1] / n - qGreen(colour)) <= 1.0);
    QVERIFY(std::abs(sum[2] / n - qBlue(colour)) <= 1.0);
}

void TstHandheldColours::onlyTheAreaChanges()
{
    QImage image(40, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(0xFF7F7F7F);
    const QRect area(10, 5, 20, 10);
    // Widening the area left and up and then intersecting it with itself gives the area back,
    // (10,5) to (29,14).
    preview::toHandheldColours(image, area.adjusted(-100, -100, 0, 0).intersected(area));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y) == 0xFF7F7F7F, !area.contains(x, y));
    }
}

// The scene's option: one change signal, the screens in handheld colours, the grey around
// them as it was, and the document untouched.
void TstHandheldColours::sceneOptionRendersTheScreensOnly()
{
    SkinModel model;
    const QString folder = testdata::collectionSkin("Aurore");
    model.setSourceFolder(folder);
    model.setIniPath(folder + "skin.ini");
    library::LoadSkinOptions options;
    options.defaultFolder = testdata::sourceData() + "/Defaut/";
    library::LoadSkinComponents(model, options);
    preview::PreviewScenes preview(model);
    preview.applyAllKeys();
    preview.showSkin();
    preview::Scene &scene = preview.scene(preview::SceneWindow::Main);
    const QImage plain = preview::renderScene(scene);

    QSignalSpy changed(&scene, &preview::Scene::changed);
    scene.setHandheldColours(true);
    // Setting the same value again emits no second change signal.
    scene.setHandheldColours(true);
    QCOMPARE(changed.count(), 1);
    QImage expected = plain;
    // The expected picture is the plain render converted over just the two screen rectangles, so
    // the grey around them is left as rendered.
    preview::toHandheldColours(expected, scene.screenRect(preview::Screen::Top));
    preview::toHandheldColours(expected, scene.screenRect(preview::Screen::Bottom));
    QVERIFY(expected != plain);
    QCOMPARE(preview::renderScene(scene), expected);

    scene.setHandheldColours(false);
    // Turning the option off gives back the plain render, which shows that the option never
    // altered the document.
    QCOMPARE(preview::renderScene(scene), plain);
}

QTEST_GUILESS_MAIN(TstHandheldColours)
#include "tst_handheldcolours.moc"
