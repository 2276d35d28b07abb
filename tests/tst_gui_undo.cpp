#include "editors/EditHistory.h"
#include "gui/CanvasView.h"
#include "gui/SkinIniWindow.h"
#include "gui/SkinOpener.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"
#include "support/GuiFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QRadioButton>
#include <QShortcut>

using Mode = SkinModel::DualScreenMode;

namespace {

// Presses a window's shortcut as the keyboard would.
bool press(QWidget *window, const QKeySequence &keys)
{
    for (QShortcut *shortcut : window->findChildren<QShortcut *>()) {
        if (shortcut->key() == keys && shortcut->isEnabled()) {
            emit shortcut->activated();
            return true;
        }
    }
    return false;
}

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
    m_frame->skinOpener().load();
    QCOMPARE(m_frame->history().count(), 0);

    // Taking another skin's settings changes only the settings: a step that can be undone.
    SkinModel &model = m_frame->model();
    QStringList before;
    for (const QString &name : SkinModel::settingNames())
        before << model.setting(name);
    m_frame->skinOpener().importSettings(collection() + QStringLiteral("Lagon/skin.ini"));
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
    // Only the pages that edit show them.
    main->setCurrentPage(0);
    QVERIFY(undo->isHidden() && redo->isHidden());
    main->setCurrentPage(2);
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
    QCOMPARE(undo->toolTip(), QStringLiteral("Déplacer c_file"));

    // The step slider held over several values, too.
    auto *slider = find<QSlider>("Slider2a");
    emit slider->sliderPressed();
    for (int value : {12, 24, 36})
        slider->setValue(value);
    emit slider->sliderReleased();
    QCOMPARE(m_frame->history().count(), 3);
    QCOMPARE(undo->toolTip(), QStringLiteral("Pas de c_file"));

    undo->click();
    undo->click();
    QCOMPARE(model.placementOffset(file), imported);
    QCOMPARE(undo->toolTip(), QStringLiteral("Importer c_file.bmp"));
    QCOMPARE(redo->toolTip(), QStringLiteral("Déplacer c_file"));
    redo->click();
    QCOMPARE(model.placementOffset(file), dragged);
    // The advanced editor's pair follows the same history.
    auto *editorUndo = m_frame->skinIniWindow()->findChild<QPushButton *>(QStringLiteral("CmdAnnuler"));
    QVERIFY(editorUndo && editorUndo->isEnabled());
    QCOMPARE(editorUndo->toolTip(), QStringLiteral("Déplacer c_file"));
}

QTEST_MAIN(TstGuiUndo)
#include "tst_gui_undo.moc"
