/*
 * Checks the skin preview as shown in three windows: the main window's preview page, the skin.ini
 * editor and the photo workshop. The tests cover how those views agree, repaint on setting
 * changes, and react to options, language, a damaged default folder and returning from other
 * windows. init prepares the program folder through the fixture's makeProgram before each test,
 * and cleanup closes the app after it. Most tests call start() and then read m_frame. The helpers
 * map a SceneWindow to its SceneView and read pixels in screen coordinates by adding the scene's
 * screenOrigin, so one (x, y) means the same spot in every view.
 */
#include "gui/CommandsIconsWindow.h"
#include "gui/OptionsWindow.h"
#include "gui/PhotoWindow.h"
#include "gui/SceneView.h"
#include "gui/SkinIniWindow.h"
#include "gui/TabControl.h"
#include "platform/TextFile.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using preview::Scene;
using preview::SceneWindow;
using preview::Screen;

namespace {

// The three windows that hold a scene; loops over this array check every view.
constexpr SceneWindow kWindows[] = {SceneWindow::Main, SceneWindow::Editor, SceneWindow::Photo};

// An opaque one-colour picture, used to replace component bitmaps with something easy to spot.
QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TstGuiPreview : public QObject, private guitest::GuiFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void viewsShowTheDefaultSkinAlike();
    void photoWorkshopFramesTheSceneInTheConsole();
    void colourKeyRepaintsEveryView();
    void indicatorsAndThumbnailsDescribeTheDefaultFolder();
    void brokenDefaultPictureLeavesBlackIndicatorsAndAUsableWindow();
    void commandsBackRefreshesThenComposes();
    void menuTitlesFollowTheLanguage_data();
    void menuTitlesFollowTheLanguage();
    void iconLabelAtStartupAndOnReturn_data();
    void iconLabelAtStartupAndOnReturn();
    void handheldColoursBoxShowsItsOwnScene();

private:
    // The nullptr return is reached only for a value outside the three enumerators.
    SceneView *view(SceneWindow w) const
    {
        switch (w) {
        case SceneWindow::Main: return m_frame->mainWindow()->sceneView();
        case SceneWindow::Editor: return m_frame->skinIniWindow()->sceneView();
        case SceneWindow::Photo: return m_frame->photoWindow()->sceneView();
        }
        return nullptr;
    }
    // A pixel of a screen as the view paints it.
    QRgb shown(SceneWindow w, Screen screen, int x, int y) const
    {
        SceneView *v = view(w);
        // Grabs the whole view and offsets (x, y) by the screen's origin, so callers use 256×192
        // screen coordinates. Alpha is forced opaque so the result matches RGB32 pictures.
        return v->grab().toImage().pixel(v->scene().screenOrigin(screen) + QPoint(x, y)) | 0xFF000000u;
    }
    QImage defaultPicture(const QString &file) const
    {
        // Reads a picture of the "Defaut" skin from disk, converted to RGB32 like the grabbed
        // pixels.
        return QImage(data() + "Defaut/" + file).convertToFormat(QImage::Format_RGB32);
    }
};

void TstGuiPreview::init()
{
    // QtTest runs this before every test function, so each test works on the folder makeProgram
    // prepares.
    makeProgram();
}

void TstGuiPreview::cleanup()
{
    // QtTest calls this after every test function, including failed ones, so a failure does not
    // leave the app open for the next test.
    closeApp();
}

void TstGuiPreview::viewsShowTheDefaultSkinAlike()
{
    start();
    // Each view stands where its window shows the scene, at the render's size.
    QCOMPARE(view(SceneWindow::Main)->size(), QSize(273, 401));
    QCOMPARE(view(SceneWindow::Editor)->size(), QSize(256, 384));
    QCOMPARE(view(SceneWindow::Photo)->size(), QSize(256, 479));
    QVERIFY(m_frame->mainWindow()->tabs()->widget(MainWindow::kPreviewPage)->isAncestorOf(view(SceneWindow::Main)));

    // A corner of the desktop that no window covers; the editor and the photo workshop got
    // the desktop while loading, the main window gets it when its preview page opens.
    const QRgb desktop = defaultPicture("desktop.bmp").pixel(5, 5);
    // Before its preview page opens, the main view has not yet received the desktop, so this pixel
    // must still differ.
    QVERIFY(shown(SceneWindow::Main, Screen::Bottom, 5, 5) != desktop);
    m_frame->mainWindow()->setCurrentPage(MainWindow::kPreviewPage);
    for (const SceneWindow w : kWindows)
        QCOMPARE(shown(w, Screen::Bottom, 5, 5), desktop);

    // The date bar of the scripted clock.
    for (const SceneWindow w : kWindows) {
        // The scripted clock fixes the date, so both the text element and its shadow carry the
        // same fixed caption.
        QCOMPARE(m_frame->preview().scene(w).find("TTitleD_Text")->caption, QString("2009/3/7 9:5:7 25.5C"));
        QCOMPARE(m_frame->preview().scene(w).find("TTitleA_TextShadow(1)")->caption, QString("2009/3/7 9:5:7 25.5C"));
    }

    // The three agree but for the supplementary icons, which the editor's file window lacks.
    const QImage main = view(SceneWindow::Main)->grab().toImage();
    const QImage editor = view(SceneWindow::Editor)->grab().toImage();
    const QImage photo = view(SceneWindow::Photo)->image();
    // Same offsetting as shown(), but on images captured once, so the 2×256×192 loop does not grab
    // the view for every pixel.
    const auto at = [this](SceneWindow w, const QImage &image, Screen s, int x, int y) {
        return image.pixel(view(w)->scene().screenOrigin(s) + QPoint(x, y)) | 0xFF000000u;
    };
    int differences = 0;
    for (const Screen s : {Screen::Top, Screen::Bottom}) {
        for (int y = 0; y < 192; ++y) {
            for (int x = 0; x < 256; ++x) {
                const QRgb m = at(SceneWindow::Main, main, s, x, y);
                // The photo view must match the main view at every pixel of both screens.
                QVERIFY2(m == at(SceneWindow::Photo, photo, s, x, y), qPrintable(QString("photo %1,%2").arg(x).arg(y)));
                if (m == at(SceneWindow::Editor, editor, s, x, y))
                    continue;
                ++differences;
                // Differences are allowed only on the top screen, in rows 72–103 and 120–151 of
                // c_file.bmp. With the 24-row offset these are screen rows 96–127 and 144–175.
                const int fileRow = y - 24; // rows of c_file.bmp holding the supplementary icons
                QVERIFY2(s == Screen::Top && ((fileRow >= 72 && fileRow < 104) || (fileRow >= 120 && fileRow < 152)),
                         qPrintable(QString("editor %1,%2").arg(x).arg(y)));
            }
        }
    }
    // At least one pixel must differ, so the editor really lacks the icons and the allowance above
    // is not empty.
    QVERIFY(differences > 0);
}

void TstGuiPreview::photoWorkshopFramesTheSceneInTheConsole()
{
    start();
    // The console picture of the default folder frames the photo view, which sits at (143, 40)
    // inside it.
    const QImage console = QImage(data() + "Defaut/DS Lite Black.jpg").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!console.isNull());
    PhotoWindow *photo = m_frame->photoWindow();
    QCOMPARE(view(SceneWindow::Photo)->pos(), QPoint(143, 40));

    const QImage window = photo->grab().toImage();
    // The console around the screens and in the band between them, the skin in the screens.
    QCOMPARE(window.pixel(20, 20) | 0xFF000000u, console.pixel(20, 20));
    QCOMPARE(window.pixel(200, 280) | 0xFF000000u, console.pixel(200, 280));
    // The window point (148, 332) must hold the desktop's (5, 5) pixel. That puts the bottom
    // screen's origin at (143, 327) in the window, 287 rows into the view, leaving a 95-row band
    // below the 192-row top screen.
    QCOMPARE(window.pixel(143 + 5, 327 + 5) | 0xFF000000u, defaultPicture("desktop.bmp").pixel(5, 5));

    // The strips hold the console rows behind them and stand in front of the scene.
    for (const char *name : {"ImgCache01", "ImgCache02"}) {
        auto *strip = photo->findChild<QLabel *>(name);
        QVERIFY(strip);
        const QImage rows = strip->pixmap().toImage();
        QCOMPARE(rows.size(), strip->size());
        // Each strip's pixmap is the console cut at the strip's own y, so strip row 10 equals
        // console row strip->y() + 10.
        QCOMPARE(rows.pixel(300, 10) | 0xFF000000u, console.pixel(300, strip->y() + 10));
        // Qt paints later siblings above earlier ones, so the strips must come after the view in
        // the child list to cover it.
        QVERIFY(photo->children().indexOf(strip) > photo->children().indexOf(view(SceneWindow::Photo)));
    }
    // The first strip starts at 233, just below the top screen's rows 40–231, and fills the band.
    // The second starts at 519 = 327 + 192, right below the bottom screen.
    QCOMPARE(photo->findChild<QLabel *>("ImgCache01")->geometry(), QRect(0, 233, 545, 93));
    QCOMPARE(photo->findChild<QLabel *>("ImgCache02")->geometry(), QRect(0, 519, 545, 24));
}

void TstGuiPreview::colourKeyRepaintsEveryView()
{
    start();
    // Inside the file cursor, right of its label.
    for (const SceneWindow w : kWindows)
        QCOMPARE(shown(w, Screen::Top, 236, 78), qRgb(0x7C, 0x5C, 0xE0)); // the default skin's FileSelectCursor

    // renderCount counts the view's renders; a grab with nothing changed must reuse the last
    // render.
    const int before = view(SceneWindow::Main)->renderCount();
    view(SceneWindow::Main)->grab();
    QCOMPARE(view(SceneWindow::Main)->renderCount(), before); // nothing changed: no new render

    // One setting change must reach all three views and cost the main view exactly one render. The
    // six hex digits are read as RR GG BB, so 123456 gives 0x12, 0x34, 0x56.
    m_frame->model().setSetting("FileSelectCursor", "123456");
    for (const SceneWindow w : kWindows)
        QCOMPARE(shown(w, Screen::Top, 236, 78), qRgb(0x12, 0x34, 0x56));
    QCOMPARE(view(SceneWindow::Main)->renderCount(), before + 1);

    m_frame->model().setSetting("FileSelectCursor", "-1"); // the shell's default
    for (const SceneWindow w : kWindows)
        QCOMPARE(shown(w, Screen::Top, 236, 78), qRgb(0x2D, 0x95, 0xFF));
}

void TstGuiPreview::indicatorsAndThumbnailsDescribeTheDefaultFolder()
{
    start();
    // The main window must be enabled once startup is done.
    QVERIFY(m_frame->mainWindow()->isEnabled());
    using State = SkinModel::ReportState;
    // The default folder lacks the alternative menu bar, the menu background and a preview;
    // its skin.ini names no address on a ";URL" line.
    const QStringList lacking{"Rqbmenub", "Rsubmenu", "RPreview", "RURL"};
    for (const QString &name : SkinModel::indicatorNames()) {
        // Every other indicator must be Found. The four lacking ones must report DefaultUsed, not
        // NotDealt.
        const State expected = lacking.contains(name) ? State::DefaultUsed : State::Found;
        QVERIFY2(m_frame->model().indicator(name) == expected, qPrintable(name));
    }
    QCOMPARE(m_frame->model().setting("Title"), QString("Defaut"));

    // Its logo above, its file window below at the short height.
    auto *logo = m_frame->mainWindow()->findChild<QLabel *>("ImgPreviewLogo");
    auto *preview = m_frame->mainWindow()->findChild<QLabel *>("ImgPreview");
    QCOMPARE(logo->pixmap().toImage().convertToFormat(QImage::Format_RGB32), defaultPicture("logo.bmp"));
    QCOMPARE(preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32), defaultPicture("c_file.bmp"));
    // The label keeps this fixed geometry even though it holds the 256×192 bitmap.
    QCOMPARE(preview->geometry(), QRect(264, 208, 179, 135));
    QVERIFY(logo->isVisible() && preview->isVisible());
}

void TstGuiPreview::brokenDefaultPictureLeavesBlackIndicatorsAndAUsableWindow()
{
    // The damaged bitmap is written before the frame is built, so startup meets it while loading
    // the default folder.
    QVERIFY(testdata::writeBytes(data() + "Defaut/titlea.bmp", "BM not a picture"));
    // One box names the damaged default folder and file before the main window shows; the
    // report's black indicators tell the rest.
    m_frame = std::make_unique<AppFrame>(AppPaths(program()), *m_services);
    m_services->mainWindow = m_frame->mainWindow();
    QVERIFY(m_frame->runStartup());
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages[0].text.startsWith("Error: the default skin folder is damaged:\n"
                                                    + QDir::toNativeSeparators(data() + "Defaut/")));
    QVERIFY(m_services->messages[0].text.contains("Missing or unreadable: titlea.bmp."));
    // The single box appeared while the main window was still hidden.
    QCOMPARE(m_services->mainVisibleAtBox, QList<bool>{false});
    QVERIFY(m_frame->mainWindow()->isVisible());
    QVERIFY(m_frame->mainWindow()->isEnabled());
    using State = SkinModel::ReportState;
    QCOMPARE(m_frame->model().indicator("RSETPATCH"), State::Found);
    // Only the broken file is black; the rest of its group loads.
    QCOMPARE(m_frame->model().indicator("Rtitlea"), State::NotDealt);
    for (const char *name : {"Rtitled", "Runcheck", "Rwait"})
        QVERIFY2(m_frame->model().indicator(name) == State::Found, name);
    // The groups after it still ran: the icons overlaid, the sounds picked.
    QCOMPARE(m_frame->model().indicator("Rstartup"), State::Found);
    // A 256×192 file window picture shows the later composition still ran.
    QVERIFY(m_frame->preview().scene(SceneWindow::Main).find("imgC_FileA")->picture.size() == QSize(256, 192));
}

void TstGuiPreview::commandsBackRefreshesThenComposes()
{
    start();
    m_frame->mainWindow()->setCurrentPage(MainWindow::kPreviewPage);
    // New date bar and file window bitmaps reach the scenes only on the way back from the
    // commands window: the refresh gives the date bar, the composition the file window.
    SkinModel &model = m_frame->model();
    // componentIndex turns a file name into the slot the model stores the picture under.
    model.setComponentPicture(skin::componentIndex("titled.bmp"), solid(QSize(256, 16), qRgb(0xC0, 0x10, 0x20)));
    model.setComponentPicture(skin::componentIndex("c_file.bmp"), solid(QSize(256, 192), qRgb(0x10, 0x20, 0xC0)));
    const QRgb bar = shown(SceneWindow::Main, Screen::Bottom, 2, 190);
    const QRgb file = shown(SceneWindow::Main, Screen::Top, 10, 150);
    // Changing the model alone must not yet change what the main view shows.
    QVERIFY(bar != qRgb(0xC0, 0x10, 0x20) && file != qRgb(0x10, 0x20, 0xC0));

    // Opens the commands window from the main window. Clicking cmdBACK returns, and that return is
    // what pushes the new bitmaps into every scene.
    m_frame->switchWindow(m_frame->commandsIconsWindow(), m_frame->mainWindow());
    QTest::mouseClick(m_frame->commandsIconsWindow()->findChild<QPushButton *>("cmdBACK"), Qt::LeftButton);
    QVERIFY(m_frame->mainWindow()->isVisible());
    for (const SceneWindow w : kWindows) {
        // (2, 190) of the bottom screen lies in the date bar; (10, 150) of the top screen lies in
        // the file window.
        QCOMPARE(shown(w, Screen::Bottom, 2, 190), qRgb(0xC0, 0x10, 0x20));
        QCOMPARE(shown(w, Screen::Top, 10, 150), qRgb(0x10, 0x20, 0xC0));
    }
}

void TstGuiPreview::menuTitlesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("English") << "English" << QStringList{"Save", "Others", "Options", "Help"};
    // With no German language file, the captions fall back to the built-in French titles rather
    // than English.
    QTest::newRow("no language file") << "Deutsch" << QStringList{"Sauver", "Autres", "Options", "Aide"};
}

void TstGuiPreview::menuTitlesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, titles);
    // Options.ini is written before start() so that startup reads the language from it.
    QVERIFY(textfile::writeLines(data() + "Options.ini", {"Language=" + language}));
    start();
    const char *const elements[] = {"TMWC_MenuSelectText", "TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"};
    for (const SceneWindow w : kWindows) {
        // The titles are listed in the same order as the elements array.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(m_frame->preview().scene(w).find(elements[i])->caption, titles[i]);
    }
}

void TstGuiPreview::iconLabelAtStartupAndOnReturn_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("startAlias");
    QTest::addColumn<QString>("returnAlias");
    QTest::addColumn<QString>("iconFile"); // in DATA/DS Icons, "" for the program's own
    // The default icon's alias ends in .PLM at startup and .NDS after the options window. A custom
    // name is trimmed (" MonJeu " becomes MonJeu) and keeps .PLM both times. A missing custom file
    // keeps the name but shows the default icon.
    QTest::newRow("default icon") << QStringList{"Icon=0"} << "Palomir" << "Alias: PALOMI~1.PLM"
                                  << "Alias: PALOMI~1.NDS" << "";
    QTest::newRow("custom icon") << QStringList{"IconName= MonJeu ", "IconDirectory=%1Rocket.bmp", "Icon=1"}
                                 << "MonJeu" << "Alias: MONJEU~1.PLM" << "Alias: MONJEU~1.PLM" << "Rocket.bmp";
    QTest::newRow("custom icon file gone") << QStringList{"IconName=ab", "IconDirectory=%1Gone.bmp", "Icon=1"}
                                           << "ab" << "Alias: AB~1.PLM" << "Alias: AB~1.PLM" << "";
}

void TstGuiPreview::iconLabelAtStartupAndOnReturn()
{
    QFETCH(QStringList, options);
    QFETCH(QString, label);
    QFETCH(QString, startAlias);
    QFETCH(QString, returnAlias);
    QFETCH(QString, iconFile);
    // Replaces the %1 placeholder so IconDirectory holds a full path into the DS Icons folder.
    for (QString &line : options)
        line.replace("%1", data() + "DS Icons/");
    QVERIFY(textfile::writeLines(data() + "Options.ini", options));
    start();
    const QImage icon = iconFile.isEmpty() ? preview::defaultGameIcon()
                                           : QImage(data() + "DS Icons/" + iconFile).convertToFormat(QImage::Format_RGB32);

    const auto check = [&](const QString &alias) {
        for (const SceneWindow w : kWindows) {
            const Scene &scene = m_frame->preview().scene(w);
            QCOMPARE(scene.find("TClienttext(3)")->caption, alias);
            QCOMPARE(scene.find("TFileSelectBG(0)")->caption, label);
            QCOMPARE(scene.find("TClienttext(5)")->caption, label);
            // The title bar caption is built around the label as "File Info //MPCF/" + label + "
            // 1files".
            QCOMPARE(scene.find("TTitleA_Text")->caption, "File Info //MPCF/" + label + " 1files");
            QCOMPARE(scene.find("imgIconeJeu(1)")->picture.convertToFormat(QImage::Format_RGB32),
                     icon.convertToFormat(QImage::Format_RGB32));
        }
    };
    check(startAlias);
    // Returning from the options window recomputes the captions, which is where the default icon's
    // alias changes.
    m_frame->switchWindow(m_frame->optionsWindow(), m_frame->mainWindow());
    QTest::mouseClick(m_frame->optionsWindow()->findChild<QPushButton *>("CmdBack"), Qt::LeftButton);
    check(returnAlias);
}

// "Couleurs DS": off at start in the three windows; each box turns its own window's scene
// to the handheld's colours and leaves the others and the document alone.
void TstGuiPreview::handheldColoursBoxShowsItsOwnScene()
{
    start();
    const std::pair<QWidget *, SceneWindow> windows[] = {{m_frame->mainWindow(), SceneWindow::Main},
                                                         {m_frame->skinIniWindow(), SceneWindow::Editor},
                                                         {m_frame->photoWindow(), SceneWindow::Photo}};
    const QString title = m_frame->model().setting("Title");
    for (const auto &[window, scene] : windows) {
        auto *box = window->findChild<QCheckBox *>("CheckCouleursDS");
        QVERIFY(box);
        QCOMPARE(box->text(), QString("Couleurs DS"));
        QVERIFY(!box->isChecked());
        const QImage before = view(scene)->grab().toImage();
        box->click();
        for (const auto &[other, otherScene] : windows)
            QCOMPARE(m_frame->preview().scene(otherScene).handheldColours(), otherScene == scene);
        QVERIFY(view(scene)->grab().toImage() != before);
        box->click();
        QVERIFY(!m_frame->preview().scene(scene).handheldColours());
        // The second click must restore the view pixel for pixel.
        QCOMPARE(view(scene)->grab().toImage(), before);
    }
    // Toggling the boxes must leave the document's settings untouched.
    QCOMPARE(m_frame->model().setting("Title"), title);

    m_frame->state().LanguageFile = data() + "Language/English.ini";
    // The box's caption comes from the language file: English gives "DS colours" in every window.
    m_frame->ApplyLanguageFile();
    for (const auto &[window, scene] : windows)
        QCOMPARE(window->findChild<QCheckBox *>("CheckCouleursDS")->text(), QString("DS colours"));
}

QTEST_MAIN(TstGuiPreview)
#include "tst_gui_preview.moc"
