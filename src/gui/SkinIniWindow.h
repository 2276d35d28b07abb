#pragma once

#include "gui/FrameWindow.h"

class SceneView;
class TabControl;
class TextViewSample;

namespace preview {
class Scene;
}

// `LanceurINI`, the advanced skin.ini editor: colour keys, menu background and window
// rectangles on four pages, the colour mixer under the scene. The window only lays its
// controls out; SkinIniEditor binds them to the document.
class SkinIniWindow : public FrameWindow
{
    Q_OBJECT
public:
    SkinIniWindow();
    // Where the scene's top screen stands: right of the tab control, above the colour mixer.
    static constexpr QPoint kSceneOrigin{504, 8};
    static constexpr int kMenuPage = 0;
    static constexpr int kRectanglePage = 3;

    TabControl *tabs() const { return m_tabs; }

    // The colour editor's scene, always in view while the window is open, and its text
    // window sample on page 3.
    void showScene(const preview::Scene &scene);
    SceneView *sceneView() const { return m_sceneView; }

signals:
    void backRequested();

private:
    void buildKeyRows();
    void buildMenuBackground(QWidget *page);
    void buildRectangles(QWidget *page);
    void buildPicker(QWidget *page);
    void buildMixer();

    TabControl *m_tabs = nullptr;
    SceneView *m_sceneView = nullptr;
    TextViewSample *m_sample = nullptr;
};
