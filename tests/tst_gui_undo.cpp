#include "editors/EditHistory.h"
#include "gui/SkinIniWindow.h"
#include "gui/SkinOpener.h"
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

void TstGuiUndo::openingASkinClearsTheHistory()
{
    start();
    control<QRadioButton>("OptDual02")->click();
    QVERIFY(m_frame->history().canUndo());
    m_frame->skinOpener().load();
    QCOMPARE(m_frame->history().count(), 0);
}

QTEST_MAIN(TstGuiUndo)
#include "tst_gui_undo.moc"
