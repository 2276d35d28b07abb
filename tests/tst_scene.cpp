#include "preview/PreviewScenes.h"
#include "preview/SceneFont.h"
#include "preview/SceneRenderer.h"
#include "preview/SceneTables.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QSignalSpy>
#include <QtTest>

using namespace preview;

namespace {

constexpr SceneWindow kWindows[] = {SceneWindow::Main, SceneWindow::Editor, SceneWindow::Photo};

const char *windowName(SceneWindow w)
{
    switch (w) {
    case SceneWindow::Main:
        return "main";
    case SceneWindow::Editor:
        return "editor";
    case SceneWindow::Photo:
        break;
    }
    return "photo";
}

// A pixel of a rendered scene, in the coordinates of one of its screens.
QRgb pixel(const QImage &render, const Scene &scene, Screen screen, int x, int y)
{
    return render.pixel(scene.screenOrigin(screen) + QPoint(x, y)) | 0xFF000000u;
}

QRgb pixelOf(const Scene &scene, Screen screen, int x, int y)
{
    return pixel(renderScene(scene), scene, screen, x, y);
}

QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QString hex(QRgb rgb)
{
    return QString::number(rgb & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0')).toUpper();
}

} // namespace

class TstScene : public QObject
{
    Q_OBJECT

private slots:
    void windowsHoldTheirElements();
    void scenesPlaceTheirScreens();
    void keyTextColoursTheBoundElement_data();
    void keyTextColoursTheBoundElement();
    void frameBrightReachesEachScenesOwnTopLine();
    void keyWithoutElementsAndUnboundNames();
    void elementsAreCutToTheirOwnScreen();
    void lastRowsOfTheFileWindowNeverShow();
    void elementKindsDraw();
    void progressBarIsCutAndInFront();
    void captionsReachTheThreeScenes();
    void accentedLettersKeepTheirAccents();
    void longTextsStopWhereTheirWindowDoes_data();
    void longTextsStopWhereTheirWindowDoes();
    void changeSignalOnlyOnRealChanges();
};

void TstScene::windowsHoldTheirElements()
{
    struct Case {
        const char *element;
        bool main, editor, photo;
    };
    const Case cases[] = {
        {"TFrameBright(7)", true, true, false},
        {"TFrameBright(9)", false, false, true},
        {"TTitleD_Text2", true, false, true},
        {"TMWC_MenuSelectBGMultisave", true, false, true},
        {"imgC_FileA", true, true, true},
        {"ImgSaveA", false, false, true},
        {"TClienttext(16)", false, false, true},
        {"TTextViewText", false, true, false},
        {"imgc_textA", false, false, true},
    };
    SkinModel model;
    PreviewScenes preview(model);
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.element);
        QCOMPARE(preview.scene(SceneWindow::Main).has(name), c.main);
        QCOMPARE(preview.scene(SceneWindow::Editor).has(name), c.editor);
        QCOMPARE(preview.scene(SceneWindow::Photo).has(name), c.photo);
    }
    // The tables' start visibility.
    const Scene &main = preview.scene(SceneWindow::Main);
    QVERIFY(main.find("imgC_FileA")->visible);
    QVERIFY(!main.find("ImgMediaBarre")->visible);
    QVERIFY(!main.find("TTitleA_TextShadow(1)")->visible);
    QCOMPARE(main.find("imgprgbara")->rect, QRect(1, 160, 128, 16));
}

void TstScene::scenesPlaceTheirScreens()
{
    SkinModel model;
    PreviewScenes preview(model);
    const Scene &main = preview.scene(SceneWindow::Main);
    const Scene &editor = preview.scene(SceneWindow::Editor);
    const Scene &photo = preview.scene(SceneWindow::Photo);

    const QImage m = renderScene(main);
    QCOMPARE(m.size(), QSize(273, 401));
    QCOMPARE(main.screenOrigin(Screen::Top), QPoint(8, 8));
    QCOMPARE(main.screenOrigin(Screen::Bottom), QPoint(8, 200));
    // Grey backing: 8 pixels left and above, 9 right and below.
    for (const QPoint p : {QPoint(7, 7), QPoint(264, 100), QPoint(100, 392), QPoint(272, 400)})
        QCOMPARE(m.pixel(p), qRgb(0x80, 0x80, 0x80));
    QCOMPARE(m.pixel(8, 8), qRgb(0, 0, 0));
    QCOMPARE(m.pixel(263, 391), qRgb(0, 0, 0));

    QCOMPARE(renderScene(editor).size(), QSize(256, 384));
    QCOMPARE(editor.screenOrigin(Screen::Bottom), QPoint(0, 192));

    // The photo workshop's bottom screen is 287 rows below; the band between stays clear
    // for the console picture.
    const QImage p = renderScene(photo);
    QCOMPARE(p.size(), QSize(256, 479));
    QCOMPARE(photo.screenOrigin(Screen::Bottom), QPoint(0, 287));
    QCOMPARE(qAlpha(p.pixel(100, 192)), 0);
    QCOMPARE(qAlpha(p.pixel(100, 286)), 0);
    QCOMPARE(qAlpha(p.pixel(100, 287)), 255);
}

void TstScene::keyTextColoursTheBoundElement_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRgb>("expected");

    // Every case starts from the key at 0000FF.
    const QRgb before = qRgb(0, 0, 0xFF);
    const QString cursor = QStringLiteral("FileSelectCursor");
    const QString cursorElement = QStringLiteral("TFileSelectCursor");
    QTest::newRow("colour") << cursor << cursorElement << "FF8000" << qRgb(0xFF, 0x80, 0);
    QTest::newRow("lower case") << cursor << cursorElement << "ff8000" << qRgb(0xFF, 0x80, 0);
    QTest::newRow("leading #") << cursor << cursorElement << "#00FF80" << qRgb(0, 0xFF, 0x80);
    QTest::newRow("-1 gives the default") << cursor << cursorElement << "-1" << qRgb(0x2D, 0x95, 0xFF);
    QTest::newRow("empty gives the default") << cursor << cursorElement << "" << qRgb(0x2D, 0x95, 0xFF);
    QTest::newRow("partial text 12") << cursor << cursorElement << "12" << qRgb(0x12, 0x12, 0);
    QTest::newRow("partial text ABC") << cursor << cursorElement << "ABC" << qRgb(0xAB, 0xCC, 0x0B);
    QTest::newRow("ZZZZZZ changes nothing") << cursor << cursorElement << "ZZZZZZ" << before;
    QTest::newRow("a lone # changes nothing") << cursor << cursorElement << "#" << before;
    QTest::newRow("marker is no colour for other keys") << cursor << cursorElement << ";FileSelectCursor" << before;
    QTest::newRow("menu key marker gives the default")
        << "MWC_MenuLetfBG" << "TMWC_MenuLetfBG" << ";MWC_MenuLetfBG" << qRgb(0x72, 0x92, 0xC8);
    QTest::newRow("another key's marker changes nothing")
        << "MWC_MenuLetfBG" << "TMWC_MenuLetfBG" << ";MWC_MenuText" << before;
    QTest::newRow("menu key -1") << "MWC_MenuSubSelectBG" << "TMWC_MenuSubSelectBG" << "-1" << qRgb(0x72, 0x92, 0xC8);
    QTest::newRow("text colour") << "ClientText" << "TClienttext(0)" << "C00000" << qRgb(0xC0, 0, 0);
}

// A filled rectangle (or text) of every scene that has it takes the key's colour at once.
void TstScene::keyTextColoursTheBoundElement()
{
    QFETCH(QString, key);
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(QRgb, expected);

    SkinModel model;
    PreviewScenes preview(model);
    model.setSetting(key, QStringLiteral("0000FF"));
    model.setSetting(key, text);

    QCOMPARE(model.setting(key), text); // the text stays as typed
    for (const SceneWindow w : kWindows) {
        const Scene &scene = preview.scene(w);
        const Element *e = scene.find(element);
        QVERIFY(e);
        QCOMPARE(hex(e->colour), hex(expected));
        if (e->kind() == ElementKind::FilledRect) {
            // A pixel of the rectangle that no text or line covers.
            const QRgb shown = pixelOf(scene, e->screen, e->rect.right(), e->rect.bottom() - 1);
            QVERIFY2(shown == expected, qPrintable(QStringLiteral("%1 shows %2").arg(QLatin1String(windowName(w)), hex(shown))));
        }
    }
    QCOMPARE(hex(preview.swatch(key)), hex(expected));
}

void TstScene::frameBrightReachesEachScenesOwnTopLine()
{
    SkinModel model;
    PreviewScenes preview(model);
    // The file window's top edge shares the row; take it away so only the menu's top line is seen.
    for (const SceneWindow w : kWindows)
        preview.scene(w).setVisible("TFrameBright(1)", false);
    model.setSetting("FrameBright", "FF00FF");
    for (const SceneWindow w : kWindows) {
        const Scene &scene = preview.scene(w);
        const QImage render = renderScene(scene);
        QVERIFY2(pixel(render, scene, Screen::Top, 60, 24) == qRgb(0xFF, 0, 0xFF), windowName(w));
        QVERIFY2(pixel(render, scene, Screen::Top, 97, 24) == qRgb(0xFF, 0, 0xFF), windowName(w));
    }
    QCOMPARE(preview.scene(SceneWindow::Photo).find("TFrameBright(9)")->colour, qRgb(0xFF, 0, 0xFF));
    // Members the largest scene has reach it too.
    QCOMPARE(preview.scene(SceneWindow::Main).find("TFrameBright(6)")->colour, qRgb(0xFF, 0, 0xFF));
}

void TstScene::keyWithoutElementsAndUnboundNames()
{
    SkinModel model;
    PreviewScenes preview(model);
    QSignalSpy swatches(&preview, &PreviewScenes::swatchChanged);
    QSignalSpy main(&preview.scene(SceneWindow::Main), &Scene::changed);

    // Swatch only.
    model.setSetting("TitleA_BG", "123456");
    QCOMPARE(preview.swatch("TitleA_BG"), qRgb(0x12, 0x34, 0x56));
    QCOMPARE(main.size(), 0);
    // Settings that are no colour keys.
    model.setSetting("Title", "FF0000");
    model.setSetting("menu_background", "FF0000");
    QCOMPARE(swatches.size(), 1);
    QCOMPARE(main.size(), 0);

    // The sample label of the colour editor's text window.
    model.setSetting("TextViewText", "00C000");
    QCOMPARE(preview.scene(SceneWindow::Editor).find("TTextViewText")->colour, qRgb(0, 0xC0, 0));
    const QImage sample = renderTextView(preview.scene(SceneWindow::Editor));
    QCOMPARE(sample.size(), QSize(256, 192));
    bool lit = false;
    for (int x = 8; x < 60 && !lit; ++x)
        for (int y = 8; y < 20 && !lit; ++y)
            lit = sample.pixel(x, y) == qRgb(0, 0xC0, 0);
    QVERIFY(lit);
    QVERIFY(renderTextView(preview.scene(SceneWindow::Main)).isNull());
}

void TstScene::elementsAreCutToTheirOwnScreen()
{
    SkinModel model;
    PreviewScenes preview(model);
    Scene &main = preview.scene(SceneWindow::Main);
    model.setSetting("FrameDark", "FF0000");
    model.setSetting("FrameBright", "00FF00");
    // The media window's right edge stands at x 256 and its top edge runs to x 256.
    main.setVisible("TFrameDark(2)", true);
    main.setVisible("TFrameBright(6)", true);
    const QImage render = renderScene(main);
    for (int y = 190; y < 401; ++y)
        QVERIFY2(render.pixel(264, y) == qRgb(0x80, 0x80, 0x80), qPrintable(QString::number(y)));
    QCOMPARE(pixel(render, main, Screen::Bottom, 255, 142), qRgb(0, 0xFF, 0));
    // The top screen's frame lines end at row 192 of the screen: on the handheld that is the
    // other screen.
    QCOMPARE(pixel(render, main, Screen::Top, 0, 191), qRgb(0, 0xFF, 0));
    QVERIFY(pixel(render, main, Screen::Bottom, 0, 0) != qRgb(0, 0xFF, 0));
}

// c_file.bmp is 192 rows high from row 24: its last 24 rows must show in no scene, even
// where no desktop picture stands in front of them.
void TstScene::lastRowsOfTheFileWindowNeverShow()
{
    SkinModel model;
    PreviewScenes preview(model);
    const QRgb hidden = qRgb(0xFE, 0x01, 0xFE);
    QImage file = solid(QSize(256, 192), qRgb(0x20, 0x30, 0x40));
    for (int y = 168; y < 192; ++y)
        for (int x = 0; x < 256; ++x)
            file.setPixel(x, y, hidden);
    for (const SceneWindow w : kWindows)
        preview.scene(w).setPicture("imgC_FileA", file);
    for (const SceneWindow w : kWindows) {
        const Scene &scene = preview.scene(w);
        const QImage render = renderScene(scene);
        QCOMPARE(pixel(render, scene, Screen::Top, 10, 190), qRgb(0x20, 0x30, 0x40));
        for (int y = 0; y < render.height(); ++y)
            for (int x = 0; x < render.width(); ++x)
                QVERIFY2((render.pixel(x, y) | 0xFF000000u) != hidden,
                         qPrintable(QStringLiteral("%1 at (%2,%3)").arg(QLatin1String(windowName(w))).arg(x).arg(y)));
    }
}

void TstScene::elementKindsDraw()
{
    SkinModel model;
    PreviewScenes preview(model);
    Scene &scene = preview.scene(SceneWindow::Editor);
    const QRgb icon = qRgb(0x11, 0x22, 0x33);
    preview.setGameIcon(solid(QSize(32, 32), icon));
    model.setSetting("MWC_ICOSelect", "FF0000");
    model.setSetting("MWC_MenuSubFlag", "00FF00");
    model.setSetting("FrameDark", "0000FF");
    const QImage render = renderScene(scene);
    const auto at = [&](int x, int y) { return pixel(render, scene, Screen::Top, x, y); };

    // Outline rectangle 194,30 33x33: one pixel wide, the icon shows through inside.
    QCOMPARE(at(194, 40), qRgb(0xFF, 0, 0));
    QCOMPARE(at(226, 40), qRgb(0xFF, 0, 0));
    QCOMPARE(at(210, 62), qRgb(0xFF, 0, 0));
    QCOMPARE(at(210, 45), icon);
    QCOMPARE(at(195, 31), icon);
    // Filled circle 88,60 6x6 with a black outline.
    QCOMPARE(at(90, 62), qRgb(0, 0xFF, 0));
    QCOMPARE(at(88, 62), qRgb(0, 0, 0));
    QCOMPARE(at(93, 62), qRgb(0, 0, 0));
    QVERIFY(at(88, 60) != qRgb(0, 0, 0) && at(88, 60) != qRgb(0, 0xFF, 0)); // the corner is outside
    // Lines include both ends: TFrameDark(7) (32,88)-(97,88) and TFrameDark(8) (96,24)-(96,88).
    QCOMPARE(at(32, 88), qRgb(0, 0, 0xFF));
    QCOMPARE(at(97, 88), qRgb(0, 0, 0xFF));
    QCOMPARE(at(96, 25), qRgb(0, 0, 0xFF));

    // Right-aligned text ends at the right of its width: the date bar, 153 from x 96, ends
    // with a space, so the last lit column lies a little before 249.
    model.setSetting("TitleD_Text", "FFFF00");
    const QImage bottom = renderScene(scene);
    int lastLit = -1;
    for (int x = 0; x < 256; ++x)
        for (int y = 176; y < 190; ++y)
            if (pixel(bottom, scene, Screen::Bottom, x, y) == qRgb(0xFF, 0xFF, 0))
                lastLit = std::max(lastLit, x);
    QVERIFY2(lastLit >= 240 && lastLit < 248, qPrintable(QString::number(lastLit)));
}

void TstScene::progressBarIsCutAndInFront()
{
    SkinModel model;
    PreviewScenes preview(model);
    Scene &main = preview.scene(SceneWindow::Main);
    // Filled part: column x of the picture has red x; background: blue.
    QImage filled(256, 16, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x)
        for (int y = 0; y < 16; ++y)
            filled.setPixel(x, y, qRgb(x, 0, 0));
    main.setPicture("imgprgbara", filled);
    main.setPicture("imgprgbard", solid(QSize(256, 16), qRgb(0, 0, 0xFF)));
    // In front of an element that stands above it in the table, moved onto its rows.
    main.setPicture("ImgMediaBarre", solid(QSize(256, 16), qRgb(0, 0xFF, 0)));
    main.setRect("ImgMediaBarre", QRect(0, 160, 256, 16));
    for (const char *name : {"imgprgbara", "imgprgbard", "ImgMediaBarre"})
        main.setVisible(name, true);
    const QImage render = renderScene(main);
    const auto at = [&](int x, int y) { return pixel(render, main, Screen::Bottom, x, y); };
    QCOMPARE(at(1, 160), qRgb(0, 0, 0));
    QCOMPARE(at(128, 170), qRgb(127, 0, 0)); // cut at 128 columns, not squeezed
    QCOMPARE(at(129, 170), qRgb(0, 0, 0xFF));
    QCOMPARE(at(255, 175), qRgb(0, 0, 0xFF));
    QCOMPARE(at(0, 165), qRgb(0, 0xFF, 0));
}

void TstScene::captionsReachTheThreeScenes()
{
    SkinModel model;
    PreviewScenes preview(model);
    preview.setMenuTitle(0, QStringLiteral("Save"));
    preview.setMenuTitle(3, QStringLiteral("Help"));
    preview.setDateLine(QStringLiteral("2009/3/7 9:5:7 25.5C"));
    preview.showCustomIconLabel(QStringLiteral(" ab "));
    for (const SceneWindow w : kWindows) {
        const Scene &s = preview.scene(w);
        QCOMPARE(s.find("TMWC_MenuSelectText")->caption, QStringLiteral("Save"));
        QCOMPARE(s.find("TMWC_MenuText1")->caption, QStringLiteral("Autres"));
        QCOMPARE(s.find("TMWC_MenuText3")->caption, QStringLiteral("Help"));
        QCOMPARE(s.find("TTitleD_Text")->caption, QStringLiteral("2009/3/7 9:5:7 25.5C"));
        QCOMPARE(s.find("TTitleA_TextShadow(1)")->caption, QStringLiteral("2009/3/7 9:5:7 25.5C"));
        QCOMPARE(s.find("TFileSelectBG(0)")->caption, QStringLiteral("ab"));
        QCOMPARE(s.find("TClienttext(5)")->caption, QStringLiteral("ab"));
        QCOMPARE(s.find("TClienttext(3)")->caption, QStringLiteral("Alias: AB~1.PLM"));
        QCOMPARE(s.find("TTitleA_TextShadow(0)")->caption, QStringLiteral("File Info //MPCF/ab 1files"));
    }
    QCOMPARE(PreviewScenes::customIconAlias(QStringLiteral("MonJeu2")), QStringLiteral("Alias: MONJEU~1.PLM"));

    // As the program starts the alias line reads PLM; the options' default branch writes NDS.
    SkinModel fresh;
    PreviewScenes start(fresh);
    QCOMPARE(start.scene(SceneWindow::Photo).find("TClienttext(3)")->caption, QString::fromLatin1(kStartupAlias));
    start.showDefaultIconLabel(QString::fromLatin1(kDefaultIconAlias));
    const Scene &editor = start.scene(SceneWindow::Editor);
    QCOMPARE(editor.find("TClienttext(3)")->caption, QStringLiteral("Alias: PALOMI~1.NDS"));
    QCOMPARE(editor.find("TTitleA_Text")->caption, QStringLiteral("File Info //MPCF/Palomir 1files"));

    // A caption change shows in the render.
    const QImage before = renderScene(editor);
    start.setMenuTitle(2, QStringLiteral("Opt"));
    QVERIFY(renderScene(editor) != before);
}

void TstScene::changeSignalOnlyOnRealChanges()
{
    SkinModel model;
    PreviewScenes preview(model);
    QSignalSpy main(&preview.scene(SceneWindow::Main), &Scene::changed);
    QSignalSpy photo(&preview.scene(SceneWindow::Photo), &Scene::changed);
    QSignalSpy editor(&preview.scene(SceneWindow::Editor), &Scene::changed);

    model.setSetting("FileSelectCursor", "-1"); // the colour the elements already have
    QCOMPARE(main.size() + photo.size() + editor.size(), 0);
    model.setSetting("FileSelectCursor", "FF0000");
    QVERIFY(!main.isEmpty() && !photo.isEmpty() && !editor.isEmpty());

    main.clear();
    const QImage picture = solid(QSize(8, 8), qRgb(1, 2, 3));
    QVERIFY(preview.scene(SceneWindow::Main).setPicture("Imgsb_partA(0)", picture));
    QVERIFY(preview.scene(SceneWindow::Main).setPicture("Imgsb_partA(0)", picture));
    QVERIFY(preview.scene(SceneWindow::Main).setVisible("Imgsb_partA(0)", true));
    QCOMPARE(main.size(), 1);
    QVERIFY(!preview.scene(SceneWindow::Main).setVisible("ImgSaveA", true)); // not in this scene
    QCOMPARE(main.size(), 1);
}

// Every accented letter the language files use is drawn with its accent, in the same pixel
// style, never as its bare base letter; a capital's accent stands above it.
void TstScene::accentedLettersKeepTheirAccents()
{
    namespace font = preview::scenefont;
    const auto drawn = [](const QString &text) {
        QImage image(40, 16, QImage::Format_RGB32);
        image.fill(0xFF000000);
        font::draw(image, 2, 3, text, 0xFFFFFFFF, image.rect());
        return image;
    };
    const QString accented = QString::fromUtf8("éèêàâçôûîïëùÉÈÊÀÂÇÔÛÎÏËÙ");
    QSet<QByteArray> shapes;
    for (const QChar c : accented) {
        const QChar base = c.decomposition().at(0);
        const QImage letter = drawn(QString(c));
        QVERIFY2(letter != drawn(QString(base)), qPrintable(QString(c)));
        shapes.insert(QByteArray(reinterpret_cast<const char *>(letter.constBits()), letter.sizeInBytes()));
        QVERIFY(font::width(QString(c)) >= font::width(QString(base)));
    }
    QCOMPARE(shapes.size(), int(accented.size())); // no two alike
    // A capital's accent is above the capital's top row; the cedilla under the baseline.
    const QImage capital = drawn(QString::fromUtf8("É"));
    bool above = false;
    for (int x = 0; x < capital.width(); ++x)
        above = above || capital.pixel(x, 2) == 0xFFFFFFFFu;
    QVERIFY(above);
    QVERIFY(drawn(QString::fromUtf8("ç")).copy(0, 10, 40, 2) != drawn("c").copy(0, 10, 40, 2));
    QCOMPARE(font::width(QString::fromUtf8("fenêtres")), font::width("fenetres"));
}

// A long name stops before the title bar's close button and inside the information window,
// as the shell's windows cut it; a short one is drawn as before.
void TstScene::longTextsStopWhereTheirWindowDoes_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("lastColumn");
    QTest::newRow("title bar") << "TTitleA_Text" << 43 << 221;
    QTest::newRow("information window") << "TClienttext(5)" << 134 << 227;
}

void TstScene::longTextsStopWhereTheirWindowDoes()
{
    QFETCH(QString, element);
    QFETCH(int, y);
    QFETCH(int, lastColumn);
    Scene scene(SceneWindow::Main);
    QVERIFY(scene.setColour(element, 0xFFFF00FF)); // seen on whatever stands behind it
    QVERIFY(scene.setCaption(element, "i"));
    const QImage shortName = renderScene(scene);
    QVERIFY(scene.setCaption(element, QString(300, 'W')));
    const QImage longName = renderScene(scene);
    bool drawnUpToTheStop = false;
    for (int row = y; row < y + 12; ++row) {
        for (int x = lastColumn + 1; x < kScreenWidth; ++x)
            QCOMPARE(pixel(longName, scene, Screen::Bottom, x, row), pixel(shortName, scene, Screen::Bottom, x, row));
        for (int x = lastColumn - 5; x <= lastColumn; ++x)
            drawnUpToTheStop = drawnUpToTheStop
                || pixel(longName, scene, Screen::Bottom, x, row) != pixel(shortName, scene, Screen::Bottom, x, row);
    }
    QVERIFY(drawnUpToTheStop);
}

QTEST_GUILESS_MAIN(TstScene)
#include "tst_scene.moc"
