#include "editors/EditHistory.h"
#include "gui/SkinIniWindow.h"
#include "gui/SkinOpener.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"
#include "support/GuiFixture.h"

#include <QLineEdit>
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

QTEST_MAIN(TstGuiUndo)
#include "tst_gui_undo.moc"
