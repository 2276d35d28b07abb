#include "gui/SkinIniWindow.h"

#include "gui/Controls.h"
#include "gui/HandheldColoursBox.h"
#include "gui/SceneView.h"
#include "gui/TabControl.h"

#include <QCheckBox>

using namespace controls;

SkinIniWindow::SkinIniWindow()
    : FrameWindow("LanceurINI", QStringLiteral("Palomir QBX1"), QSize(772, 531), true)
{
    heading(this, "Titre10", QRect(8, 8, 481, 25), QStringLiteral("Mode Avancée: Edition du fichier skin.ini:"));
    m_tabs = new TabControl(this, "SSTab2", QRect(8, 40, 478, 481),
                            {QStringLiteral("Page 1"), QStringLiteral("Page 2"), QStringLiteral("Page 3"),
                             QStringLiteral("Page 4")});
    // Over the right end of the tab strip.
    QPushButton *back = backButton(this, "CmdBack", QRect(392, 40, 89, 17));
    back->raise();
    handheldcoloursbox::build(this, QPoint(272, 40))->raise();
    connect(back, &QPushButton::clicked, this, &SkinIniWindow::backRequested);
}

void SkinIniWindow::showScene(const preview::Scene &scene)
{
    delete m_sceneView;
    m_sceneView = new SceneView(scene, this);
    m_sceneView->move(kSceneOrigin);
    m_sceneView->show();
}
