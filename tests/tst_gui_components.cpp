/*
 * GUI tests of the component pages. They cover importing pictures and sounds, the move pads and
 * sliders that place a picture on its canvas, the dual-screen modes, the menu-bar swap box, drops,
 * keyboard and mouse moves, and the overlay check boxes. Each test starts from a freshly made
 * program and writes its inputs into the fixture's folder. It drives controls found by object
 * name, with dialog answers queued on the scripted services before the click that opens the
 * dialog. Results are read back from the SkinModel's canvases, placement offsets, pad activity and
 * sounds, from the preview scenes, and from grabbed widget pictures.
 */
#include "gui/CanvasView.h"
#include "gui/ComponentPages.h"
#include "gui/MovePad.h"
#include "preview/PreviewScenes.h"
#include "preview/Scene.h"
#include "skin/SkinComponents.h"
#include "support/GuiFixture.h"
#include "support/Tones.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWheelEvent>

namespace {

const int kLogo = skin::componentIndex("logo.bmp");
const int kBar = skin::componentIndex("qbmenu.bmp");
const int kFile = skin::componentIndex("c_file.bmp");
const int kDesktop = skin::componentIndex("desktop.bmp");

// Red holds x and green holds y, both modulo 256, and blue is fixed at 99, so a crop at x, y is
// exactly pattern(...).copy(x, y, ...). For example, pixel (3, 5) is qRgb(3, 5, 99).
QImage pattern(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 99));
    }
    return image;
}

} // namespace

class TstGuiComponents : public QObject, public guitest::GuiFixture
{
    Q_OBJECT
private slots:
    void init()
    {
        makeProgram();
        start();
    }
    void cleanup() { closeApp(); }

    void importActivatesThePadAndTheViewShowsTheCanvas();
    void padZonesAndCentre();
    void modeCTurnsTheDesktopControlsOffAndComposesTheFileWindow();
    void barListSetsTheSwapBox();
    void soundsArePlayed();
    void dropsArrowKeysAndDrags();
    void listsPickOnlyOnActivation();
    void overlayBoxesMarkThePicturesOnly();

private:
    SkinModel &model() { return m_frame->model(); }
    // Writes into the fixture's folder, which later file dialogs then open in after an import from
    // it.
    QString writePicture(const QString &name, const QImage &image)
    {
        const QString path = m_dir->filePath(name);
        if (!image.save(path, "BMP"))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // A drag entering the widget, then the drop, as the desktop delivers them.
    static void dropOn(QWidget *target, QMimeData *mime)
    {
        // The enter event must be accepted for the widget to receive the drop that follows; the
        // assertion fails first if the view refuses the data.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, mime, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
    }
    // Clicks through QTest so the button's own mouse handling runs.
    void click(const char *name) { QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton); }
};

void TstGuiComponents::importActivatesThePadAndTheViewShowsTheCanvas()
{
    auto *pad = find<MovePad>("Image2");
    auto *slider = find<QSlider>("Slider1");
    // Before any import the pad's arrows are hidden and the slider is off, at 50 with a page step
    // of 5.
    QVERIFY(!find("CmdHautLogo")->isVisibleTo(pad));
    QVERIFY(!slider->isEnabled());
    QCOMPARE(slider->value(), 50);
    QCOMPARE(slider->pageStep(), 5);

    const QImage picture = pattern(QSize(300, 200));
    m_services->dialogAnswers << writePicture("p.bmp", picture);
    // The 300 by 200 picture is larger than the logo canvas, so the import keeps its top-left 256
    // by 192.
    click("cmdimportimage01");
    QCOMPARE(m_services->dialogs.size(), 1);
    QCOMPARE(m_services->dialogs[0].title, QStringLiteral("Palomir QBX1: Importer une image"));
    QCOMPARE(m_services->dialogs[0].filter, QStringLiteral("Importation d'image (*.jpg;*.jpeg;*.png;*.bmp;*.gif)|*.jpg;*.jpeg;*.png;*.bmp;*.gif"));
    QVERIFY(find("CmdHautLogo")->isVisibleTo(pad));
    QVERIFY(slider->isEnabled());
    QCOMPARE(model().canvas(kLogo).image(), picture.copy(0, 0, 256, 192));
    // The page's picture is a view of the canvas.
    QCOMPARE(find<CanvasView>("Imglogo")->grab().toImage().convertToFormat(QImage::Format_RGB32),
             model().canvas(kLogo).image());

    // A cancelled import leaves the pad inactive; the next dialog opens in the last folder.
    click("cmdimportimage01");
    // No answer is queued, so this dialog is cancelled and the pad goes back to inactive.
    QVERIFY(!find("CmdHautLogo")->isVisibleTo(pad));
    QVERIFY(!slider->isEnabled());
    // The second dialog opens in the folder the first file came from.
    QCOMPARE(m_services->dialogs[1].initialName, m_dir->path());
}

void TstGuiComponents::padZonesAndCentre()
{
    m_services->dialogAnswers << writePicture("p.bmp", pattern(QSize(256, 192)));
    click("CmdImportImageClient");
    const int client = skin::componentIndex("client.bmp");
    // The slider value sets the step of the next pad clicks.
    find<QSlider>("Slider3a")->setValue(20);
    QTest::mouseClick(find("CmdHautClient"), Qt::LeftButton);
    QTest::mouseClick(find("CmdDroiteClient"), Qt::LeftButton);
    // One up click and one right click at step 20 together give (-20, 20).
    QCOMPARE(model().placementOffset(client), QPoint(-20, 20));

    // A pick makes the pad inactive: its arrows do nothing, its centre brings the source back.
    auto *list = find<QComboBox>("CbClient");
    QVERIFY(list->count() > 0);
    list->setCurrentIndex(0);
    // Emitted by hand, since activated is not sent for a change made from code.
    emit list->activated(0);
    QVERIFY(!model().moveZonesActive(client));
    const QImage picked = model().canvas(client).image();
    auto *pad = find<MovePad>("Image5");
    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(32, 5)); // where the up arrow is
    // With the pad inactive, the arrow click leaves the picked canvas as it was.
    QCOMPARE(model().canvas(client).image(), picked);
    QTest::mouseClick(pad, Qt::LeftButton, {}, QPoint(32, 32));
    // The centre clears the offset and brings back the imported source, not the picked picture.
    QCOMPARE(model().placementOffset(client), QPoint());
    QCOMPARE(model().canvas(client).image(), pattern(QSize(256, 192)));
}

void TstGuiComponents::modeCTurnsTheDesktopControlsOffAndComposesTheFileWindow()
{
    const preview::Scene &editor = m_frame->preview().scene(preview::SceneWindow::Editor);
    // The file window's element in the editor scene, found by name; its picture is compared before
    // and after the import.
    const int element = editor.indexOf(QStringLiteral("imgC_FileA"));
    QVERIFY(element >= 0);
    const QImage before = editor.element(element).picture;

    // 447 rows tall, so the desktop can take the last 192 rows: 447 - 192 = 255 is the first row
    // copied.
    m_services->dialogAnswers << writePicture("tall.bmp", pattern(QSize(256, 447)));
    click("CmdImportImageFile");
    QVERIFY(editor.element(element).picture != before); // composed at once

    find<QRadioButton>("OptDual01")->click();
    QCOMPARE(model().dualScreenMode(), SkinModel::DualScreenMode::C);
    // In Mode C every desktop control is disabled, because the desktop picture then comes from the
    // file window's.
    for (const char *name : {"CmdImportImageDesktop", "CmdImportScaledDesktop", "CbEcranDesktop", "Image4", "Slider2b"})
        QVERIFY2(!find(name)->isEnabled(), name);
    QCOMPARE(model().canvas(kDesktop).image(), pattern(QSize(256, 447)).copy(0, 255, 256, 192));
    // The file window's pad stays usable.
    QVERIFY(find("Image3")->isEnabled());

    find<QRadioButton>("OptDualOff")->click();
    // Leaving Mode C turns the desktop controls back on.
    for (const char *name : {"CmdImportImageDesktop", "CbEcranDesktop", "Image4"})
        QVERIFY2(find(name)->isEnabled(), name);
}

void TstGuiComponents::barListSetsTheSwapBox()
{
    // A bar with its companion: the box becomes usable; ticking it crosses the bars and the
    // colour editor's scene gets the new bar at once.
    const QImage bar = pattern(QSize(256, 24));
    // The companion is the mirror image, so the crossing shows a picture that differs from the
    // bar.
    const QImage variant = bar.mirrored(true, false);
    m_services->dialogAnswers << writePicture("bar.bmp", bar);
    // Written next to bar.bmp but not given to the dialog: the import finds it beside the imported
    // bar.
    writePicture("barb.bmp", variant);
    click("CmdImportImageMenu");
    auto *swap = find<QCheckBox>("CheckAFFsucmenub");
    QVERIFY(swap->isEnabled());
    QTest::mouseClick(swap, Qt::LeftButton);
    QVERIFY(model().menuBarSwap().ticked);
    QCOMPARE(model().canvas(kBar).image(), variant);
    const preview::Scene &editor = m_frame->preview().scene(preview::SceneWindow::Editor);
    // The editor scene already holds the crossed bar, with no further refresh.
    QCOMPARE(editor.element(editor.indexOf(QStringLiteral("imgQBMenuA"))).picture, variant);

    // A collection skin with its variant keeps the box ticked and crosses its bars at once;
    // one without qbmenub.bmp greys out and unticks it.
    auto *list = find<QComboBox>("CbBarreMenu");
    const int aurore = list->findText(QStringLiteral("Aurore"));
    const int lagon = list->findText(QStringLiteral("Lagon"));
    QVERIFY(aurore >= 0 && lagon >= 0);
    emit list->activated(aurore);
    QVERIFY(swap->isEnabled() && swap->isChecked());
    // With the box ticked, the bar canvas shows Aurore's qbmenub.bmp source.
    QCOMPARE(model().canvas(kBar).image(), model().sourcePicture(skin::componentIndex("qbmenub.bmp")));
    emit list->activated(lagon);
    // Lagon has no qbmenub.bmp, so the box is disabled and unticked.
    QVERIFY(!swap->isEnabled());
    QVERIFY(!swap->isChecked());
}

void TstGuiComponents::soundsArePlayed()
{
    auto *list = find<QComboBox>("CbAudioShutdown");
    const int lagon = list->findText(QStringLiteral("Lagon"));
    QVERIFY(lagon >= 0);
    emit list->activated(lagon);
    // Lagon has no shutdown.mp3: the default one, played at once.
    QCOMPARE(model().shutdownSound(), data() + QStringLiteral("Defaut/shutdown.mp3"));
    QCOMPARE(m_services->playedSounds.last(), model().shutdownSound());

    // Any audio file is taken (a save converts it); a file without sound is refused, said.
    const QString tune = m_dir->filePath(QStringLiteral("Tune.WAV"));
    // A file with an upper-case .WAV extension is accepted too.
    QVERIFY(tones::write(tune, tones::kWav, 0.2));
    m_services->dialogAnswers << tune;
    click("CmdImportAudioStartup");
    QCOMPARE(m_services->dialogs.last().title, QStringLiteral("Palomir QBX1: Importer un fichier audio"));
    // The audio filter lists formats beyond mp3, flac among them.
    QVERIFY(m_services->dialogs.last().filter.contains(QStringLiteral("*.flac")));
    QCOMPARE(model().startupSound(), tune);
    QCOMPARE(m_services->playedSounds.last(), tune);
    const QString words = m_dir->filePath(QStringLiteral("words.mp3"));
    // Repeated text with an .mp3 name, so the refusal has to come from the content.
    QVERIFY(testdata::writeBytes(words, QByteArray("no sound ").repeated(40)));
    m_services->dialogAnswers << words;
    click("CmdImportAudioStartup");
    QVERIFY(m_services->messages.last().text.startsWith(QStringLiteral("Ce fichier n'est pas un son")));
    // The refused file leaves the previous startup sound in place.
    QCOMPARE(model().startupSound(), tune);

    // The test button plays the shutdown sound, and the stop button records one stop on the
    // services.
    click("CmdTestA02");
    QCOMPARE(m_services->playedSounds.last(), model().shutdownSound());
    click("CmdPlayerStop");
    QCOMPARE(m_services->stops, 1);
}

void TstGuiComponents::dropsArrowKeysAndDrags()
{
    auto *view = find<CanvasView>("ImgDesktop");
    const QString path = writePicture("drop.bmp", pattern(QSize(256, 192)));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(path)});
    // A drop on the desktop view imports the file as the import button would, and activates the
    // pad.
    dropOn(view, &mime);
    QCOMPARE(model().sourcePicture(kDesktop), pattern(QSize(256, 192)));
    QVERIFY(model().moveZonesActive(kDesktop));

    // Down gives (0, 50); Shift+Left then takes 1 from x, giving (-1, 50).
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(model().placementOffset(kDesktop), QPoint(0, 50));
    QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(model().placementOffset(kDesktop), QPoint(-1, 50));
    // A drag from (100, 100) to (110, 95) adds the mouse delta (10, -5), so (-1, 50) becomes (9,
    // 45).
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(110, 95));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(110, 95));
    QCOMPARE(model().placementOffset(kDesktop), QPoint(9, 45));

    // In Mode B the file window's drags carry the desktop along.
    QMimeData tall;
    tall.setUrls({QUrl::fromLocalFile(writePicture("tall.bmp", pattern(QSize(256, 400))))});
    dropOn(find<CanvasView>("ImgCFile"), &tall);
    // Mode B is chosen after the drop, so from here the file window's moves carry the desktop with
    // them.
    find<QRadioButton>("OptDual02")->click();
    QTest::keyClick(find<CanvasView>("ImgCFile"), Qt::Key_Up, Qt::ShiftModifier);
    // Shift+Up moves the file window by one row, and the desktop canvas follows on the same tall
    // picture.
    QCOMPARE(model().placementOffset(kFile), QPoint(0, -1));
    QCOMPARE(model().canvas(kDesktop).image(), pattern(QSize(256, 400)).copy(0, 171, 256, 192));
}

// A pick loads a skin's file: moving through a closed list with the keyboard or the wheel
// opens it instead of picking the next entry; only activating an entry picks.
void TstGuiComponents::listsPickOnlyOnActivation()
{
    auto *list = find<QComboBox>("CbEcranLancement01");
    QVERIFY(list->count() > 1);
    const QImage before = model().canvas(kLogo).image();
    const int shown = list->currentIndex();
    list->setFocus();
    // Keys that would change a closed list's entry; each one must open the popup instead.
    for (const int key : {int(Qt::Key_Down), int(Qt::Key_Up), int(Qt::Key_End), int(Qt::Key_PageDown), int(Qt::Key_L)}) {
        QTest::keyClick(list, Qt::Key(key));
        QVERIFY2(list->view()->isVisible(), qPrintable(QString::number(key)));
        // Closing the popup without activating an entry keeps the entry that was shown.
        list->hidePopup();
        QCOMPARE(list->currentIndex(), shown);
    }
    // One downward wheel notch (-120) on the closed list, which a plain combo box would answer by
    // stepping its entry.
    QWheelEvent wheel(QPointF(10, 10), list->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list, &wheel);
    QCOMPARE(list->currentIndex(), shown);
    // No entry was activated, so the logo canvas is untouched.
    QCOMPARE(model().canvas(kLogo).image(), before);
}

void TstGuiComponents::overlayBoxesMarkThePicturesOnly()
{
    // Grabs the view as it is shown, overlays included, in the RGB32 format the qRgb comparisons
    // expect.
    const auto pixel = [this](const char *view, QPoint at) {
        return find<CanvasView>(view)->grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(at);
    };
    const QImage canvasBefore = m_frame->model().canvas(skin::componentIndex("c_file.bmp")).image();
    // Ticked at start: the band the handheld hides is not drawn.
    QVERIFY(find<QCheckBox>("CheckCFile01")->isChecked());
    // (100, 180) lies in the hidden band; while the box is ticked it keeps the picture's colour.
    QVERIFY(pixel("ImgCFile", QPoint(100, 180)) != qRgb(0x80, 0x80, 0x80));
    // Unticking draws the band in mid grey.
    find<QCheckBox>("CheckCFile01")->click();
    QCOMPARE(pixel("ImgCFile", QPoint(100, 180)), qRgb(0x80, 0x80, 0x80));
    // The red outline of the main information window, over client.bmp's picture.
    QVERIFY(pixel("imgclient", QPoint(199, 40)) != qRgb(0xFF, 0, 0));
    find<QCheckBox>("CheckInf01")->click();
    // Ticking draws the outline in pure red at that point.
    QCOMPARE(pixel("imgclient", QPoint(199, 40)), qRgb(0xFF, 0, 0));
    // Marks only: the document is unchanged.
    QCOMPARE(m_frame->model().canvas(skin::componentIndex("c_file.bmp")).image(), canvasBefore);
}

QTEST_MAIN(TstGuiComponents)
#include "tst_gui_components.moc"
