#pragma once

#include <QRect>

#include <functional>

class QPushButton;
class QWidget;

namespace editors {
class EditHistory;
}

// The keys and the two small buttons that undo and redo the document's edits in a window.
namespace undocontrols {

struct UndoButtons {
    QPushButton *undo = nullptr;
    QPushButton *redo = nullptr;
};

// "Annuler" and "Rétablir", named CmdAnnuler and CmdRetablir, at `undo` and `redo`.
UndoButtons addButtons(QWidget *parent, const QRect &undo, const QRect &redo);

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in `window`, and its two buttons, run `undo` and `redo`.
// A button is enabled while there is a step to take, the step's name as its tooltip.
void bind(QWidget *window, const UndoButtons &buttons, const editors::EditHistory &history,
          const std::function<void()> &undo, const std::function<void()> &redo);

} // namespace undocontrols
