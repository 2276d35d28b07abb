/*
 * Builds the unticked "Couleurs DS" box and ties it to a scene: bind pushes the current state
 * once, then each later toggle.
 */
#include "gui/HandheldColoursBox.h"

#include "preview/Scene.h"

#include <QCheckBox>

namespace handheldcoloursbox {

QCheckBox *build(QWidget *parent, const QPoint &at)
{
    auto *box = new QCheckBox(QStringLiteral("Couleurs DS"), parent);
    box->setObjectName(QStringLiteral("CheckCouleursDS"));
    box->setGeometry(QRect(at, QSize(113, 17)));
    box->setChecked(false);
    return box;
}

void bind(QCheckBox *box, preview::Scene &scene)
{
    scene.setHandheldColours(box->isChecked());
    // toggled also passes on changes made by setChecked, and the scene as the connection's context
    // ends it with the scene.
    QObject::connect(box, &QCheckBox::toggled, &scene, [&scene](bool on) { scene.setHandheldColours(on); });
}

} // namespace handheldcoloursbox
