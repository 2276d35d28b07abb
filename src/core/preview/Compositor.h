#pragma once

#include "platform/Canvas.h"
#include "preview/SceneElement.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <string_view>

class SkinModel;

namespace preview {

class Scene;

// The work buffers of the never-shown work window and of the menu background crop, and
// the routines that compose the scenes' pictures from the skin's canvases: the file window
// with its icons, the information window with the SD speed picture, the title bars with
// their close button. Each call recomputes its pictures from the current canvases and
// options; the scenes keep copies, so later changes to a canvas show only at the next call.
class Compositor
{
public:
    enum class Buffer {
        ImgC_FilePlus,     // 256x192 green: file window under composition
        ImgIconePlus,      // 256x192 green: one icon, source of an overlay
        imgInfos,          // 200x90 black: information window body, plain
        imgInfosPlus,      // 200x90 green: the body with the SD speed picture
        imgsdspeedPlus,    // 200x90 green: SD speed picture, source of an overlay
        imgtitleaATemp,    // 214x16 black: left 214 columns of titlea
        imgtitleaPlus,     // 214x16 green: active title bar with close button
        ImgclosebtnPlus,   // 214x16 green: close button for the active title bar
        imgtitledPlus,     // 256x16 green: inactive title bar with close button
        ImgclosebtnPlus2,  // 256x16 green: close button for the inactive title bar
        ImgMediaBarreTemp, // 256x16 black: top 16 rows of client.bmp
        ImgsubmenuTemp2,   // 65x65 white, then the ClientBG colour: the menu background crop
    };
    static constexpr int kBufferCount = int(Buffer::ImgsubmenuTemp2) + 1;

    using Scenes = std::array<Scene *, kSceneWindowCount>; // indexed by SceneWindow

    Compositor(SkinModel &model, const Scenes &scenes);

    const Canvas &buffer(Buffer which) const { return m_buffers[std::size_t(which)]; }
    // A buffer by its name ("imgInfos", ...); nothing for any other name.
    static std::optional<Buffer> bufferNamed(QStringView name);
    // Puts a picture into a buffer (cleared to its background, picture at the top-left).
    void putIntoBuffer(Buffer which, const QImage &picture) { work(which).load(picture); }

    // The main window's display options that the compositions read. Setting one does not
    // recompose: the caller runs the composition as its option says.
    bool mainIcons() const { return m_mainIcons; }                 // "Icônes principales", ticked at start
    void setMainIcons(bool on) { m_mainIcons = on; }
    bool supplementaryIcons() const { return m_supplementaryIcons; } // "Icônes supplémentaires", ticked
    void setSupplementaryIcons(bool on) { m_supplementaryIcons = on; }
    bool sdSpeedWindow() const { return m_sdSpeedWindow; }         // "Fenêtre Vitesse Micro SD", unticked
    void setSdSpeedWindow(bool on) { m_sdSpeedWindow = on; }

    // c_file.bmp with the three main icons (editor scene), then with the eight others too
    // (main window and photo workshop), each as the options allow.
    void ComposeFileWindow();
    // The top-left 200x90 of client.bmp, with the SD speed picture at (41, 32) while that
    // window is shown (main window and photo workshop; the editor gets the plain body).
    void ComposeInfoWindow();
    // Every picture element of the three scenes from the current canvases, in the fixed order.
    void RefreshPreviewPictures();

    // The copies a load or an import makes at once when a component's canvas receives a
    // new picture (the start-menu bar, screens, the menu background and the buttons shown
    // in the scenes); components without such copies are left alone.
    void copyComponent(int component);

    // The menu background crop: the top-left 65x65 of what submenu.bmp will be, redrawn
    // from the menu background's source at its offset on the crop's background, given to
    // the three scenes.
    void showMenuBackground();
    // The ClientBG colour as background of the menu background canvas and of the crop.
    void setMenuBackgroundColour(QRgb colour);

private:
    Scene *scene(SceneWindow window) const { return m_scenes[std::size_t(window)]; }
    Canvas &work(Buffer which) { return m_buffers[std::size_t(which)]; }
    const QImage &canvasImage(int component) const;
    // Gives `picture` to the element of each scene in `windows` that has it.
    void give(std::string_view element, const QImage &picture, WindowMask windows);
    void giveNamed(const QString &element, const QImage &picture, WindowMask windows);
    void overlayIcon(std::string_view icon, int x, int y);
    void rebuildInfoPictures();

    SkinModel &m_model;
    Scenes m_scenes;
    std::array<Canvas, kBufferCount> m_buffers;
    bool m_mainIcons = true;
    bool m_supplementaryIcons = true;
    bool m_sdSpeedWindow = false;
};

} // namespace preview
