/*
 * Tests how the preview builds its three scenes (Main, Editor, Photo) from a SkinModel's component
 * pictures. Each test either loads the bundled default skin through LoadedDefault or fills a bare
 * model with solid or gradient pictures. It then drives PreviewScenes through ComposeFileWindow,
 * ComposeInfoWindow, RefreshPreviewPictures or copyComponent, and compares pixels of scene
 * elements or of renderScene output. Scenes hold copies of the pictures, so a picture set after a
 * refresh only shows once the next composition or refresh runs. On-screen pixels are read through
 * at(), which adds each screen's origin.
 */
#include "library/LoadSkinComponents.h"
#include "platform/WebAddresses.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"
#include "preview/RenderSkin.h"
#include "preview/SceneRenderer.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QtTest>

using namespace preview;

namespace {

// All three scene windows, for loops whose checks must hold in every scene alike.
constexpr SceneWindow kWindows[] = {SceneWindow::Main, SceneWindow::Editor, SceneWindow::Photo};
// Exact pure green; the tests below show it letting the picture underneath through, while near
// greens such as (1, FF, 0) or (0, FE, 0) stay opaque.
constexpr QRgb kGreen = qRgb(0, 0xFF, 0);

// Turns a component file name into the index that setComponentPicture, canvas and editCanvas take,
// so tests name components by file.
int component(std::string_view file)
{
    return skin::componentIndex(file);
}

QImage solid(QSize size, QRgb colour)
{
    // Format_RGB32 stores every pixel with alpha FF, so pixel() results compare directly with qRgb
    // values.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Every pixel differs from its neighbours, so a shifted, cut or scaled copy shows.
QImage gradient(QSize size)
{
    // The two moduli differ, so the colour pattern only repeats every 251 columns and 241 rows; a
    // one-pixel shift or crop therefore changes the compared pixels.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 251, y % 241, 0x80));
    return image;
}

QRgb at(const Scene &scene, const QImage &render, Screen screen, int x, int y)
{
    // Offsets (x, y) by the screen's origin inside the render and forces alpha to FF, so the
    // result compares with qRgb values whatever alpha the render stored.
    return render.pixel(scene.screenOrigin(screen) + QPoint(x, y)) | 0xFF000000u;
}

// The default skin, loaded by the skin loader into scenes that exist before it, as at start-up.
struct LoadedDefault {
    // Declared before preview because members are built in declaration order and preview is
    // constructed from model.
    SkinModel model;
    PreviewScenes preview{model};

    // The hooks capture this, so they point into this object and the loader calls them while
    // LoadSkinComponents runs.
    LoadedDefault()
    {
        const QString folder = testdata::sourceData() + QStringLiteral("/Defaut/");
        model.setSourceFolder(folder);
        model.setIniPath(folder + QStringLiteral("skin.ini"));
        library::LoadSkinOptions options;
        options.defaultFolder = folder;
        options.programPage = webaddress::programPage();
        library::LoadSkinHooks hooks;
        // Forwards each copy the loader makes into the scenes, turning its window bits into a
        // WindowMask.
        hooks.previewCopy = [this](const library::PreviewCopy &copy) {
            preview.showCopy(copy.element, copy.item, WindowMask(copy.windows), copy.picture);
        };
        hooks.composeFileWindow = [this] { preview.ComposeFileWindow(); };
        library::LoadSkinComponents(model, options, hooks);
        // Set after loading, so the following refresh copies the icon together with the loaded
        // pictures.
        preview.setGameIcon(defaultGameIcon());
        // The preview page is opened: a page change refreshes every picture.
        preview.RefreshPreviewPictures();
    }
};

} // namespace

class TstCompose : public QObject
{
    Q_OBJECT

private slots:
    void defaultSkinFillsTheThreeScenesAlike();
    void pureGreenInAnIconShowsTheFileWindow();
    void iconOptions_data();
    void iconOptions();
    void closeButtonsOnTheTitleBars();
    void sdSpeedPictureOnlyOutsideTheEditor();
    void bodyIsTheTopLeftOfClient_data();
    void bodyIsTheTopLeftOfClient();
    void scenesKeepCopiesUntilTheNextRefresh();
    void scrollBarColourKeepsTheLoadedPicture();
    void clientBgColoursTheMenuBackground();
    void photoPictureFramesTheScene();
};

void TstCompose::defaultSkinFillsTheThreeScenesAlike()
{
    LoadedDefault d;
    // skin.ini's colours reached the scenes.
    QCOMPARE(d.preview.scene(SceneWindow::Photo).find("TFileSelectCursor")->colour, qRgb(0x7C, 0x5C, 0xE0));

    // Every picture element shown at start has its picture.
    for (const SceneWindow w : kWindows) {
        const Scene &scene = d.preview.scene(w);
        for (int i = 0; i < scene.count(); ++i) {
            const Element &e = scene.element(i);
            const bool picture = e.kind() == ElementKind::Picture || e.kind() == ElementKind::ClippedPicture;
            // Picture elements must carry a picture when visible, or when they belong to more than
            // the Photo window alone; hidden photo-only ones may still be empty.
            if (picture && (e.visible || e.def->windows != kPhoto))
                QVERIFY2(!e.picture.isNull(), e.def->name.data());
        }
    }

    // The three agree where they share: the editor's file window lacks the supplementary
    // icons, nothing else differs.
    const Scene &main = d.preview.scene(SceneWindow::Main);
    const Scene &editor = d.preview.scene(SceneWindow::Editor);
    const Scene &photo = d.preview.scene(SceneWindow::Photo);
    // The three renders are compared screen by screen through at(), so differing scene layouts do
    // not matter.
    const QImage m = renderScene(main);
    const QImage c = renderScene(editor);
    const QImage p = renderScene(photo);
    int differences = 0;
    for (const Screen screen : {Screen::Top, Screen::Bottom}) {
        for (int y = 0; y < 192; ++y) {
            for (int x = 0; x < 256; ++x) {
                const QRgb mp = at(main, m, screen, x, y);
                // Photo must match Main on every pixel of both 256 x 192 screens; only the Editor
                // may differ.
                QVERIFY2(mp == at(photo, p, screen, x, y), qPrintable(QStringLiteral("photo (%1,%2)").arg(x).arg(y)));
                if (mp == at(editor, c, screen, x, y))
                    continue;
                ++differences;
                // Supplementary icons: rows 72-103 and 120-151 of c_file, from row 24 of the screen.
                const int fileRow = y - 24;
                const bool iconRows = (fileRow >= 72 && fileRow < 104) || (fileRow >= 120 && fileRow < 152);
                QVERIFY2(screen == Screen::Top && iconRows, qPrintable(QStringLiteral("editor (%1,%2)").arg(x).arg(y)));
            }
        }
    }
    // Guards against a pass where the Editor showed the icons after all and no difference was ever
    // seen.
    QVERIFY(differences > 0);
}

void TstCompose::pureGreenInAnIconShowsTheFileWindow()
{
    SkinModel model;
    PreviewScenes preview(model);
    const QRgb file = qRgb(0xAB, 0xCD, 0xEF);
    // The file window is one flat colour, so any pixel that differs from it came from the icon.
    model.setComponentPicture(component("c_file.bmp"), solid(QSize(256, 192), file));
    QImage icon = solid(QSize(32, 32), qRgb(0x12, 0x34, 0x56));
    // Three marker pixels in one row: pure green, then red one above zero, then green one below
    // FF.
    icon.setPixel(5, 5, kGreen);
    icon.setPixel(6, 5, qRgb(1, 0xFF, 0));
    icon.setPixel(7, 5, qRgb(0, 0xFE, 0));
    model.setComponentPicture(component("ico/rph.bmp"), icon);
    preview.ComposeFileWindow();

    for (const SceneWindow w : kWindows) {
        const Scene &scene = preview.scene(w);
        // The parent-folder icon's corner lands on column 16, row 8 of c_file.bmp.
        const QImage composed = scene.find("imgC_FileA")->picture;
        // The icon's top-left is at (16, 8), so icon pixel (5, 5) lands at (21, 13) and shows the
        // file colour, while (22, 13) and (23, 13) keep the near greens.
        QCOMPARE(composed.pixel(16, 8), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(composed.pixel(15, 8), file);
        QCOMPARE(composed.pixel(21, 13), file);
        QCOMPARE(composed.pixel(22, 13), qRgb(1, 0xFF, 0));
        QCOMPARE(composed.pixel(23, 13), qRgb(0, 0xFE, 0));
        // And so on screen, 24 rows lower.
        const QImage render = renderScene(scene);
        // File row 13 plus the 24 rows above c_file on the top screen gives screen row 37.
        QCOMPARE(at(scene, render, Screen::Top, 21, 37), file);
        QCOMPARE(at(scene, render, Screen::Top, 22, 37), qRgb(1, 0xFF, 0));
    }
    // The skin's own bitmaps are not changed by the composition.
    QCOMPARE(model.canvas(component("c_file.bmp")).image().pixel(16, 8), file);
}

void TstCompose::iconOptions_data()
{
    QTest::addColumn<bool>("mainIcons");
    QTest::addColumn<bool>("supplementary");
    QTest::newRow("both") << true << true;
    QTest::newRow("main only") << true << false;
    QTest::newRow("supplementary only") << false << true;
    QTest::newRow("none") << false << false;
}

void TstCompose::iconOptions()
{
    QFETCH(bool, mainIcons);
    QFETCH(bool, supplementary);

    SkinModel model;
    PreviewScenes preview(model);
    const QRgb file = qRgb(0x20, 0x20, 0x20);
    model.setComponentPicture(component("c_file.bmp"), solid(QSize(256, 192), file));
    // Every icon-kind component gets a red square with no green, so a red pixel anywhere in the
    // file window means that icon was drawn.
    for (const skin::ComponentInfo &info : skin::kComponents) {
        if (info.kind == skin::ComponentKind::Icon)
            model.setComponentPicture(component(info.file), solid(QSize(32, 32), qRgb(0xC0, 0, 0)));
    }
    // Both flags are read by ComposeFileWindow, so they must be set before it runs.
    preview.compositor().setMainIcons(mainIcons);
    preview.compositor().setSupplementaryIcons(supplementary);
    preview.ComposeFileWindow();

    // (136, 8): the second folder icon; (192, 120): the last supplementary icon.
    const auto shows = [&](SceneWindow w, QPoint p) {
        // Reads the composed file-window picture directly, not a render.
        return preview.scene(w).find("imgC_FileA")->picture.pixel(p) == qRgb(0xC0, 0, 0);
    };
    for (const SceneWindow w : {SceneWindow::Main, SceneWindow::Photo}) {
        QCOMPARE(shows(w, QPoint(136, 8)), mainIcons);
        QCOMPARE(shows(w, QPoint(192, 120)), supplementary);
    }
    // The Editor follows the main-icon flag but never shows the supplementary icons, whatever that
    // flag says.
    QCOMPARE(shows(SceneWindow::Editor, QPoint(136, 8)), mainIcons);
    QVERIFY(!shows(SceneWindow::Editor, QPoint(192, 120)));
    // A point between icons stays plain in every case.
    QVERIFY(!shows(SceneWindow::Main, QPoint(100, 60)));
}

void TstCompose::closeButtonsOnTheTitleBars()
{
    SkinModel model;
    PreviewScenes preview(model);
    // The close button's column x has blue x + 1; its pure green pixel lets the bar show.
    QImage close(14, 14, QImage::Format_RGB32);
    // Column x has blue x + 1, so blue 1 marks the button's first column and blue 14 its last.
    for (int x = 0; x < 14; ++x)
        for (int y = 0; y < 14; ++y)
            close.setPixel(x, y, qRgb(0, 0, x + 1));
    close.setPixel(3, 3, kGreen);
    model.setComponentPicture(component("closebtn.bmp"), close);
    const QRgb active = qRgb(0x50, 0, 0);
    const QRgb inactive = qRgb(0, 0x50, 0);
    model.setComponentPicture(component("titlea.bmp"), solid(QSize(256, 16), active));
    model.setComponentPicture(component("titled.bmp"), solid(QSize(256, 16), inactive));
    preview.RefreshPreviewPictures();

    for (const SceneWindow w : kWindows) {
        const QImage bar = preview.scene(w).find("imgtitleaA")->picture;
        // The 200-column title bar plus the 14-column button gives 214; columns 200 to 213 hold
        // the button.
        QCOMPARE(bar.size(), QSize(214, 16));
        QCOMPARE(bar.pixel(199, 0), active);
        QCOMPARE(bar.pixel(200, 0), qRgb(0, 0, 1));
        QCOMPARE(bar.pixel(213, 13), qRgb(0, 0, 14));
        // Column 203, row 3 is button pixel (3, 3), the pure green one, so the bar colour shows
        // through; row 14 lies below the 14-row button.
        QCOMPARE(bar.pixel(203, 3), active);
        QCOMPARE(bar.pixel(213, 14), active);
        // The date bar is the plain titled.bmp.
        QCOMPARE(preview.scene(w).find("imgtitledA")->picture.pixel(250, 5), inactive);
    }

    // The media window's title bar: the button from column 243, its last column cut off.
    Scene &main = preview.scene(SceneWindow::Main);
    // Made visible so it appears in the render.
    main.setVisible("imgtitledA2", true);
    const QImage render = renderScene(main);
    QCOMPARE(at(main, render, Screen::Bottom, 242, 130), inactive);
    // The button starts at screen column 243, so column 255 shows its column 12 (blue 13) and
    // column 13 would fall at 256, off screen.
    QCOMPARE(at(main, render, Screen::Bottom, 243, 130), qRgb(0, 0, 1));
    QCOMPARE(at(main, render, Screen::Bottom, 255, 130), qRgb(0, 0, 13));
    // Column 246, row 131 being bar colour places the green pixel (3, 3) there, so the bar's row 0
    // is at bottom-screen row 128.
    QCOMPARE(at(main, render, Screen::Bottom, 246, 131), inactive);
    // Blue 14 appears nowhere in the picture itself, so the last button column is dropped when
    // composing, not just clipped by the screen.
    const QImage media = main.find("imgtitledA2")->picture;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 256; ++x)
            QVERIFY(media.pixel(x, y) != qRgb(0, 0, 14));
    // The Editor scene has no media window title bar at all.
    QVERIFY(!preview.scene(SceneWindow::Editor).has("imgtitledA2"));
}

void TstCompose::sdSpeedPictureOnlyOutsideTheEditor()
{
    SkinModel model;
    PreviewScenes preview(model);
    const QRgb body = qRgb(0x30, 0x30, 0x30);
    const QRgb speed = qRgb(0xF0, 0x80, 0);
    model.setComponentPicture(component("client.bmp"), solid(QSize(256, 192), body));
    // A 118 x 22 picture with one pure green pixel at (1, 0), on a flat client body.
    QImage sdspeed = solid(QSize(118, 22), speed);
    sdspeed.setPixel(1, 0, kGreen);
    model.setComponentPicture(component("sdspeed.bmp"), sdspeed);

    // The flag is read by ComposeInfoWindow, which is called right after each change.
    preview.compositor().setSdSpeedWindow(true);
    preview.ComposeInfoWindow();
    for (const SceneWindow w : {SceneWindow::Main, SceneWindow::Photo}) {
        const QImage shown = preview.scene(w).find("imgInfosA")->picture;
        // The info window is the top-left 200 x 90 of client.bmp with sdspeed.bmp laid on it.
        QCOMPARE(shown.size(), QSize(200, 90));
        QCOMPARE(shown.pixel(40, 32), body);
        // sdspeed.bmp's corner lands at (41, 32), so its right edge is column 41 + 118 - 1 = 158
        // and its bottom row is 32 + 22 - 1 = 53, as the checks below show.
        QCOMPARE(shown.pixel(41, 32), speed);
        QCOMPARE(shown.pixel(42, 32), body); // pure green in the picture
        QCOMPARE(shown.pixel(158, 53), speed);
        QCOMPARE(shown.pixel(159, 53), body);
        QCOMPARE(shown.pixel(158, 54), body);
    }
    // The Editor keeps the plain body even with the flag on.
    QCOMPARE(preview.scene(SceneWindow::Editor).find("imgInfosA")->picture.pixel(41, 32), body);

    preview.compositor().setSdSpeedWindow(false);
    preview.ComposeInfoWindow();
    // With the flag off, the same pixel reverts to body after the next composition.
    QCOMPARE(preview.scene(SceneWindow::Main).find("imgInfosA")->picture.pixel(41, 32), body);
}

void TstCompose::bodyIsTheTopLeftOfClient_data()
{
    QTest::addColumn<QSize>("size");
    // Sizes above, at and below the canvas; the last is smaller than the 200 x 90 info window.
    QTest::newRow("larger than the canvas") << QSize(300, 250);
    QTest::newRow("the canvas size") << QSize(256, 192);
    QTest::newRow("smaller than the body") << QSize(120, 10);
}

void TstCompose::bodyIsTheTopLeftOfClient()
{
    QFETCH(QSize, size);
    SkinModel model;
    PreviewScenes preview(model);
    model.setComponentPicture(component("client.bmp"), gradient(size));
    preview.RefreshPreviewPictures();

    // Expected values come from the model's canvas, not the gradient, so whatever the model does
    // to fit a picture of another size is taken as given.
    const QImage canvas = model.canvas(component("client.bmp")).image();
    for (const SceneWindow w : kWindows)
        QCOMPARE(preview.scene(w).find("imgInfosA")->picture, canvas.copy(0, 0, 200, 90));
    for (const SceneWindow w : {SceneWindow::Main, SceneWindow::Photo})
        QCOMPARE(preview.scene(w).find("ImgMediaBarre")->picture, canvas.copy(0, 0, 256, 16));

    // On screen the 200 columns stretch over 206 from column 23 (behind the frame lines):
    // nothing is cut.
    const Scene &editor = preview.scene(SceneWindow::Editor);
    const QImage render = renderScene(editor);
    // Screen column 24 shows canvas column 1 and column 228 shows column 199; the two points are
    // 47 rows apart both on screen and in the canvas, so only columns are stretched.
    QCOMPARE(at(editor, render, Screen::Bottom, 24, 100), canvas.pixel(1, 41));
    QCOMPARE(at(editor, render, Screen::Bottom, 228, 147), canvas.pixel(199, 88));
}

void TstCompose::scenesKeepCopiesUntilTheNextRefresh()
{
    SkinModel model;
    PreviewScenes preview(model);
    const int desktop = component("desktop.bmp");
    // Flat colours 1, 2 and 3 make each stage's source recognisable.
    model.setComponentPicture(desktop, solid(QSize(256, 192), qRgb(1, 1, 1)));
    preview.RefreshPreviewPictures();
    model.setComponentPicture(desktop, solid(QSize(256, 192), qRgb(2, 2, 2)));
    // Edits the sb_part canvas in place, which also does not reach the scenes until the next
    // refresh.
    model.editCanvas(component("sb_part.bmp"), [](Canvas &c) { c.drawable().fill(qRgb(3, 3, 3)); });

    const Scene &main = preview.scene(SceneWindow::Main);
    QCOMPARE(main.find("imgDesktopA")->picture.pixel(0, 0), qRgb(1, 1, 1));
    // sb_part had no picture at the first refresh, so its copy holds skin::kKeyGreen.
    QCOMPARE(main.find("Imgsb_partA(0)")->picture.pixel(0, 0), skin::kKeyGreen);
    preview.RefreshPreviewPictures();
    QCOMPARE(main.find("imgDesktopA")->picture.pixel(0, 0), qRgb(2, 2, 2));
    QCOMPARE(main.find("Imgsb_partA(0)")->picture.pixel(0, 0), qRgb(3, 3, 3));
}

// ScrollBar colours the sb_bg canvas where its loaded picture does not reach; the picture
// stays, so a save still writes it.
void TstCompose::scrollBarColourKeepsTheLoadedPicture()
{
    SkinModel model;
    PreviewScenes preview(model);
    const int sbBg = component("sb_bg.bmp");
    // The picture is 4 x 8, so pixel (7, 7) of the canvas lies outside it and takes the ScrollBar
    // colour.
    model.setComponentPicture(sbBg, solid(QSize(4, 8), qRgb(0x44, 0x44, 0x44)));
    model.setSetting("ScrollBar", "C00000");
    const Canvas &canvas = model.canvas(sbBg);
    // Colouring keeps the loaded picture, which is the part a save writes.
    QVERIFY(canvas.hasLoadedPicture());
    QCOMPARE(canvas.image().pixel(0, 0), qRgb(0x44, 0x44, 0x44));
    QCOMPARE(canvas.image().pixel(7, 7), qRgb(0xC0, 0, 0));
    // Both -1 and a value that is not hex leave black in the uncovered area.
    model.setSetting("ScrollBar", "-1");
    QCOMPARE(canvas.image().pixel(7, 7), qRgb(0, 0, 0));
    model.setSetting("ScrollBar", "ZZZZZZ");
    QCOMPARE(canvas.image().pixel(7, 7), qRgb(0, 0, 0));

    // The scenes see it at the next refresh of all pictures.
    QVERIFY(preview.scene(SceneWindow::Editor).find("Imgsb_bgA(1)")->picture.isNull());
    preview.RefreshPreviewPictures();
    QCOMPARE(preview.scene(SceneWindow::Editor).find("Imgsb_bgA(1)")->picture, canvas.image());
}

void TstCompose::clientBgColoursTheMenuBackground()
{
    SkinModel model;
    PreviewScenes preview(model);
    const int submenu = component("submenu.bmp");
    // In colour mode the copied submenu is a plain white background.
    preview.copyComponent(submenu); // colour mode: the plain background
    QCOMPARE(preview.scene(SceneWindow::Main).find("ImgsubmenuA")->picture.pixel(10, 10), skin::kWhite);

    // Unlike most pictures, ClientBG reaches every scene at once, with no refresh or copyComponent
    // call.
    model.setSetting("ClientBG", "102030");
    for (const SceneWindow w : kWindows)
        QCOMPARE(preview.scene(w).find("ImgsubmenuA")->picture.pixel(64, 64), qRgb(0x10, 0x20, 0x30));
    // The canvas is at least 170 pixels wide and high, and the colour reaches its far corner too.
    QCOMPARE(model.canvas(submenu).image().pixel(169, 169), qRgb(0x10, 0x20, 0x30));
    // The default case colours the swatch only.
    model.setSetting("ClientBG", "-1");
    // -1 sets the swatch to a default colour, but the scenes keep the last real colour.
    QCOMPARE(preview.swatch("ClientBG"), qRgb(0xD8, 0xE6, 0xF5));
    QCOMPARE(preview.scene(SceneWindow::Photo).find("ImgsubmenuA")->picture.pixel(64, 64), qRgb(0x10, 0x20, 0x30));

    // Picture mode: a new colour shows around the picture, which stays in what a save writes.
    model.setMenuBackgroundMode(MenuBackgroundMode::Picture);
    // In picture mode the picture sits at offset (5, 5) on the canvas.
    model.setComponentPicture(submenu, gradient(QSize(40, 40)), QPoint(5, 5));
    preview.copyComponent(submenu);
    model.setSetting("ClientBG", "405060");
    const QImage canvas = model.canvas(submenu).image();
    // The picture's first pixel sits at (5, 5) and is not repainted by the new colour.
    QCOMPARE(canvas.pixel(5, 5), gradient(QSize(40, 40)).pixel(0, 0));
    QCOMPARE(canvas.pixel(100, 100), qRgb(0x40, 0x50, 0x60));
    const QImage crop = preview.scene(SceneWindow::Editor).find("ImgsubmenuA")->picture;
    // The scene shows the canvas's top-left 65 x 65 and already holds the new colour without
    // another copyComponent.
    QCOMPARE(crop, canvas.copy(0, 0, 65, 65));
}

void TstCompose::photoPictureFramesTheScene()
{
    LoadedDefault d;
    RenderOptions options;
    // A flat console picture, so any pixel not of this colour came from the screens or the
    // markers.
    options.consolePicture = solid(QSize(540, 563), qRgb(0x21, 0x22, 0x23));
    const QImage photo = renderSkin(d.model, SceneWindow::Photo, options);
    // The photo takes the console picture's size.
    QCOMPARE(photo.size(), QSize(540, 563));
    const QImage scene = renderScene(d.preview.scene(SceneWindow::Photo));
    // The screens at (143, 40) and (143, 327); the console between and around them.
    QCOMPARE(photo.pixel(143 + 100, 40 + 150), scene.pixel(100, 150) | 0xFF000000u);
    // Bottom-screen row 191 is scene row 478, so the scene's bottom screen starts at row 287, the
    // same gap as 327 - 40 in the photo.
    QCOMPARE(photo.pixel(143 + 255, 327 + 191), scene.pixel(255, 479 - 1) | 0xFF000000u);
    // Points just below each screen (rows 232 and 519), in the gap, and just left of the top
    // screen must show the console.
    for (const QPoint p : {QPoint(243, 232), QPoint(243, 240), QPoint(142, 100), QPoint(243, 519)})
        QCOMPARE(photo.pixel(p), qRgb(0x21, 0x22, 0x23));
    // The markers are grey text under the console.
    bool marker = false;
    // Searches a 44 x 16 area below the console for at least one grey text pixel.
    for (int x = 16; x < 60 && !marker; ++x)
        for (int y = 544; y < 560 && !marker; ++y)
            marker = photo.pixel(x, y) == qRgb(0x80, 0x80, 0x80);
    QVERIFY(marker);

    // Without a console picture, the Main window renders at its own fixed size.
    QCOMPARE(renderSkin(d.model, SceneWindow::Main).size(), QSize(273, 401));
    // The Editor's rendered skin equals its plain scene render.
    QCOMPARE(renderSkin(d.model, SceneWindow::Editor), renderScene(d.preview.scene(SceneWindow::Editor)));
}

QTEST_MAIN(TstCompose)
#include "tst_compose.moc"
