#include "gui/UndoControls.h"

#include "editors/EditHistory.h"
#include "gui/Controls.h"

#include <QPushButton>
#include <QShortcut>

namespace undocontrols {

void addButtons(QWidget *parent, const QRect &undo, const QRect &redo)
{
    for (QPushButton *b : {controls::button(parent, "CmdAnnuler", undo, QStringLiteral("Annuler")),
                           controls::button(parent, "CmdRetablir", redo, QStringLiteral("Rétablir"))}) {
        b->setEnabled(false);
        // A click leaves the focus where the user was typing or moving.
        b->setFocusPolicy(Qt::NoFocus);
        b->raise();
    }
}

void bind(QWidget *window, editors::EditHistory &history, const std::function<void()> &undo,
          const std::function<void()> &redo)
{
    QObject::connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), window), &QShortcut::activated, window, undo);
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        QObject::connect(new QShortcut(keys, window), &QShortcut::activated, window, redo);

    auto *undoButton = window->findChild<QPushButton *>(QStringLiteral("CmdAnnuler"));
    auto *redoButton = window->findChild<QPushButton *>(QStringLiteral("CmdRetablir"));
    if (!undoButton || !redoButton)
        return;
    QObject::connect(undoButton, &QPushButton::clicked, window, undo);
    QObject::connect(redoButton, &QPushButton::clicked, window, redo);
    QUndoStack &stack = history.stack();
    const auto show = [undoButton, redoButton, &history] {
        undoButton->setEnabled(history.canUndo());
        undoButton->setToolTip(history.undoText());
        redoButton->setEnabled(history.canRedo());
        redoButton->setToolTip(history.redoText());
    };
    // Every push, undo, redo, clear or dropped step moves the index.
    QObject::connect(&stack, &QUndoStack::indexChanged, undoButton, show);
    show();
}

} // namespace undocontrols
