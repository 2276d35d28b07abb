#pragma once

#include "gui/FrameWindow.h"
#include "gui/PhotoWorkshop.h"
#include "preview/RenderSkin.h"

#include <QImage>

class QCheckBox;
class QLabel;
class QPushButton;
class SceneView;
class TabControl;

namespace preview {
class Scene;
}

// `LanceurPhoto`, the photo workshop: the preview framed in a console picture, with its
// option panel on the right.
class PhotoWindow : public FrameWindow
{
    Q_OBJECT
public:
    // Where the scene's top screen stands; its bottom screen is 287 rows lower, in the
    // console's lower opening.
    static constexpr QPoint kSceneOrigin{143, 40};

    // The commands under the option pages.
    struct Commands {
        QPushButton *screenshotFolderButton = nullptr; // CmdScreenshot02
        QPushButton *screenshotButton = nullptr;       // CmdScreenshot01
        QPushButton *copyButton = nullptr;             // CmdCopier01
        QPushButton *reloadButton = nullptr;           // CmdReloadSkin
    };

    PhotoWindow();
    TabControl *tabs() const { return m_tabs; }
    const PhotoPagesView &pages() const { return m_pages; }
    const Commands &commands() const { return m_commands; }
    QCheckBox *handheldColoursBox() const { return m_handheldColours; }

    // The window's scene, placed in the console's screens behind the two strips.
    void showScene(const preview::Scene &scene);
    SceneView *sceneView() const { return m_sceneView; }

    // The window's background picture, drawn at 1:1 from the top-left corner. The strips
    // keep what they hold until fillStrips().
    void setConsolePicture(const QImage &picture);
    const QImage &consolePicture() const { return m_console; }
    // ImgCache01 and ImgCache02 take the rows of the background picture behind them.
    void fillStrips();

    // The three markers under the console (LbMarqueur, LbMarqueur3, LbMarqueur2), drawn on
    // the background as the screenshot draws them.
    void setMarkers(const preview::PhotoMarkers &markers);
    const preview::PhotoMarkers &markers() const { return m_markers; }
    // What the window shows of the console, pixel for pixel: the console picture, the
    // scene in its screens, the strips and the markers (540x563).
    QImage picture();

signals:
    void backRequested();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TabControl *m_tabs = nullptr;
    PhotoPagesView m_pages;
    Commands m_commands;
    QCheckBox *m_handheldColours = nullptr;
    SceneView *m_sceneView = nullptr;
    QLabel *m_strips[2] = {};
    QImage m_console;
    preview::PhotoMarkers m_markers;
    QImage m_background; // the console with the markers
};
