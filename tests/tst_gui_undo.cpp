#include "editors/EditHistory.h"
#include "gui/CanvasView.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"
#include "gui/SkinIniWindow.h"
#include "gui/TabControl.h"
#include "editors/EditSession.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"
#include "support/GuiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QRadioButton>
#include <QShortcut>

using Mode = SkinModel::DualScreenMode;

namespace {

using guitest::press;

const QKeySequence kUndo(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence kRedoY(Qt::CTRL | Qt::Key_Y);

} // namespace

class TstGuiUndo : public QObject, guitest::GuiFixture
{
    Q_OBJECT

private slots:
    void init() { makeProgram(); }
    void cleanup() { closeApp(); }
    void shortcutsUndoAndRedoTheControllersEdits();
    void typingInABoxIsOneStepUntilFocusLeaves();
    void typingAColourTheScenesRedrawIsOneStep();
    void openingASkinClearsTheHistory();
    void buttonsNameTheNextStepAndADragIsOneStep();
    void aSessionUndoneStepByStepShowsEachStateInThePreview();
    void theSwapBoxThroughUndoAndReload();
    void boxesAndListsFollowAnUndo();
    void aCancelledImportDialogKeepsRedo();
    void anUndoShowsWhereItActs();
};

void TstGuiUndo::shortcutsUndoAndRedoTheControllersEdits()
{
    start();
    SkinModel &model = m_frame->model();
    const Mode opened = model.dualScreenMode();
    control<QRadioButton>("OptDual01")->click();
    QCOMPARE(model.dualScreenMode(), Mode::C);
    QCOMPARE(m_frame->history().count(), 1);

    QWidget *main = m_frame->mainWindow();
    QVERIFY(press(main, kUndo));
    QCOMPARE(model.dualScreenMode(), opened);
    QVERIFY(control<QRadioButton>("OptDualOff")->isChecked() == (opened == Mode::A));
    QVERIFY(press(main, kRedo));
    QCOMPARE(model.dualScreenMode(), Mode::C);
    QVERIFY(control<QRadioButton>("OptDual01")->isChecked());
    // The other windows that edit take the same keys.
    QVERIFY(press(m_frame->skinIniWindow(), kUndo));
    QCOMPARE(model.dualScreenMode(), opened);
    QVERIFY(press(m_frame->skinIniWindow(), kRedoY));
    QCOMPARE(model.dualScreenMode(), Mode::C);
    // Undo restores without recording: the history still holds the one step.
    QCOMPARE(m_frame->history().count(), 1);
}

void TstGuiUndo::typingInABoxIsOneStepUntilFocusLeaves()
{
    start();
    SkinModel &model = m_frame->model();
    const QString key = QString::fromLatin1(skin::kIcoSelectKey.data(), qsizetype(skin::kIcoSelectKey.size()));
    auto *box = m_frame->skinIniWindow()->findChild<QLineEdit *>(key);
    if (!box)
        QSKIP("no box named after the key");
    const QString original = model.setting(key);
    box->setText(QStringLiteral("1"));
    box->setText(QStringLiteral("12"));
    QCOMPARE(m_frame->history().count(), 1);
    emit box->editingFinished();
    box->setText(QStringLiteral("123"));
    QCOMPARE(m_frame->history().count(), 2);
    QVERIFY(press(m_frame->skinIniWindow(), kUndo));
    QCOMPARE(model.setting(key), QStringLiteral("12"));
    QVERIFY(press(m_frame->skinIniWindow(), kUndo));
    QCOMPARE(model.setting(key), original);
    QCOMPARE(box->text(), original);
    QCOMPARE(m_frame->history().count(), 2);
}

// ClientBG also repaints the menu background's canvas as each keystroke lands.
void TstGuiUndo::typingAColourTheScenesRedrawIsOneStep()
{
    start();
    SkinModel &model = m_frame->model();
    const int submenu = skin::componentIndex("submenu.bmp");
    auto *box = m_frame->skinIniWindow()->findChild<QLineEdit *>(QStringLiteral("ClientBG"));
    QVERIFY(box);
    const QString original = model.setting(QStringLiteral("ClientBG"));
    const QImage canvas = model.canvas(submenu).image();
    box->setText(QStringLiteral("12"));
    box->setText(QStringLiteral("1234"));
    box->setText(QStringLiteral("123456"));
    QCOMPARE(m_frame->history().count(), 1);
    const QImage typed = model.canvas(submenu).image();
    QVERIFY(press(m_frame->skinIniWindow(), kUndo));
    QCOMPARE(model.setting(QStringLiteral("ClientBG")), original);
    QVERIFY(model.canvas(submenu).image() == canvas);
    QVERIFY(press(m_frame->skinIniWindow(), kRedo));
    QCOMPARE(model.setting(QStringLiteral("ClientBG")), QStringLiteral("123456"));
    QVERIFY(model.canvas(submenu).image() == typed);
}

void TstGuiUndo::openingASkinClearsTheHistory()
{
    start();
    control<QRadioButton>("OptDual02")->click();
    QVERIFY(m_frame->history().canUndo());
    m_frame->session().load();
    QCOMPARE(m_frame->history().count(), 0);

    // Taking another skin's settings changes only the settings: a step that can be undone.
    SkinModel &model = m_frame->model();
    QStringList before;
    for (const QString &name : SkinModel::settingNames())
        before << model.setting(name);
    m_frame->session().importSettings(collection() + QStringLiteral("Lagon/skin.ini"));
    QCOMPARE(m_frame->history().count(), 1);
    QVERIFY(press(m_frame->mainWindow(), kUndo));
    QStringList after;
    for (const QString &name : SkinModel::settingNames())
        after << model.setting(name);
    QCOMPARE(after, before);
}

void TstGuiUndo::buttonsNameTheNextStepAndADragIsOneStep()
{
    start();
    SkinModel &model = m_frame->model();
    MainWindow *main = m_frame->mainWindow();
    auto *undo = find<QPushButton>("CmdAnnuler");
    auto *redo = find<QPushButton>("CmdRetablir");
    // Ctrl+Z acts on every page, so every page shows them.
    for (int page : {0, 5, 2}) {
        main->setCurrentPage(page);
        QVERIFY(!undo->isHidden() && !redo->isHidden());
    }
    QVERIFY(!undo->isHidden() && !redo->isHidden());
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());

    const int file = skin::componentIndex("c_file.bmp");
    QImage picture(300, 250, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    const QString path = m_dir->filePath(QStringLiteral("photo.bmp"));
    QVERIFY(picture.save(path, "BMP"));
    auto *view = find<CanvasView>("ImgCFile");
    emit view->fileDropped(path);
    const QPoint imported = model.placementOffset(file);

    // A drag of several moves is one step, named in the interface language.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    for (const QPoint at : {QPoint(95, 98), QPoint(90, 96), QPoint(84, 95)})
        QTest::mouseMove(view, at);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(84, 95));
    const QPoint dragged = model.placementOffset(file);
    QVERIFY(dragged != imported);
    QCOMPARE(m_frame->history().count(), 2);
    QVERIFY(undo->isEnabled() && !redo->isEnabled());
    QCOMPARE(undo->toolTip(), QStringLiteral("Déplacer c_file (dans « Etape 02 »)"));

    // The step slider held over several values, too.
    auto *slider = find<QSlider>("Slider2a");
    emit slider->sliderPressed();
    for (int value : {12, 24, 36})
        slider->setValue(value);
    emit slider->sliderReleased();
    QCOMPARE(m_frame->history().count(), 3);
    QCOMPARE(undo->toolTip(), QStringLiteral("Pas de c_file (dans « Etape 02 »)"));

    undo->click();
    undo->click();
    QCOMPARE(model.placementOffset(file), imported);
    QCOMPARE(undo->toolTip(), QStringLiteral("Importer c_file.bmp (dans « Etape 02 »)"));
    QCOMPARE(redo->toolTip(), QStringLiteral("Déplacer c_file (dans « Etape 02 »)"));
    redo->click();
    QCOMPARE(model.placementOffset(file), dragged);
    // The advanced editor's pair follows the same history.
    auto *editorUndo = m_frame->skinIniWindow()->findChild<QPushButton *>(QStringLiteral("CmdAnnuler"));
    QVERIFY(editorUndo && editorUndo->isEnabled());
    QCOMPARE(editorUndo->toolTip(), QStringLiteral("Déplacer c_file (dans « Etape 02 »)"));
}

// The new user's session: a wrong picture imported and moved, Mode C, the cursor recoloured,
// the wrong commands picked; then undone to the opened skin and redone to the end, each state
// showing in the three scenes as it did when it was made.
void TstGuiUndo::aSessionUndoneStepByStepShowsEachStateInThePreview()
{
    start();
    SkinModel &model = m_frame->model();
    // Looked at as the user does: on the preview page, whose entry refreshes the pictures.
    const auto shown = [this] {
        m_frame->mainWindow()->setCurrentPage(1);
        m_frame->mainWindow()->setCurrentPage(4);
        QList<QImage> images;
        for (int w = 0; w < preview::kSceneWindowCount; ++w)
            images << preview::renderScene(m_frame->preview().scene(preview::SceneWindow(w)));
        return images;
    };
    const auto settings = [&model] {
        QStringList values;
        for (const QString &name : SkinModel::settingNames())
            values << model.setting(name);
        return values;
    };
    QList<QList<QImage>> scenes{shown()};
    QList<QStringList> values{settings()};
    const auto done = [&] {
        scenes << shown();
        values << settings();
        QCOMPARE(m_frame->history().count(), scenes.size() - 1);
    };

    QImage picture(300, 250, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    }
    const QString path = m_dir->filePath(QStringLiteral("wrong.bmp"));
    QVERIFY(picture.save(path, "BMP"));
    auto *view = find<CanvasView>("ImgCFile");
    emit view->fileDropped(path);
    done();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(view, QPoint(90, 96));
    QTest::mouseMove(view, QPoint(80, 90));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(80, 90));
    done();
    control<QRadioButton>("OptDual01")->click();
    done();
    auto *cursor = m_frame->skinIniWindow()->findChild<QLineEdit *>(QStringLiteral("MWC_MenuSelectBG"));
    QVERIFY(cursor);
    cursor->setText(QStringLiteral("FF"));
    cursor->setText(QStringLiteral("FF00"));
    cursor->setText(QStringLiteral("FF0000"));
    emit cursor->editingFinished();
    done();
    QWidget *commandsWindow = m_frame->window("LanceurCommandesIcones");
    auto *commands = commandsWindow->findChild<QComboBox *>(QStringLiteral("CbCommandes"));
    QVERIFY(commands && commands->count() > 0);
    commands->setCurrentIndex(commands->count() - 1);
    emit commands->activated(commands->count() - 1);
    done();
    // (Mode C changes the desktop, which the file window hides in the scenes.)
    QVERIFY(scenes.back() != scenes.front());

    for (qsizetype i = scenes.size() - 1; i > 0; --i) {
        QVERIFY(press(m_frame->mainWindow(), kUndo));
        QVERIFY2(shown() == scenes[i - 1], qPrintable(QStringLiteral("undone to %1").arg(i - 1)));
        QCOMPARE(settings(), values[i - 1]);
    }
    QVERIFY(!m_frame->history().canUndo());
    for (qsizetype i = 1; i < scenes.size(); ++i) {
        QVERIFY(press(m_frame->mainWindow(), kRedo));
        QVERIFY2(shown() == scenes[i], qPrintable(QStringLiteral("redone to %1").arg(i)));
    }
}

// The box is wired once: a click is the step, and the box shows the document whatever
// changes it (an undo, a reload).
void TstGuiUndo::theSwapBoxThroughUndoAndReload()
{
    start();
    SkinModel &model = m_frame->model();
    const int bar = skin::componentIndex("qbmenu.bmp");
    const int variant = skin::componentIndex("qbmenub.bmp");
    m_frame->session().open(collection() + QStringLiteral("Aurore/"), collection() + QStringLiteral("Aurore/skin.ini"));
    const QImage ownBar = model.canvas(bar).image();
    const QImage ownVariant = model.canvas(variant).image();
    QVERIFY(ownBar != ownVariant);
    m_frame->mainWindow()->setCurrentPage(2);
    auto *swap = find<QCheckBox>("CheckAFFsucmenub");
    QVERIFY(swap->isEnabled() && !swap->isChecked());

    swap->click();
    QVERIFY(swap->isChecked());
    QCOMPARE(model.canvas(bar).image(), ownVariant);
    find<QPushButton>("CmdAnnuler")->click();
    QVERIFY(!swap->isChecked());
    QVERIFY(!model.menuBarSwap().ticked);
    QCOMPARE(model.canvas(bar).image(), ownBar);
    QCOMPARE(model.canvas(variant).image(), ownVariant);

    // "Recharger la skin" shows the files as they are: nothing swapped, the box unticked.
    find<QPushButton>("CmdRetablir")->click();
    QVERIFY(swap->isChecked());
    find<QPushButton>("CmdReloadSkin")->click();
    QVERIFY(!swap->isChecked());
    QCOMPARE(model.canvas(bar).image(), ownBar);
    QCOMPARE(model.canvas(variant).image(), ownVariant);
    find<QPushButton>("CmdReloadSkin")->click();
    QCOMPARE(model.canvas(bar).image(), ownBar);
}

// What shows the document shows it again after an undo: the date filled by "+", the
// rectangle boxes, and a collection list whose pick was undone (back to its prompt).
void TstGuiUndo::boxesAndListsFollowAnUndo()
{
    start();
    SkinModel &model = m_frame->model();
    MainWindow *main = m_frame->mainWindow();
    auto *lastUpdate = find<QLineEdit>("LastUpdate");
    lastUpdate->setText(QStringLiteral("1999/1/1"));
    emit lastUpdate->editingFinished();
    const QString date = lastUpdate->text();
    find<QPushButton>("cmdLU")->click();
    QVERIFY(lastUpdate->text() != date);
    QCOMPARE(m_frame->history().count(), 2);
    QVERIFY(press(main, kUndo));
    QCOMPARE(lastUpdate->text(), date);
    QCOMPARE(model.setting(QStringLiteral("LastUpdate")), date);

    SkinIniWindow *editor = m_frame->skinIniWindow();
    auto *selector = editor->findChild<QComboBox *>(QStringLiteral("OverrideSelect"));
    auto *x = editor->findChild<QLineEdit *>(QStringLiteral("OverrideX"));
    selector->setCurrentIndex(0);
    emit selector->activated(0);
    const QString stored = x->text();
    x->setText(QStringLiteral("77"));
    editor->findChild<QPushButton *>(QStringLiteral("OverrideChange"))->click();
    QCOMPARE(model.windowRect(0).x, QStringLiteral("77"));
    QVERIFY(press(editor, kUndo));
    QCOMPARE(model.windowRect(0).x, stored);
    QCOMPARE(x->text(), stored);
    QVERIFY(press(editor, kRedo));
    QCOMPARE(x->text(), QStringLiteral("77"));

    auto *desktops = find<QComboBox>("CbEcranDesktop");
    const int lagon = desktops->findText(QStringLiteral("Lagon"));
    QVERIFY(lagon >= 0);
    desktops->setCurrentIndex(lagon);
    emit desktops->activated(lagon);
    QCOMPARE(m_frame->history().undoText(), QStringLiteral("Choisir Lagon pour desktop.bmp"));
    QVERIFY(press(main, kUndo));
    QCOMPARE(desktops->currentIndex(), -1);
}

// A cancelled dialog is no edit: nothing recorded, and what could be redone still can.
void TstGuiUndo::aCancelledImportDialogKeepsRedo()
{
    start();
    control<QRadioButton>("OptDual02")->click();
    QVERIFY(press(m_frame->mainWindow(), kUndo));
    QVERIFY(m_frame->history().canRedo());
    find<QPushButton>("cmdimportimage01")->click(); // no answer: the dialog is cancelled
    QCOMPARE(m_services->dialogs.size(), 1);
    QCOMPARE(m_frame->history().count(), 1);
    QVERIFY(m_frame->history().canRedo());
    QVERIFY(!find<QSlider>("Slider1")->isEnabled()); // the pad went inactive all the same
    QVERIFY(press(m_frame->mainWindow(), kRedo));
    QCOMPARE(m_frame->model().dualScreenMode(), Mode::B);
}

// A step made on another page or in another window says so in the buttons' tooltips, in the
// interface language, and its undo or redo brings that page into view.
void TstGuiUndo::anUndoShowsWhereItActs()
{
    start();
    MainWindow *main = m_frame->mainWindow();
    auto *undo = find<QPushButton>("CmdAnnuler");
    main->setCurrentPage(2);
    control<QRadioButton>("OptDual01")->click();
    main->setCurrentPage(0);
    QCOMPARE(undo->toolTip(), QStringLiteral("Mode double écran C (dans « Etape 02 »)"));
    QVERIFY(press(main, kUndo));
    QCOMPARE(main->currentPage(), 2);
    main->setCurrentPage(5);
    QVERIFY(press(main, kRedoY));
    QCOMPARE(main->currentPage(), 2);

    // An edit in the advanced editor, undone from the main window, brings the editor back.
    SkinIniWindow *editor = m_frame->skinIniWindow();
    m_frame->switchWindow(editor, main);
    editor->tabs()->setCurrentIndex(1);
    auto *box = editor->findChild<QLineEdit *>(QStringLiteral("FrameBright"));
    QVERIFY(box);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("1"));
    m_frame->session().endTyping();
    m_frame->switchWindow(main, editor);
    m_frame->state().LanguageFile = data() + QStringLiteral("Language/English.ini");
    m_frame->ApplyLanguageFile();
    QVERIFY2(undo->toolTip().endsWith(QStringLiteral(" (in “Edit the skin.ini file, Page 2”)")), qPrintable(undo->toolTip()));
    QVERIFY(press(main, kUndo));
    QVERIFY(editor->isVisible() && !main->isVisible());
    QCOMPARE(editor->tabs()->currentIndex(), 1);
}

QTEST_MAIN(TstGuiUndo)
#include "tst_gui_undo.moc"
