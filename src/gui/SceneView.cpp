#include "gui/SceneView.h"

#include "preview/Scene.h"
#include "preview/SceneRenderer.h"

#include <QPainter>

SceneView::SceneView(const preview::Scene &scene, QWidget *parent)
    : QWidget(parent), m_scene(scene)
{
    setObjectName(QStringLiteral("PreviewScene"));
    setFixedSize(scene.imageSize());
    // The photo workshop's scene leaves the band between its screens transparent for the
    // console picture behind it; the others cover every pixel of their rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent, scene.window() != preview::SceneWindow::Photo);
    connect(&scene, &preview::Scene::changed, this, &SceneView::sceneChanged);
}

const QImage &SceneView::image()
{
    if (m_stale) {
        preview::renderScene(m_scene, m_image);
        m_stale = false;
        ++m_renders;
    }
    return m_image;
}

void SceneView::sceneChanged()
{
    // Several changes in a row (a skin loading) cost one render, at the next paint.
    m_stale = true;
    update();
}

void SceneView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image());
}
