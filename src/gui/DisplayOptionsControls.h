#pragma once

#include "preview/DisplayOptions.h"

#include <QObject>
#include <QPoint>

#include <array>

class QCheckBox;
class QPushButton;
class QWidget;

// One window's display-option controls.
struct DisplayOptionsView {
    // By option; null for an option the window has no box for.
    std::array<QCheckBox *, preview::kDisplayOptionCount> boxes{};
    // "Gauche", "Droite", "Defaut".
    QPushButton *menuLeft = nullptr;
    QPushButton *menuRight = nullptr;
    QPushButton *menuDefault = nullptr;
    // In the order of preview::kProgressButtons.
    std::array<QPushButton *, preview::kProgressButtons.size()> progress{};
};

// The display options' controls, the same in the main window's "Etape 04" frame and on the
// photo workshop's first page: a box per option of that window, the menu position buttons
// and the progress buttons. Each window's controls are bound to the one DisplayOptions.
namespace displayoptions {

// The window's boxes, in the table's order, in `columns` columns of `columnWidth` from
// `origin`, one row every 18 pixels, into `view`. Returns the height used.
int buildOptionBoxes(QWidget *parent, preview::OptionSide side, QPoint origin, int columns, int columnWidth,
                     DisplayOptionsView &view);
// "Position du menu déroulant" (STitre12) with Gauche, Droite, Defaut; "Barre de
// progression" (STitre13) with its five buttons. Each group is `width` wide, 47 high.
void buildMenuPositionGroup(QWidget *parent, QPoint origin, int width, DisplayOptionsView &view);
void buildProgressGroup(QWidget *parent, QPoint origin, int width, DisplayOptionsView &view);

} // namespace displayoptions

// One window's display-option controls bound to the options: a click applies the option
// (and its links); every change of the options, from either window or a photo mode, shows
// in the boxes.
class DisplayOptionsBinding : public QObject
{
    Q_OBJECT
public:
    DisplayOptionsBinding(const DisplayOptionsView &view, preview::OptionSide side, preview::DisplayOptions &options,
                          QObject *parent = nullptr);

private:
    void showBox(preview::DisplayOption option);

    preview::OptionSide m_side;
    preview::DisplayOptions &m_options;
    std::array<QCheckBox *, preview::kDisplayOptionCount> m_boxes{};
};
