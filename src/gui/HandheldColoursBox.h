#pragma once

class QCheckBox;
class QPoint;
class QWidget;

namespace preview {
class Scene;
}

// "Couleurs DS": a display option of the main window's Etape 04, the advanced editor and
// the photo workshop that shows the window's scene as the handheld shows it. Off at start,
// never saved, and it changes nothing of the skin.
namespace handheldcoloursbox {

// The tick box `CheckCouleursDS` at `at` in `parent`; its caption is the language text CMDCouleursDS.
QCheckBox *build(QWidget *parent, const QPoint &at);

// Ties the tick box to `scene`.
void bind(QCheckBox *box, preview::Scene &scene);

} // namespace handheldcoloursbox
