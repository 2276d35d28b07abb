#include "gui/PhotoWindow.h"

#include "gui/Controls.h"
#include "gui/HandheldColoursBox.h"
#include "gui/SceneView.h"
#include "gui/TabControl.h"

#include <QCheckBox>
#include <QPushButton>
#include <QPainter>

using namespace controls;

namespace {

// The strips copy the console's hinge and its lower edge, in front of the scene, so that
// nothing of the scene shows outside the console's screen openings.
constexpr QRect kStripPlaces[] = {QRect(0, 233, 545, 93), QRect(0, 519, 545, 24)};

} // namespace

PhotoWindow::PhotoWindow()
    : FrameWindow("LanceurPhoto", QStringLiteral("Palomir QBX1"), QSize(774, 563), true)
{
    // The option panel, right of the console picture.
    heading(this, "Titre11", QRect(552, 8, 214, 25), QStringLiteral("Atelier Photo:"));
    m_tabs = new TabControl(this, "SSTab1", QRect(552, 40, 214, 392),
                            {QStringLiteral("Page 1"), QStringLiteral("Page 2"), QStringLiteral("Page 3")});
    m_pages = photoworkshop::buildPages(m_tabs);
    m_commands.screenshotFolderButton =
        button(this, "CmdScreenshot02", QRect(552, 436, 214, 25), QStringLiteral("Ouvrir le dossier ScreenShots"));
    m_commands.screenshotButton = button(this, "CmdScreenshot01", QRect(552, 466, 105, 25), QStringLiteral("Screenshot"));
    m_commands.copyButton = button(this, "CmdCopier01", QRect(661, 466, 105, 25), QStringLiteral("Copier"));

    // Reacted to with the other openings (HomePage).
    m_commands.reloadButton = button(this, "CmdReloadSkin", QRect(552, 496, 214, 25), QStringLiteral("Recharger la Skin"));
    connect(backButton(this, "CmdBack", QRect(552, 528, 214, 25)), &QPushButton::clicked, this,
            &PhotoWindow::backRequested);

    m_strips[0] = controls::picture(this, "ImgCache01", kStripPlaces[0], false);
    m_strips[1] = controls::picture(this, "ImgCache02", kStripPlaces[1], false);
    // On the colours page, under the marker colour: nothing may cover the picture.
    m_handheldColours = handheldcoloursbox::build(m_tabs->surface(1), QPoint(8, 296));
}

void PhotoWindow::showScene(const preview::Scene &scene)
{
    delete m_sceneView;
    m_sceneView = new SceneView(scene, this);
    m_sceneView->move(kSceneOrigin);
    m_sceneView->show();
    // The scene lies behind the strips and the option panel.
    m_sceneView->stackUnder(m_strips[0]);
}

void PhotoWindow::setConsolePicture(const QImage &picture)
{
    m_console = picture;
    m_background = preview::composePhotoPicture(QImage(), m_console, m_markers);
    update();
}

void PhotoWindow::setMarkers(const preview::PhotoMarkers &markers)
{
    m_markers = markers;
    m_background = preview::composePhotoPicture(QImage(), m_console, m_markers);
    update();
}

QImage PhotoWindow::picture()
{
    return preview::composePhotoPicture(m_sceneView ? m_sceneView->image() : QImage(), m_console, m_markers);
}

void PhotoWindow::fillStrips()
{
    for (QLabel *strip : m_strips) {
        // Beyond the picture's right edge the strip shows the window's own ground.
        QPixmap rows(strip->size());
        rows.fill(palette().color(QPalette::Window));
        QPainter painter(&rows);
        painter.drawImage(-strip->pos(), m_console);
        painter.end();
        strip->setPixmap(rows);
    }
}

void PhotoWindow::paintEvent(QPaintEvent *event)
{
    FrameWindow::paintEvent(event);
    if (m_background.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_background);
}
