/*
 * Builds one window's display-option controls and binds them to the shared DisplayOptions.
 * buildOptionBoxes lays out a check box for each option that boxOf names for the window's side,
 * filling each column top to bottom. The two group builders add the menu position and progress
 * buttons into the same DisplayOptionsView. DisplayOptionsBinding then takes that view: a click
 * writes through DisplayOptions, and its boxChanged signal brings every change back into the boxes
 * through showBox. The view must be fully built before the binding is made, since the binding
 * copies the box pointers when it is constructed.
 */
#include "gui/DisplayOptionsControls.h"

#include "platform/StringView.h"
#include "gui/Controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalBlocker>

using namespace preview;

namespace displayoptions {

namespace {

// The vertical step between boxes; a box is 17 pixels high, so one pixel separates the rows.
constexpr int kRowHeight = 18;

} // namespace

int buildOptionBoxes(QWidget *parent, OptionSide side, QPoint origin, int columns, int columnWidth,
                     DisplayOptionsView &view)
{
    // A first pass counts this side's boxes so the number of rows is known before any box is
    // placed.
    int count = 0;
    for (const DisplayOptionDef &def : kDisplayOptions) {
        if (!boxOf(side, def.option).empty())
            ++count;
    }
    // Ceiling division: 7 boxes in 3 columns give 3 rows. Box i goes to column i / rows and row i
    // % rows, so box 4 lands in column 1, row 1. With no boxes there are 0 rows and the height
    // used is 0.
    const int rows = (count + columns - 1) / columns;
    int i = 0;
    for (const DisplayOptionDef &def : kDisplayOptions) {
        // An empty name means this side shows no box for the option; its slot in view.boxes keeps
        // its value, null by default.
        const std::string_view name = boxOf(side, def.option);
        if (name.empty())
            continue;
        auto *box = new QCheckBox(fromUtf8View(def.caption), parent);
        box->setObjectName(fromUtf8View(name));
        box->setGeometry(QRect(origin + QPoint((i / rows) * columnWidth, (i % rows) * kRowHeight), QSize(columnWidth - 4, 17)));
        box->setChecked(def.start);
        // Stored by option value rather than by i, so the binding finds each box from its option.
        view.boxes[std::size_t(def.option)] = box;
        ++i;
    }
    return rows * kRowHeight;
}

void buildMenuPositionGroup(QWidget *parent, QPoint origin, int width, DisplayOptionsView &view)
{
    QGroupBox *group = controls::frame(parent, "STitre12", QRect(origin, QSize(width, 47)),
                                       QStringLiteral("Position du menu déroulant"));
    // Three buttons share the width less an 8-pixel margin on each side and two 4-pixel gaps: a
    // width of 200 gives w = (200 - 16 - 8) / 3 = 58.
    const int w = (width - 16 - 2 * 4) / 3;
    view.menuLeft = controls::button(group, "CmdCurseur01", QRect(8, 17, w, 23), QStringLiteral("Gauche"));
    view.menuRight = controls::button(group, "CmdCurseur02", QRect(8 + w + 4, 17, w, 23), QStringLiteral("Droite"));
    view.menuDefault = controls::button(group, "CmdCurseur03", QRect(8 + 2 * (w + 4), 17, w, 23), QStringLiteral("Defaut"));
}

void buildProgressGroup(QWidget *parent, QPoint origin, int width, DisplayOptionsView &view)
{
    QGroupBox *group = controls::frame(parent, "STitre13", QRect(origin, QSize(width, 47)),
                                       QStringLiteral("Barre de progression"));
    const int count = int(kProgressButtons.size());
    // The same split for any number of buttons with 2-pixel gaps: a width of 300 with five buttons
    // gives (300 - 16 - 8) / 5 = 55.
    const int w = (width - 16 - (count - 1) * 2) / count;
    int x = 8;
    for (std::size_t i = 0; i < kProgressButtons.size(); ++i) {
        const ProgressButtonDef &def = kProgressButtons[i];
        // The object name is copied using def.button's own size, because a string_view need not
        // end in a null; constData then passes a terminated copy.
        view.progress[i] = controls::button(group, QByteArray(def.button.data(), qsizetype(def.button.size())).constData(),
                                            QRect(x, 17, w, 23), fromUtf8View(def.caption));
        x += w + 2;
    }
}

} // namespace displayoptions

// m_boxes is a copy of the view's pointers taken here, and m_options is a reference, so the
// DisplayOptions must outlive the binding.
DisplayOptionsBinding::DisplayOptionsBinding(const DisplayOptionsView &view, OptionSide side, DisplayOptions &options,
                                             QObject *parent)
    : QObject(parent), m_side(side), m_options(options), m_boxes(view.boxes)
{
    for (const DisplayOptionDef &def : kDisplayOptions) {
        QCheckBox *box = m_boxes[std::size_t(def.option)];
        if (!box)
            continue; // an option this window has no box for
        const DisplayOption option = def.option;
        // clicked fires only on a user action, not on the setChecked in showBox. The write goes to
        // the options, which report any boxes they changed through boxChanged.
        connect(box, &QCheckBox::clicked, this, [this, option](bool checked) { m_options.setChecked(m_side, option, checked); });
        // Each box starts out showing the options' current state.
        showBox(option);
    }
    // Changes made from either side arrive here; only those for this binding's side are shown in
    // its boxes.
    connect(&options, &DisplayOptions::boxChanged, this, [this](OptionSide changedSide, DisplayOption option) {
        if (changedSide == m_side)
            showBox(option);
    });

    connect(view.menuLeft, &QPushButton::clicked, this, [this] { m_options.menuLeft(); });
    connect(view.menuRight, &QPushButton::clicked, this, [this] { m_options.menuRight(); });
    connect(view.menuDefault, &QPushButton::clicked, this, [this] { m_options.menuDefault(); });
    for (std::size_t i = 0; i < kProgressButtons.size(); ++i) {
        const int percent = kProgressButtons[i].percent;
        // The percent is captured by value, so each button sets its own table entry.
        connect(view.progress[i], &QPushButton::clicked, this, [this, percent] { m_options.setProgress(percent); });
    }
}

void DisplayOptionsBinding::showBox(DisplayOption option)
{
    QCheckBox *box = m_boxes[std::size_t(option)];
    if (!box)
        return;
    // Blocks the box's signals while the options' state is shown, so the refresh is not reported
    // onward as a change.
    const QSignalBlocker blocker(box);
    box->setChecked(m_options.isChecked(m_side, option));
    // A box may also be greyed out: its enabled state comes from the options, not from the box.
    box->setEnabled(m_options.isEnabled(m_side, option));
}
