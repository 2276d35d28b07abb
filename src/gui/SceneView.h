#pragma once

#include <QImage>
#include <QWidget>

namespace preview {
class Scene;
}

// Shows one preview scene as the renderer paints it, at 1:1 and at the render's size.
// The picture is kept and painted again as it is until the scene reports a change, so
// repainting a window costs a copy, not a render.
class SceneView : public QWidget
{
    Q_OBJECT
public:
    explicit SceneView(const preview::Scene &scene, QWidget *parent = nullptr);

    const preview::Scene &scene() const { return m_scene; }
    // The picture on show, rendered first if the scene changed since the last one.
    const QImage &image();
    // How many times the scene has been rendered.
    int renderCount() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void sceneChanged();

    const preview::Scene &m_scene;
    QImage m_image;
    bool m_stale = true;
    int m_renders = 0;
};
