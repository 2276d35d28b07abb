/*
 * Tests DisplayOptions, which holds the display check boxes of two windows, the main window and
 * the photo workshop, and rewrites both preview scenes when they change. Each test builds a fresh
 * Program (the default skin loaded into a SkinModel, its preview scenes and a DisplayOptions over
 * them), then ticks boxes, moves the menu, sets the progress or switches the photo mode. It checks
 * box states as strings, element visibility and positions, or whole renders. Reference renders
 * come from other fresh Programs rather than stored images, so only the effect of each change is
 * compared. The last test saves the skin before and after every kind of change to show the options
 * never write into the model.
 */
#include "i18n/InterfaceTexts.h"
#include "library/LoadSkinComponents.h"
#include "library/WriteSkinFolder.h"
#include "platform/ScriptedServices.h"
#include "platform/WebAddresses.h"
#include "preview/DefaultGameIcon.h"
#include "preview/DisplayOptions.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"
#include "skin/SkinModel.h"
#include "support/TestData.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace preview;

// These declarations let the enums travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(preview::DisplayOption)
Q_DECLARE_METATYPE(preview::OptionSide)
Q_DECLARE_METATYPE(preview::PhotoMode)

namespace {

// Short names for the two windows whose boxes the tests tick.
constexpr OptionSide kMainBox = OptionSide::Main;
constexpr OptionSide kPhotoBox = OptionSide::Photo;

// The default skin in the program's scenes, with the display options as they start.
struct Program {
    // Declared before preview, which is built from it: members are initialised in declaration
    // order.
    SkinModel model;
    PreviewScenes preview{model};
    // Held by pointer because it can only be built once the scenes have been loaded and shown, at
    // the end of the constructor.
    std::unique_ptr<DisplayOptions> display;

    Program()
    {
        const QString folder = testdata::sourceData() + QStringLiteral("/Defaut/");
        model.setSourceFolder(folder);
        model.setIniPath(folder + QStringLiteral("skin.ini"));
        library::LoadSkinOptions options;
        options.defaultFolder = folder;
        options.programPage = webaddress::programPage();
        // Loads every component from the default folder; the scenes below read their keys and
        // pictures from the model.
        library::LoadSkinComponents(model, options);
        preview.applyAllKeys();
        preview.showSkin();
        preview.setGameIcon(defaultGameIcon());
        // Created last, so DisplayOptions starts from the scenes exactly as the skin shows them.
        display = std::make_unique<DisplayOptions>(preview);
    }
    Scene &scene(OptionSide side) const
    {
        // The two option sides map onto the main and photo scene windows; the colour editor's
        // scene has no side.
        return preview.scene(side == kMainBox ? SceneWindow::Main : SceneWindow::Photo);
    }
    QImage render(OptionSide side) const { return renderScene(scene(side)); }
    bool visible(OptionSide side, const char *element) const
    {
        const Element *e = scene(side).find(QString::fromLatin1(element));
        // An element the scene does not contain counts as not visible.
        return e && e->visible;
    }
    int x(OptionSide side, const char *element) const
    {
        const Element *e = scene(side).find(QString::fromLatin1(element));
        // The element must exist. For a line it is the x of the first end, otherwise the left edge
        // of the rectangle.
        return e->kind() == ElementKind::Line ? e->line.x1() : e->rect.x();
    }
    // Every box of one window as "1"/"0" and, when disabled, "-".
    QString boxes(OptionSide side) const
    {
        // One character per entry of kDisplayOptions, in table order, so every string is fourteen
        // characters long.
        QString text;
        for (const DisplayOptionDef &def : kDisplayOptions) {
            // A window without this box gets a space, e.g. the thirteenth character of the main
            // window's string.
            if (boxOf(side, def.option).empty()) {
                text += QLatin1Char(' ');
                continue;
            }
            text += !display->isEnabled(side, def.option) ? QLatin1Char('-')
                                                           : QLatin1Char(display->isChecked(side, def.option) ? '1' : '0');
        }
        return text;
    }
};

} // namespace

class TstDisplayOptions : public QObject
{
    Q_OBJECT

private slots:
    void startStateFollowsTheTable();
    void linkedPairs_data();
    void linkedPairs();
    void windowGroup_data();
    void windowGroup();
    void sdSpeedPictureFollowsTheBoxes();
    void menuPositionLimits_data();
    void menuPositionLimits();
    void dateBarTakesTheDateTextAlong();
    void mediaWindowMovesWithTheDateBar();
    void hiddenCursorGivesTheTitleTheMenuTextColour();
    void progressButtons_data();
    void progressButtons();
    void photoModes_data();
    void photoModes();
    void modesMoveByScreenSoScenesNeverDrift();
    void optionsNeverTouchTheSkin();
};

void TstDisplayOptions::startStateFollowsTheTable()
{
    Program p;
    // Main window: no Set Patch box; photo workshop: all fourteen.
    QCOMPARE(p.boxes(kMainBox), QStringLiteral("110111111100 0"));
    QCOMPARE(p.boxes(kPhotoBox), QStringLiteral("11011111110000"));
    // The box names pair different options in the two windows.
    QCOMPARE(displayOptionOfBox(kMainBox, "ChekAFF11"), DisplayOption::SdWindow);
    QVERIFY(!displayOptionOfBox(kPhotoBox, "ChekAFF11"));
    QCOMPARE(displayOptionOfBox(kPhotoBox, "ChekAFF13"), DisplayOption::SdWindow);
    QCOMPARE(displayOptionOfBox(kMainBox, "ChekAFF12"), DisplayOption::MultiSaveWindow);
    QCOMPARE(displayOptionOfBox(kPhotoBox, "ChekAFF14"), DisplayOption::MultiSaveWindow);
    QVERIFY(!displayOptionOfBox(kMainBox, "ChekAFF15"));
    // The scenes start as the designed ones: the start state shows what the tables show.
    QVERIFY(p.visible(kMainBox, "imgInfosA"));
    // Elements the start state hides, in each scene, as the designed scenes do.
    QVERIFY(!p.visible(kMainBox, "ImgMediaBarre"));
    QVERIFY(!p.visible(kPhotoBox, "TClienttext(8)"));
}

void TstDisplayOptions::linkedPairs_data()
{
    QTest::addColumn<DisplayOption>("option");
    // One row per option, named by its table entry.
    for (const DisplayOptionDef &def : kDisplayOptions)
        QTest::newRow(def.name.data()) << def.option;
}

// Compared by render: a box set through its link leaves the scene as a click on it would.
void TstDisplayOptions::linkedPairs()
{
    QFETCH(DisplayOption, option);
    const DisplayOptionDef &def = displayOptionDef(option);
    // Renders of untouched programs serve as the start-state references.
    const QImage mainAtStart = Program().render(kMainBox);
    const QImage photoAtStart = Program().render(kPhotoBox);

    // Every link kind except PhotoOnly carries a main-window click over to the photo workshop.
    if (def.link != OptionLink::PhotoOnly) {
        // The main window's box sets the photo workshop's.
        Program fromMain;
        fromMain.display->setChecked(kMainBox, option, !def.start);
        QCOMPARE(fromMain.display->isChecked(kPhotoBox, option), !def.start);
        Program clickedInPhoto;
        clickedInPhoto.display->setChecked(kPhotoBox, option, !def.start);
        QVERIFY(fromMain.render(kMainBox) != mainAtStart);
        QVERIFY(fromMain.render(kPhotoBox) != photoAtStart);
        // A box ticked through its link must draw exactly what a direct click in that window
        // draws.
        QCOMPARE(fromMain.render(kPhotoBox), clickedInPhoto.render(kPhotoBox));
    }

    // The photo workshop's box sets the main window's only both ways.
    Program fromPhoto;
    fromPhoto.display->setChecked(kPhotoBox, option, !def.start);
    QVERIFY(fromPhoto.render(kPhotoBox) != photoAtStart);
    // Only BothWays links carry a photo click back to the main window.
    if (def.link == OptionLink::BothWays) {
        QCOMPARE(fromPhoto.display->isChecked(kMainBox, option), !def.start);
        Program clickedInMain;
        clickedInMain.display->setChecked(kMainBox, option, !def.start);
        QCOMPARE(fromPhoto.render(kMainBox), clickedInMain.render(kMainBox));
    } else if (def.link == OptionLink::MainToPhoto) {
        // With a MainToPhoto link, a photo click leaves both the main window's boxes and its
        // render at their start.
        QCOMPARE(fromPhoto.boxes(kMainBox), Program().boxes(kMainBox));
        QCOMPARE(fromPhoto.render(kMainBox), mainAtStart);
    }
}

void TstDisplayOptions::windowGroup_data()
{
    QTest::addColumn<OptionSide>("side");
    QTest::addColumn<DisplayOption>("option");
    QTest::addColumn<bool>("checked");
    // Each string has one character per option of kInfoWindowGroup, the main one skipping Set
    // Patch.
    QTest::addColumn<QString>("mainBoxes");  // info, SD, MultiSave
    QTest::addColumn<QString>("photoBoxes"); // info, SD, MultiSave, Set Patch
    QTest::addColumn<QString>("photoShows"); // an element only that window has, or "" for none

    // Ticking one window box unticks the others in both windows; the photo scene then shows that
    // window's own element.
    QTest::newRow("main SD") << kMainBox << DisplayOption::SdWindow << true << "010" << "0100" << "Tsdspeed";
    QTest::newRow("photo MultiSave") << kPhotoBox << DisplayOption::MultiSaveWindow << true << "001" << "0010" << "ImgADDA";
    // The main window has no Set Patch box, so all three of its group boxes read 0.
    QTest::newRow("photo Set Patch") << kPhotoBox << DisplayOption::SetPatchWindow << true << "000" << "0001" << "ImgSaveA";
    // The last box unticks: no window left.
    QTest::newRow("main info off") << kMainBox << DisplayOption::InfoWindow << false << "000" << "0000" << "";
}

void TstDisplayOptions::windowGroup()
{
    QFETCH(OptionSide, side);
    QFETCH(DisplayOption, option);
    QFETCH(bool, checked);
    QFETCH(QString, mainBoxes);
    QFETCH(QString, photoBoxes);
    QFETCH(QString, photoShows);

    Program p;
    p.display->setChecked(side, option, checked);
    QString mainState, photoState;
    for (const DisplayOption o : kInfoWindowGroup) {
        if (o != DisplayOption::SetPatchWindow)
            mainState += QLatin1Char(p.display->isChecked(kMainBox, o) ? '1' : '0');
        photoState += QLatin1Char(p.display->isChecked(kPhotoBox, o) ? '1' : '0');
    }
    QCOMPARE(mainState, mainBoxes);
    QCOMPARE(photoState, photoBoxes);

    // The info picture shows in each window exactly when some group box of that window is ticked.
    const bool anyWindow = photoBoxes.contains(QLatin1Char('1'));
    QCOMPARE(p.visible(kPhotoBox, "imgInfosA"), anyWindow);
    QCOMPARE(p.visible(kMainBox, "imgInfosA"), mainBoxes.contains(QLatin1Char('1')));
    // Only the ticked window's own elements show.
    for (const char *element : {"TClienttext(0)", "Tsdspeed", "ImgADDA", "ImgSaveA"})
        QCOMPARE(p.visible(kPhotoBox, element), photoShows == QLatin1String(element));
    // With no window open, the main render must equal a fresh program whose info box was unticked
    // directly.
    if (!anyWindow) {
        // The bottom screen shows the desktop and the date bar only.
        Program bare;
        bare.display->setChecked(kMainBox, DisplayOption::InfoWindow, false);
        QCOMPARE(p.render(kMainBox), bare.render(kMainBox));
    }
}

void TstDisplayOptions::sdSpeedPictureFollowsTheBoxes()
{
    Program p;
    // The picture the info window holds at start, used as the reference for the SD and MultiSave
    // cases.
    const QImage plain = p.scene(kMainBox).find(QStringLiteral("imgInfosA"))->picture;
    // Ticked in the photo workshop; the main box must follow through the link for the main scene
    // to change.
    p.display->setChecked(kPhotoBox, DisplayOption::SdWindow, true); // through the link to the main box
    const QImage withSd = p.scene(kMainBox).find(QStringLiteral("imgInfosA"))->picture;
    QVERIFY(withSd != plain);
    QCOMPARE(p.scene(kPhotoBox).find(QStringLiteral("imgInfosA"))->picture, withSd);
    // MultiSave replaces it, in both windows: the SD picture goes.
    p.display->setChecked(kMainBox, DisplayOption::MultiSaveWindow, true);
    // MultiSave belongs to the same group, so ticking it unticks SD in both windows and the plain
    // picture returns.
    QVERIFY(!p.display->isChecked(kPhotoBox, DisplayOption::SdWindow));
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("imgInfosA"))->picture, plain);
    QCOMPARE(p.scene(kPhotoBox).find(QStringLiteral("imgInfosA"))->picture, plain);
}

void TstDisplayOptions::menuPositionLimits_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("x");
    // The rows fit a start of 32 moving one pixel per press: five left presses give 27, 31 give 1
    // and a 32nd stays at 1.
    QTest::newRow("Gauche x31") << true << 31 << 1;
    QTest::newRow("Gauche x32") << true << 32 << 1;
    // 23 right presses give 55 and a 24th stays at 55, the other limit.
    QTest::newRow("Droite x23") << false << 23 << 55;
    QTest::newRow("Droite x24") << false << 24 << 55;
    QTest::newRow("Gauche x5") << true << 5 << 27;
}

void TstDisplayOptions::menuPositionLimits()
{
    QFETCH(bool, left);
    QFETCH(int, presses);
    QFETCH(int, x);
    Program p;
    for (int i = 0; i < presses; ++i)
        left ? p.display->menuLeft() : p.display->menuRight();
    // The offset from the start position, by which every menu element below must shift.
    const int dx = x - kMenuStartX;
    for (const OptionSide side : {kMainBox, kPhotoBox}) {
        QCOMPARE(p.display->menuX(side), x);
        QCOMPARE(p.x(side, "TMWC_MenuSelectBG"), x);
        QCOMPARE(p.x(side, "TMWC_MenuLetfBG"), 35 + dx);
        QCOMPARE(p.x(side, "TMWC_MenuSubText(2)"), 56 + dx);
        QCOMPARE(p.x(side, "TFrameDark(8)"), 96 + dx);
        // The menu titles do not move with the menu.
        QCOMPARE(p.x(side, "TMWC_MenuText1"), 85); // the titles stay
    }
    QCOMPARE(p.x(kPhotoBox, "TFrameBright(9)"), 32 + dx);
    QCOMPARE(p.x(kMainBox, "TFrameBright(7)"), 32 + dx);
    // The photo scene is the main one in the console: their screens match pixel for pixel.
    const QImage main = p.render(kMainBox).copy(QRect(8, 8, 256, 192));
    // Converted so that both images share one pixel format before they are compared.
    const QImage photo = p.render(kPhotoBox).copy(QRect(0, 0, 256, 192)).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(photo, main);
    // "Defaut" returns both.
    p.display->menuDefault();
    QCOMPARE(p.render(kMainBox), Program().render(kMainBox));
    QCOMPARE(p.render(kPhotoBox), Program().render(kPhotoBox));
}

void TstDisplayOptions::dateBarTakesTheDateTextAlong()
{
    Program p;
    // Unticking the date bar unticks and disables the date info box in both windows and hides the
    // date text and the bar's picture.
    p.display->setChecked(kMainBox, DisplayOption::DateBar, false);
    for (const OptionSide side : {kMainBox, kPhotoBox}) {
        QVERIFY(!p.display->isChecked(side, DisplayOption::DateInfo));
        QVERIFY(!p.display->isEnabled(side, DisplayOption::DateInfo));
        QVERIFY(!p.visible(side, "TTitleD_Text"));
        QVERIFY(!p.visible(side, "imgtitledA"));
    }
    // Ticking it again ticks and enables the date info box once more, and the render returns to
    // the start.
    p.display->setChecked(kMainBox, DisplayOption::DateBar, true);
    for (const OptionSide side : {kMainBox, kPhotoBox}) {
        QVERIFY(p.display->isChecked(side, DisplayOption::DateInfo));
        QVERIFY(p.display->isEnabled(side, DisplayOption::DateInfo));
        QVERIFY(p.visible(side, "TTitleD_Text"));
    }
    QCOMPARE(p.render(kMainBox), Program().render(kMainBox));
}

void TstDisplayOptions::mediaWindowMovesWithTheDateBar()
{
    Program p;
    p.display->setChecked(kMainBox, DisplayOption::MediaWindow, true);
    QVERIFY(p.visible(kMainBox, "imgprgbara"));
    // With the date bar shown, the progress bar sits at y 160.
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("imgprgbara"))->rect.y(), 160);
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("imgtitleaA"))->rect.y(), 10);
    QCOMPARE(p.scene(kPhotoBox).find(QStringLiteral("ImgSaveA"))->rect.y(), 63 - 33);
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("TFrameBright(4)"))->line, QLine(23, 26, 23, 115));
    p.display->setChecked(kMainBox, DisplayOption::DateBar, false);
    // The progress bar takes the screen's last rows.
    const Element *bar = p.scene(kMainBox).find(QStringLiteral("imgprgbara"));
    // Without the date bar, the 16-row bar moves down to rows 176 to 191, the last rows of the
    // 192-row screen.
    QCOMPARE(bar->rect.y(), 176);
    QCOMPARE(bar->rect.bottom(), 191);
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("TFrameDark(2)"))->line, QLine(256, 158, 256, 192));
    p.display->setChecked(kMainBox, DisplayOption::MediaWindow, false);
    // Hiding the media window moves the title picture back to y 43.
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("imgtitleaA"))->rect.y(), 43);
    // The progress bar keeps its lower position even while hidden.
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("imgprgbara"))->rect.y(), 176); // moved while hidden too
}

void TstDisplayOptions::hiddenCursorGivesTheTitleTheMenuTextColour()
{
    Program p;
    const auto title = [&](SceneWindow w) {
        // Masked to the low 24 bits, so the top byte of the colour plays no part in the
        // comparison.
        return p.preview.scene(w).find(QStringLiteral("TMWC_MenuSelectText"))->colour & 0xFFFFFF;
    };
    // Keys hold hex colours, so "112233" is read as 0x112233.
    p.model.setSetting(QStringLiteral("MWC_MenuSelectText"), QStringLiteral("112233"));
    p.model.setSetting(QStringLiteral("MWC_MenuText"), QStringLiteral("445566"));
    QCOMPARE(title(SceneWindow::Main), 0x112233u);

    // The photo workshop's box recolours its own title only.
    p.display->setChecked(kPhotoBox, DisplayOption::Cursor, false);
    QCOMPARE(title(SceneWindow::Photo), 0x445566u);
    QCOMPARE(title(SceneWindow::Main), 0x112233u);
    // The main window's box both.
    p.display->setChecked(kMainBox, DisplayOption::Cursor, false);
    QCOMPARE(title(SceneWindow::Main), 0x445566u);

    // A later change of the selected-title key leaves the hidden cursor's title alone...
    p.model.setSetting(QStringLiteral("MWC_MenuSelectText"), QStringLiteral("778899"));
    QCOMPARE(title(SceneWindow::Main), 0x445566u);
    QCOMPARE(title(SceneWindow::Photo), 0x445566u);
    QCOMPARE(title(SceneWindow::Editor), 0x778899u); // the colour editor has no display options
    // ...and a change of the title key reaches it.
    p.model.setSetting(QStringLiteral("MWC_MenuText"), QStringLiteral("AABBCC"));
    QCOMPARE(title(SceneWindow::Main), 0xAABBCCu);
    QCOMPARE(title(SceneWindow::Photo), 0xAABBCCu);

    // The main box drives the photo box too, so re-ticking it restores the latest selected colour,
    // 778899, in both windows.
    p.display->setChecked(kMainBox, DisplayOption::Cursor, true);
    QCOMPARE(title(SceneWindow::Main), 0x778899u);
    QCOMPARE(title(SceneWindow::Photo), 0x778899u);
}

void TstDisplayOptions::progressButtons_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("width");
    // The bar width is the percent of 254 rounded to nearest, e.g. 254 × 0.3 = 76.2 gives 76 and
    // 254 × 0.7 = 177.8 gives 178.
    QTest::newRow("0%") << 0 << 0;
    QTest::newRow("30%") << 30 << 76;
    QTest::newRow("50%") << 50 << 127;
    QTest::newRow("70%") << 70 << 178;
    QTest::newRow("100%") << 100 << 254;
}

void TstDisplayOptions::progressButtons()
{
    QFETCH(int, percent);
    QFETCH(int, width);
    Program p;
    // The model's canvas is taken before the change, so the test can show that setting the
    // progress alters only the scenes.
    const QImage canvasBefore = p.model.canvas(skin::componentIndex("prgbara.bmp")).image();
    p.display->setProgress(percent);
    QCOMPARE(p.scene(kMainBox).find(QStringLiteral("imgprgbara"))->rect.width(), width);
    QCOMPARE(p.scene(kPhotoBox).find(QStringLiteral("imgprgbara"))->rect.width(), width);
    // The scene only: the skin's progress bar stays.
    QCOMPARE(p.model.canvas(skin::componentIndex("prgbara.bmp")).image(), canvasBefore);
}

void TstDisplayOptions::photoModes_data()
{
    QTest::addColumn<PhotoMode>("mode");
    QTest::addColumn<QString>("photoBoxes"); // the fourteen boxes in table order
    QTest::addColumn<QString>("mainBoxes");
    QTest::addColumn<QStringList>("shown"); // photo scene
    QTest::addColumn<QStringList>("hidden");

    // "-" marks a disabled box; in the main strings "X" stands for its missing Set Patch box and
    // becomes a space before the comparison.
    QTest::newRow("standard") << PhotoMode::Standard << "11011111110000" << "110111111100X0"
                              << QStringList{"imgDesktopA", "imgQBMenuA", "imgInfosA", "imgtitledA"}
                              << QStringList{"Imglogo", "imgclient", "ImgHorlogeHaut"};
    // Date and media options greyed out, window options usable but unticked.
    QTest::newRow("logo") << PhotoMode::LogoFile << "1101111--0000-" << "110111111000X0"
                          << QStringList{"Imglogo", "imgQBMenuA", "TMWC_MenuSelectBG", "imgC_FileA"}
                          << QStringList{"imgDesktopA", "imgInfosA", "imgtitledA", "TTitleD_Text"};
    // The client and clock modes disable every photo box, and main boxes whose photo box has a
    // both-ways link follow them.
    QTest::newRow("client") << PhotoMode::ClientText << "--------------" << "110000111---X0"
                            << QStringList{"imgclient", "imgc_textA"}
                            << QStringList{"imgQBMenuA", "imgC_FileA", "imgDesktopA", "imgtitledA"};
    QTest::newRow("clock") << PhotoMode::Clock << "--------------" << "110000111---X0"
                           << QStringList{"ImgHorlogeHaut", "ImgHorlogeBas"}
                           << QStringList{"imgclient", "imgQBMenuA", "imgDesktopA"};
}

void TstDisplayOptions::photoModes()
{
    QFETCH(PhotoMode, mode);
    QFETCH(QString, photoBoxes);
    QFETCH(QString, mainBoxes);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    Program p;
    p.display->setPhotoMode(mode);
    QCOMPARE(p.boxes(kPhotoBox), photoBoxes);
    // The main window: its three window boxes as the mode says; its both-ways boxes
    // follow the photo workshop's.
    QCOMPARE(p.boxes(kMainBox), QString(mainBoxes).replace(QLatin1Char('X'), QLatin1Char(' ')));
    for (const QString &element : shown)
        QVERIFY2(p.visible(kPhotoBox, element.toLatin1()), qPrintable(element));
    for (const QString &element : hidden)
        QVERIFY2(!p.visible(kPhotoBox, element.toLatin1()), qPrintable(element));

    // Back to the standard mode: every box and both scenes as at start.
    p.display->setPhotoMode(PhotoMode::Standard);
    QCOMPARE(p.boxes(kPhotoBox), Program().boxes(kPhotoBox));
    QCOMPARE(p.boxes(kMainBox), Program().boxes(kMainBox));
    QCOMPARE(p.render(kPhotoBox), Program().render(kPhotoBox));
    QCOMPARE(p.render(kMainBox), Program().render(kMainBox));
}

void TstDisplayOptions::modesMoveByScreenSoScenesNeverDrift()
{
    Program p;
    for (int i = 0; i < 5; ++i)
        p.display->menuLeft();
    // In logo mode the menu is drawn on the bottom screen, one pixel above its top-screen y of 2,
    // and keeps the x of 27 reached by five left presses.
    p.display->setPhotoMode(PhotoMode::LogoFile);
    const Element *cursor = p.scene(kPhotoBox).find(QStringLiteral("TMWC_MenuSelectBG"));
    QCOMPARE(cursor->screen, Screen::Bottom);
    QCOMPARE(cursor->rect.topLeft(), QPoint(27, 2 - 1));
    // Moving the menu while in logo mode and then leaving it must leave the cursor at 28 on the
    // top screen, so the mode change and the press never add up to drift.
    p.display->menuRight();
    p.display->setPhotoMode(PhotoMode::Standard);
    QCOMPARE(p.x(kPhotoBox, "TMWC_MenuSelectBG"), 28);
    QCOMPARE(p.x(kMainBox, "TMWC_MenuSelectBG"), 28);
    QCOMPARE(p.scene(kPhotoBox).find(QStringLiteral("TMWC_MenuSelectBG"))->screen, Screen::Top);
    QCOMPARE(p.scene(kPhotoBox).find(QStringLiteral("TMWC_MenuSelectBG"))->rect.y(), 2);
}

namespace {

// Every file of a saved skin folder, by relative path.
QMap<QString, QByteArray> savedSkin(const SkinModel &model, const QString &parent)
{
    // Writes the model through WriteSkinFolder into a "Saved" folder under the given parent, using
    // scripted services and the built-in texts, then reads every file back, subfolders included,
    // keyed by its path relative to that folder. A failed save gives an empty map.
    ScriptedServices services;
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    library::SaveContext context{services, texts, {}};
    const library::SaveResult saved = library::WriteSkinFolder(model, parent, QStringLiteral("Saved"), {}, context);
    QMap<QString, QByteArray> files;
    if (!saved.saved())
        return files;
    QDirIterator it(saved.folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        files.insert(QDir(saved.folder).relativeFilePath(file), testdata::readAll(file));
    }
    return files;
}

} // namespace

void TstDisplayOptions::optionsNeverTouchTheSkin()
{
    Program p;
    QTemporaryDir before, after;
    const QMap<QString, QByteArray> savedBefore = savedSkin(p.model, before.path() + QLatin1Char('/'));
    // Proves the first save wrote a full skin, so that the comparisons below are not between two
    // empty maps.
    QVERIFY(savedBefore.size() > 30);
    QStringList settingsBefore;
    for (const QString &key : {QStringLiteral("Title"), QStringLiteral("MWC_MenuSelectText"), QStringLiteral("ClientBG")})
        settingsBefore << p.model.setting(key);
    QList<QImage> canvasesBefore;
    for (int i = 0; i < SkinModel::componentCount(); ++i)
        canvasesBefore << p.model.canvas(i).image();

    // Every option is flipped from its start state in both windows, then every photo mode is
    // visited, the menu moved and the progress set to full.
    for (const DisplayOptionDef &def : kDisplayOptions) {
        p.display->setChecked(kMainBox, def.option, !def.start);
        p.display->setChecked(kPhotoBox, def.option, !def.start);
    }
    for (const PhotoModeDef &mode : kPhotoModes)
        p.display->setPhotoMode(mode.mode);
    p.display->menuLeft();
    p.display->setProgress(100);

    QStringList settingsAfter;
    for (const QString &key : {QStringLiteral("Title"), QStringLiteral("MWC_MenuSelectText"), QStringLiteral("ClientBG")})
        settingsAfter << p.model.setting(key);
    // Settings and component canvases must be unchanged in the model itself.
    QCOMPARE(settingsAfter, settingsBefore);
    for (int i = 0; i < SkinModel::componentCount(); ++i)
        QCOMPARE(p.model.canvas(i).image(), canvasesBefore[i]);
    const QMap<QString, QByteArray> savedAfter = savedSkin(p.model, after.path() + QLatin1Char('/'));
    // The second save must write the same file names with byte-identical contents.
    QCOMPARE(savedAfter.keys(), savedBefore.keys());
    for (auto it = savedBefore.cbegin(); it != savedBefore.cend(); ++it)
        QVERIFY2(savedAfter.value(it.key()) == it.value(), qPrintable(it.key()));
}

QTEST_GUILESS_MAIN(TstDisplayOptions)
#include "tst_displayoptions.moc"
