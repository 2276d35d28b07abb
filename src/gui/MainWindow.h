#pragma once

#include "gui/FrameWindow.h"

class QPushButton;
class SceneView;
class TabControl;

namespace preview {
class Scene;
}

// `Lanceur`, the wizard: six pages stepped with "Précédent" and "Suivant", the home page
// with the collection and card lists, and the commands that open the other windows.
class MainWindow : public FrameWindow
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;
    // The page of the display options, which shows the preview scene.
    static constexpr int kPreviewPage = 4;
    // Where the scene's grey backing stands on that page, in the right-hand column, under
    // the skin's title, author, date and version mark.
    static constexpr QPoint kSceneOrigin{480, 112};

    MainWindow();

    TabControl *tabs() const { return m_tabs; }
    int currentPage() const;
    void setCurrentPage(int index);

    // "Précédent" and "Suivant".
    void stepBack();
    void stepOn();

    // The main window's scene, on the page of the display options.
    void showScene(const preview::Scene &scene);
    SceneView *sceneView() const { return m_sceneView; }

signals:
    // A page became current, by a click on its tab or by stepping.
    void pageEntered(int index);

    void optionsRequested();
    void reportRequested();
    void editorRequested();
    void commandsRequested();
    void iconsRequested();
    void photoRequested();

    void programPageLinkClicked();
    void authorPageLinkClicked();
    void forumBannerClicked();

private:
    void buildHomePage(QWidget *page);
    void buildStepPages();

    TabControl *m_tabs = nullptr;
    SceneView *m_sceneView = nullptr;
};
