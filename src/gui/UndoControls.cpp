/*
 * Creates the undo and redo buttons disabled and unfocusable. bind then connects Ctrl+Z,
 * Ctrl+Shift+Z, Ctrl+Y and the two buttons to the caller's undo and redo callbacks. It also keeps
 * each button's enabled state and tooltip in step with the history, refreshing on every index
 * change of its QUndoStack.
 */
#include "gui/UndoControls.h"

#include "editors/EditHistory.h"
#include "gui/Controls.h"

#include <QPushButton>
#include <QShortcut>

namespace undocontrols {

UndoButtons addButtons(QWidget *parent, const QRect &undo, const QRect &redo)
{
    const UndoButtons buttons{controls::button(parent, "CmdAnnuler", undo, QStringLiteral("Annuler")),
                              controls::button(parent, "CmdRetablir", redo, QStringLiteral("Rétablir"))};
    for (QPushButton *b : {buttons.undo, buttons.redo}) {
        // Disabled until bind first shows the history's state.
        b->setEnabled(false);
        // A click leaves the focus where the user was typing or moving.
        b->setFocusPolicy(Qt::NoFocus);
        // Raised so they draw above sibling widgets that overlap them.
        b->raise();
    }
    return buttons;
}

std::function<void()> bind(QWidget *window, const UndoButtons &buttons, const editors::EditHistory &history,
                           const std::function<void()> &undo, const std::function<void()> &redo,
                           const TipOf &tip)
{
    // The shortcuts are children of `window`, so they are owned by it and only fire while it is
    // the active window.
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), window), &QShortcut::activated, window, undo);
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, redo);

    QPushButton *undoButton = buttons.undo;
    QPushButton *redoButton = buttons.redo;
    QObject::connect(undoButton, &QPushButton::clicked, window, undo);
    QObject::connect(redoButton, &QPushButton::clicked, window, redo);
    const QUndoStack &stack = history.stack();
    // `history` is captured by reference, so it must stay alive as long as `show` can run,
    // including the copy returned to the caller.
    const auto show = [undoButton, redoButton, &history, tip] {
        undoButton->setEnabled(history.canUndo());
        undoButton->setToolTip(history.canUndo() ? tip(history.undoText(), history.undoPlace()) : QString());
        redoButton->setEnabled(history.canRedo());
        redoButton->setToolTip(history.canRedo() ? tip(history.redoText(), history.redoPlace()) : QString());
    };
    // Every push, undo, redo, clear or dropped step moves the index.
    QObject::connect(&stack, &QUndoStack::indexChanged, undoButton, show);
    // Run once now, since no index change has arrived yet to set the buttons.
    show();
    // Returned so the caller can refresh the tooltips when `tip` yields texts in another language.
    return show;
}

} // namespace undocontrols
