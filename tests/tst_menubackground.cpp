/*
 * Tests how the submenu background component responds to editing actions: importing, moving,
 * centring, switching between picture and plain-colour modes, picking a picture from another skin
 * folder, and saving. Each test builds a Fixture, whose model holds a 300 by 300 gradient placed
 * at (-20, 10) over the ClientBG colour. Every action's report lists the changed components, and
 * the fixture copies each of them into the preview scenes. Checks then read the model's 170 by 170
 * canvas and the 65 by 65 crop each scene shows, using the gradient's pixel pattern to tell which
 * part of the source lands where.
 */
#include "editors/ComponentEditing.h"
#include "editors/MenuBackgroundEditor.h"
#include "i18n/InterfaceTexts.h"
#include "library/WriteSkinFolder.h"
#include "platform/ScriptedServices.h"
#include "preview/PreviewScenes.h"
#include "preview/Scene.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace preview;

namespace {

const int kSubmenu = skin::componentIndex("submenu.bmp");
// Same value as the hex "102030" the fixture stores as ClientBG, with a full alpha byte so it
// compares directly against pixel() results.
constexpr QRgb kClientBg = 0xFF102030;

// Pixel (x, y) is (x mod 256, y mod 256, 200), so any pixel read back names the source point it
// came from; with the fixture's offset (-20, 10), canvas (0, 10) shows source (20, 0).
QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 200));
    return image;
}

// The crop every scene shows as ImgsubmenuA.
QImage shownCrop(const PreviewScenes &scenes, SceneWindow window)
{
    const Element *e = scenes.scene(window).find(QStringLiteral("ImgsubmenuA"));
    return e ? e->picture : QImage();
}

// True when every pixel matches colour; the alpha byte is forced to full so crops with another
// alpha still compare by RGB. A null image gives false, since the loops run zero times and the
// last line rejects it.
bool plain(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xFF000000u) != colour)
                return false;
    return !image.isNull();
}

// The document and its scenes; every action's changed canvases go to the scenes, as the
// window's controller hands them over.
struct Fixture {
    SkinModel model;
    // Declared after model, so it is built after the model it is given.
    PreviewScenes scenes{model};

    Fixture()
    {
        model.setSetting(QStringLiteral("ClientBG"), QStringLiteral("102030"));
        mode(MenuBackgroundMode::Picture);
        model.setComponentPicture(kSubmenu, gradient(300, 300), QPoint(-20, 10));
        scenes.copyComponent(kSubmenu);
    }
    // Copies each component named in the report into the scenes and passes the report on, so tests
    // can still check ok().
    editors::EditReport show(editors::EditReport report)
    {
        for (int c : report.components)
            scenes.copyComponent(c);
        return report;
    }
    editors::EditReport mode(MenuBackgroundMode m) { return show(editors::setMenuBackgroundMode(model, m)); }
    editors::EditReport pick(const QString &collection, const QString &entry)
    {
        return show(editors::pickMenuBackground(model, {collection, QString()}, entry));
    }
};

} // namespace

class TstMenuBackground : public QObject
{
    Q_OBJECT

private slots:
    void importMoveAndCentre();
    void colourModeKeepsThePicture();
    void colourThenPictureSavesThePicture();
    void pickTakesAnotherSkinsPicture();
};

// The shared component actions on the menu background, as its pad and "Importer" run them.
void TstMenuBackground::importMoveAndCentre()
{
    QTemporaryDir temp;
    const QString large = temp.filePath(QStringLiteral("large.bmp"));
    const QString small = temp.filePath(QStringLiteral("small.bmp"));
    QVERIFY(gradient(300, 300).save(large, "BMP"));
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    QVERIFY(red.save(small, "BMP"));

    Fixture f;
    QVERIFY(f.show(editors::importPicture(f.model, kSubmenu, large)).ok());
    // Importing resets the offset: canvas (169, 169) shows source (169, 169).
    const QImage canvas = f.model.canvas(kSubmenu).image();
    QCOMPARE(canvas.size(), QSize(170, 170));
    QCOMPARE(canvas.pixel(169, 169), qRgb(169, 169, 200));
    for (int w = 0; w < kSceneWindowCount; ++w) {
        const QImage crop = shownCrop(f.scenes, SceneWindow(w));
        // Each scene shows only the canvas's top-left 65 by 65, so crop pixels equal canvas
        // pixels.
        QCOMPARE(crop.size(), QSize(65, 65));
        QCOMPARE(crop.pixel(64, 64), qRgb(64, 64, 200));
    }

    // "left" at step 50: the picture is drawn 50 pixels further right.
    QCOMPARE(f.model.moveStep(kSubmenu), 50);
    QVERIFY(f.show(editors::movePicture(f.model, kSubmenu, editors::Direction::Left)).ok());
    // Moving left adds the step to x: the offset goes from (0, 0) to (50, 0), so canvas column 49
    // is still background and column 50 holds source column 0.
    QCOMPARE(f.model.placementOffset(kSubmenu), QPoint(50, 0));
    QCOMPARE(f.model.canvas(kSubmenu).image().pixel(49, 5), kClientBg);
    QCOMPARE(f.model.canvas(kSubmenu).image().pixel(50, 5), qRgb(0, 5, 200));
    QCOMPARE(shownCrop(f.scenes, SceneWindow::Editor).pixel(49, 5) | 0xFF000000u, kClientBg);
    QCOMPARE(shownCrop(f.scenes, SceneWindow::Editor).pixel(50, 5), qRgb(0, 5, 200));

    // A smaller picture after it leaves no trace of the larger one.
    QVERIFY(f.show(editors::importPicture(f.model, kSubmenu, small)).ok());
    const QImage crop = shownCrop(f.scenes, SceneWindow::Main);
    // The small picture also lands at (0, 0), not at the earlier (50, 0): its last pixel is at
    // (39, 39), and from (40, 40) onward is background.
    QCOMPARE(crop.pixel(39, 39), qRgb(255, 0, 0));
    QCOMPARE(crop.pixel(40, 40) | 0xFF000000u, kClientBg);
    QCOMPARE(crop.pixel(64, 64) | 0xFF000000u, kClientBg);
    QCOMPARE(f.model.canvas(kSubmenu).image().pixel(169, 0), kClientBg);

    // The centre puts it back at (0, 0), also in colour mode, where it draws the plain colour.
    f.show(editors::movePicture(f.model, kSubmenu, editors::Direction::Down));
    // Centring runs in colour mode, after a move down so the offset is not already zero.
    f.mode(MenuBackgroundMode::PlainColour);
    QVERIFY(f.show(editors::centrePicture(f.model, kSubmenu)).ok());
    QCOMPARE(f.model.placementOffset(kSubmenu), QPoint(0, 0));
    QVERIFY(plain(f.model.canvas(kSubmenu).image(), kClientBg));
    QVERIFY(plain(shownCrop(f.scenes, SceneWindow::Photo), kClientBg));
}

void TstMenuBackground::colourModeKeepsThePicture()
{
    Fixture f;
    // Canvas x maps to source x + 20 and canvas y to source y - 10: canvas (0, 10) reads source
    // (20, 0), and row 0 lies above the picture.
    QCOMPARE(f.model.canvas(kSubmenu).image().pixel(0, 10), qRgb(20, 0, 200));
    QCOMPARE(f.model.canvas(kSubmenu).image().pixel(0, 0), kClientBg); // above the picture
    // Crop (25, 15) reads source (45, 5) by the same mapping.
    QCOMPARE(shownCrop(f.scenes, SceneWindow::Main).pixel(25, 15), qRgb(45, 5, 200));

    QSignalSpy mode(&f.model, &SkinModel::menuBackgroundModeChanged);
    f.mode(MenuBackgroundMode::PlainColour);
    // The spy counts emissions; there is one per real mode change.
    QCOMPARE(mode.size(), 1);
    QCOMPARE(f.model.menuBackgroundMode(), MenuBackgroundMode::PlainColour);
    QVERIFY(!f.model.moveZonesActive(kSubmenu));
    QVERIFY(plain(f.model.canvas(kSubmenu).image(), kClientBg));
    for (int w = 0; w < kSceneWindowCount; ++w)
        QVERIFY(plain(shownCrop(f.scenes, SceneWindow(w)), kClientBg));
    // The document keeps the source and its offset.
    QCOMPARE(f.model.sourcePicture(kSubmenu).size(), QSize(300, 300));
    QCOMPARE(f.model.placementOffset(kSubmenu), QPoint(-20, 10));

    // A ClientBG change in colour mode draws no picture either.
    f.model.setSetting(QStringLiteral("ClientBG"), QStringLiteral("405060"));
    // No show() call precedes this check, so the scene picked up the new ClientBG without the
    // fixture copying the component.
    QVERIFY(plain(shownCrop(f.scenes, SceneWindow::Editor), qRgb(0x40, 0x50, 0x60)));

    f.mode(MenuBackgroundMode::Picture);
    QCOMPARE(mode.size(), 2);
    QVERIFY(f.model.moveZonesActive(kSubmenu));
    QCOMPARE(f.model.canvas(kSubmenu).image().pixel(25, 15), qRgb(45, 5, 200));
    for (int w = 0; w < kSceneWindowCount; ++w)
        QCOMPARE(shownCrop(f.scenes, SceneWindow(w)).pixel(25, 15), qRgb(45, 5, 200));
    // Choosing the mode it has already is no change.
    f.mode(MenuBackgroundMode::Picture);
    // The count stays at 2: choosing the current mode emits nothing.
    QCOMPARE(mode.size(), 2);
}

void TstMenuBackground::colourThenPictureSavesThePicture()
{
    QTemporaryDir temp;
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    // Runs once ending in picture mode and once left in colour mode; distinct folder names keep
    // the two saves apart in the shared temporary directory.
    for (const bool backToPicture : {true, false}) {
        Fixture f;
        f.model.setSetting(QStringLiteral("Title"), QStringLiteral("Menus"));
        f.mode(MenuBackgroundMode::PlainColour);
        if (backToPicture)
            f.mode(MenuBackgroundMode::Picture);
        ScriptedServices services;
        services.defaultYes = true;
        const QString name = backToPicture ? QStringLiteral("Picture") : QStringLiteral("Colour");
        const library::SaveResult saved =
            library::WriteSkinFolder(f.model, temp.path() + QLatin1Char('/'), name, library::SaveOptions(), {services, texts, {}});
        QVERIFY(saved.saved());
        const QString file = temp.filePath(name + QStringLiteral("/submenu.bmp"));
        // The submenu file is written only in picture mode.
        QCOMPARE(QFileInfo::exists(file), backToPicture);
        if (backToPicture) {
            const QImage written(file);
            QCOMPARE(written.size(), QSize(170, 170));
            QCOMPARE(written.pixel(25, 15), qRgb(45, 5, 200));
            // The written picture is rebuilt from the kept source and offset (-20, 10): file (169,
            // 169) reads source (189, 159).
            QCOMPARE(written.pixel(169, 169), qRgb(189, 159, 200));
        }
    }
}

void TstMenuBackground::pickTakesAnotherSkinsPicture()
{
    QTemporaryDir temp;
    const QString withOne = temp.filePath(QStringLiteral("With/"));
    const QString without = temp.filePath(QStringLiteral("Without/"));
    const QString broken = temp.filePath(QStringLiteral("Broken/"));
    QVERIFY(QDir().mkpath(withOne) && QDir().mkpath(without) && QDir().mkpath(broken));
    // The file name is upper-case, and the pick of With below still succeeds with it.
    QVERIFY(gradient(40, 40).save(withOne + QStringLiteral("SUBMENU.BMP"), "BMP"));
    // The bytes start like a bitmap header but hold no picture, so loading fails.
    QVERIFY(testdata::writeBytes(broken + QStringLiteral("submenu.bmp"), "BM not a picture"));

    Fixture f;
    const QImage before = f.model.canvas(kSubmenu).image();
    const QString collection = temp.path() + QLatin1Char('/');
    // The failing picks cover no file, an unreadable file, no folder, an entry of "..", and a path
    // that leaves the collection and comes back in to With.
    QVERIFY(!f.pick(collection, QStringLiteral("Without")).ok());
    QVERIFY(!f.pick(collection, QStringLiteral("Broken")).ok());
    QVERIFY(!f.pick(collection, QStringLiteral("Missing")).ok());
    QVERIFY(!f.pick(withOne, QStringLiteral("..")).ok());
    QVERIFY(!f.pick(collection, QStringLiteral("../") + QFileInfo(temp.path()).fileName() + QStringLiteral("/With")).ok());
    // Failed picks leave the canvas and offset as the fixture set them.
    QCOMPARE(f.model.canvas(kSubmenu).image(), before);
    QCOMPARE(f.model.placementOffset(kSubmenu), QPoint(-20, 10));

    QVERIFY(f.pick(collection, QStringLiteral("With")).ok());
    QVERIFY(f.model.moveZonesActive(kSubmenu));
    // A successful pick places the new picture at (0, 0) in picture mode, as the active move zones
    // show.
    QCOMPARE(f.model.placementOffset(kSubmenu), QPoint(0, 0));
    QCOMPARE(f.model.sourcePicture(kSubmenu).size(), QSize(40, 40));
    // Nothing of the larger picture is left.
    const QImage crop = shownCrop(f.scenes, SceneWindow::Photo);
    QCOMPARE(crop.pixel(39, 39), qRgb(39, 39, 200));
    QCOMPARE(crop.pixel(40, 40) | 0xFF000000u, kClientBg);
    // Column 64 on row 0 was gradient before; now it is background, so the 300-wide picture left
    // nothing behind.
    QCOMPARE(crop.pixel(64, 0) | 0xFF000000u, kClientBg);
}

QTEST_MAIN(TstMenuBackground)
#include "tst_menubackground.moc"
