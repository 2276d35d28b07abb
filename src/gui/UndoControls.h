#pragma once

#include <QRect>
#include <QString>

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

// A button's tooltip from the step's name and the place it was made in.
using TipOf = std::function<QString(const QString &step, const QString &place)>;

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in `window`, and its two buttons, run `undo` and `redo`.
// A button is enabled while there is a step to take, `tip` of the step as its tooltip.
// Returns what shows the buttons' state again (the texts changed language).
std::function<void()> bind(QWidget *window, const UndoButtons &buttons, const editors::EditHistory &history,
                           const std::function<void()> &undo, const std::function<void()> &redo,
                           const TipOf &tip);

} // namespace undocontrols
