#pragma once

#include "preview/DisplayOptions.h"

#include <QObject>
#include <QPoint>

class QCheckBox;
class QWidget;

// The display options' controls, the same in the main window's "Etape 04" frame and on the
// photo workshop's first page: a box per option of that window, the menu position buttons
// and the progress buttons. Each window's controls are bound to the one DisplayOptions.
namespace displayoptions {

// The window's boxes, in the table's order, in `columns` columns of `columnWidth` from
// `origin`, one row every 18 pixels. Returns the height used.
int buildOptionBoxes(QWidget *parent, preview::OptionSide side, QPoint origin, int columns, int columnWidth);
// "Position du menu déroulant" (STitre12) with Gauche, Droite, Defaut; "Barre de
// progression" (STitre13) with its five buttons. Each group is `width` wide, 47 high.
void buildMenuPositionGroup(QWidget *parent, QPoint origin, int width);
void buildProgressGroup(QWidget *parent, QPoint origin, int width);

} // namespace displayoptions

// One window's display-option controls bound to the options: a click applies the option
// (and its links); every change of the options, from either window or a photo mode, shows
// in the boxes. The controls are found by name below `root`.
class DisplayOptionsBinding : public QObject
{
    Q_OBJECT
public:
    DisplayOptionsBinding(QWidget *root, preview::OptionSide side, preview::DisplayOptions &options,
                          QObject *parent = nullptr);

private:
    void showBox(preview::DisplayOption option);

    preview::OptionSide m_side;
    preview::DisplayOptions &m_options;
    std::array<QCheckBox *, preview::kDisplayOptionCount> m_boxes{};
};
