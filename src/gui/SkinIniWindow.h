#pragma once

#include "gui/FrameWindow.h"

class SceneView;
class TabControl;

namespace preview {
class Scene;
}

// `LanceurINI`, the advanced skin.ini editor: colour keys, menu background and window
// rectangles on four pages.
class SkinIniWindow : public FrameWindow
{
    Q_OBJECT
public:
    SkinIniWindow();
    // Where the scene's top screen stands: right of the tab control, above the colour mixer.
    static constexpr QPoint kSceneOrigin{504, 8};

    TabControl *tabs() const { return m_tabs; }

    // The colour editor's scene, always in view while the window is open.
    void showScene(const preview::Scene &scene);
    SceneView *sceneView() const { return m_sceneView; }

signals:
    void backRequested();

private:
    TabControl *m_tabs = nullptr;
    SceneView *m_sceneView = nullptr;
};
