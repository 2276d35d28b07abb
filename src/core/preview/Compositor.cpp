/*
 * Composes the pictures of the preview scenes from the skin model's component canvases. Fixed-size
 * work buffers, built from kBufferInfo in Buffer order, hold the steps in between. A routine loads
 * a canvas into a buffer, overlays keyed pictures such as icons or the close button with
 * OverlayKeyed, then gives the result through giveNamed to every scene a window mask names.
 * RefreshPreviewPictures redoes every picture, while copyComponent redoes only those that follow
 * from one changed component, as kComponentCopies lists them. showMenuBackground also rewrites the
 * submenu canvas in the model.
 */
#include "preview/Compositor.h"

#include "preview/ComponentCopies.h"
#include "preview/OverlayKeyed.h"
#include "preview/Scene.h"
#include "preview/SceneTables.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

namespace preview {

namespace {

constexpr int component(std::string_view file)
{
    return skin::componentIndex(file);
}

// Resolved at compile time; the static_assert stops the build if any of these three indexes is
// negative.
constexpr int kCFile = component("c_file.bmp");
constexpr int kClient = component("client.bmp");
constexpr int kSubmenu = component("submenu.bmp");
static_assert(kCFile >= 0 && kClient >= 0 && kSubmenu >= 0);

struct BufferInfo {
    int width;
    int height;
    QRgb background;
};

constexpr QRgb kGreen = skin::kKeyGreen;
constexpr QRgb kBlack = skin::kBlack;

// Must stay in the order of Compositor::Buffer: the constructor takes entry i for buffer i.
// kBufferNames below follows the same order for bufferNamed.
constexpr std::array<BufferInfo, Compositor::kBufferCount> kBufferInfo = {{
    {256, 192, kGreen}, // ImgC_FilePlus
    {256, 192, kGreen}, // ImgIconePlus
    {200, 90, kBlack},  // imgInfos
    {200, 90, kGreen},  // imgInfosPlus
    {200, 90, kGreen},  // imgsdspeedPlus
    {214, 16, kBlack},  // imgtitleaATemp
    {214, 16, kGreen},  // imgtitleaPlus
    {214, 16, kGreen},  // ImgclosebtnPlus
    {256, 16, kGreen},  // imgtitledPlus
    {256, 16, kGreen},  // ImgclosebtnPlus2
    {256, 16, kBlack},  // ImgMediaBarreTemp
    {65, 65, skin::kWhite}, // ImgsubmenuTemp2
}};

// Icons and where their top-left pixel lands (counted from 1) in the file window.
struct PlacedIcon {
    std::string_view file;
    int x;
    int y;
};

constexpr std::array<PlacedIcon, 3> kMainIcons = {{
    {"ico/rph.bmp", 17, 9}, {"ico/pth.bmp", 81, 9}, {"ico/pth.bmp", 137, 9}}};

constexpr std::array<PlacedIcon, 8> kSupplementaryIcons = {{
    {"ico/nds.bmp", 17, 73}, {"ico/gba.bmp", 81, 73}, {"ico/sav.bmp", 137, 73}, {"ico/unk.bmp", 193, 73},
    {"ico/txt.bmp", 17, 121}, {"ico/bmp.bmp", 81, 121}, {"ico/wav.bmp", 137, 121}, {"ico/dpg.bmp", 193, 121}}};

constexpr WindowMask M = kMain, C = kEditor, P = kPhoto, MP = kMain | kPhoto, All = kAllWindows;

constexpr std::array<std::string_view, Compositor::kBufferCount> kBufferNames = {
    "ImgC_FilePlus", "ImgIconePlus", "imgInfos", "imgInfosPlus", "imgsdspeedPlus", "imgtitleaATemp",
    "imgtitleaPlus", "ImgclosebtnPlus", "imgtitledPlus", "ImgclosebtnPlus2", "ImgMediaBarreTemp", "ImgsubmenuTemp2"};

// A lasting null image, so canvasImage can return a reference when it has no component.
const QImage &noImage()
{
    static const QImage none;
    return none;
}

} // namespace

Compositor::Compositor(SkinModel &model, const Scenes &scenes)
    : m_model(model), m_scenes(scenes)
{
    for (std::size_t i = 0; i < m_buffers.size(); ++i)
        m_buffers[i] = Canvas(QSize(kBufferInfo[i].width, kBufferInfo[i].height), kBufferInfo[i].background);
}

// Matches the name exactly, case included, and returns the buffer at that position.
std::optional<Compositor::Buffer> Compositor::bufferNamed(QStringView name)
{
    for (std::size_t i = 0; i < kBufferNames.size(); ++i) {
        if (name == QLatin1String(kBufferNames[i].data(), qsizetype(kBufferNames[i].size())))
            return Buffer(i);
    }
    return std::nullopt;
}

const QImage &Compositor::canvasImage(int index) const
{
    // A negative index yields the null image instead of being passed to the model.
    return index < 0 ? noImage() : m_model.canvas(index).image();
}

void Compositor::give(std::string_view element, const QImage &picture, WindowMask windows)
{
    giveNamed(QString::fromLatin1(element.data(), qsizetype(element.size())), picture, windows);
}

void Compositor::giveNamed(const QString &name, const QImage &picture, WindowMask windows)
{
    for (int w = 0; w < kSceneWindowCount; ++w) {
        // A window whose scene pointer is null is skipped.
        if ((windows & maskOf(SceneWindow(w))) && m_scenes[std::size_t(w)])
            m_scenes[std::size_t(w)]->setPicture(name, picture);
    }
}

void Compositor::overlayIcon(std::string_view icon, int x, int y)
{
    // One buffer serves every icon: each load clears it to its green background first, and the 0,
    // 255, 0 passed to OverlayKeyed is that same green.
    Canvas &source = work(Buffer::ImgIconePlus);
    source.load(canvasImage(component(icon)));
    OverlayKeyed(work(Buffer::ImgC_FilePlus).drawable(), source.image(), x, y, 0, 255, 0, 100);
}

void Compositor::ComposeFileWindow()
{
    // The grey marker band of the component page is not part of the canvas.
    work(Buffer::ImgC_FilePlus).load(canvasImage(kCFile));
    // The editor's copy is given between the two loops. Since scenes keep copies, the
    // supplementary icons overlaid afterwards reach only the main window and the photo workshop.
    if (m_mainIcons) {
        for (const PlacedIcon &icon : kMainIcons)
            overlayIcon(icon.file, icon.x, icon.y);
    }
    // The colour editor's file window never shows the supplementary icons.
    give("imgC_FileA", buffer(Buffer::ImgC_FilePlus).image(), C);
    if (m_supplementaryIcons) {
        for (const PlacedIcon &icon : kSupplementaryIcons)
            overlayIcon(icon.file, icon.x, icon.y);
    }
    give("imgC_FileA", buffer(Buffer::ImgC_FilePlus).image(), MP);
}

void Compositor::ComposeInfoWindow()
{
    Canvas &plain = work(Buffer::imgInfos);
    // Drawing client.bmp at the origin of this 200x90 buffer keeps its top-left 200x90.
    plain.draw(canvasImage(kClient), QPoint(0, 0));
    Canvas &body = work(Buffer::imgInfosPlus);
    // body is a copy, so plain stays without the SD speed picture for the editor.
    body.load(plain.image());
    Canvas &speed = work(Buffer::imgsdspeedPlus);
    speed.load(canvasImage(component("sdspeed.bmp")));
    if (m_sdSpeedWindow)
        OverlayKeyed(body.drawable(), speed.image(), 42, 33, 0, 255, 0, 100);
    give("imgInfosA", body.image(), MP);
    // The colour editor never shows the SD speed picture.
    give("imgInfosA", plain.image(), C);
}

// Used after client.bmp changes: it rebuilds the plain information body and the media bar from the
// new canvas. Unlike ComposeInfoWindow, it gives every window the plain body.
void Compositor::rebuildInfoPictures()
{
    const QImage &client = canvasImage(kClient);
    work(Buffer::imgInfos).draw(client, QPoint(0, 0));
    work(Buffer::ImgMediaBarreTemp).draw(client, QPoint(0, 0));
    give("imgInfosA", buffer(Buffer::imgInfos).image(), All);
    give("ImgMediaBarre", buffer(Buffer::ImgMediaBarreTemp).image(), MP);
}

void Compositor::RefreshPreviewPictures()
{
    const auto image = [this](std::string_view file) -> const QImage & { return canvasImage(component(file)); };

    // 1-2
    give("Imglogo", image("logo.bmp"), P);
    give("imgclient", image("client.bmp"), P);
    give("imgQBMenuA", image("qbmenu.bmp"), M);
    give("imgDesktopA", image("desktop.bmp"), M);
    // 3
    ComposeInfoWindow();
    // 4: the media bar is the top 16 rows of client.bmp.
    work(Buffer::ImgMediaBarreTemp).draw(image("client.bmp"), QPoint(0, 0));
    give("ImgMediaBarre", buffer(Buffer::ImgMediaBarreTemp).image(), MP);
    // 5
    give("imgQBMenuA", image("qbmenu.bmp"), C | P);
    give("imgDesktopA", image("desktop.bmp"), C | P);
    give("imgC_TextA", image("c_text.bmp"), C);
    give("imgc_textA", image("c_text.bmp"), P);
    // 6
    showMenuBackground();

    // 7: the active title bar, close button at columns 200-213.
    Canvas &titleLeft = work(Buffer::imgtitleaATemp);
    // The 214-column buffer keeps the left 214 columns of titlea. active then copies it, so the
    // close button never lands in imgtitleaATemp.
    titleLeft.draw(image("titlea.bmp"), QPoint(0, 0));
    Canvas &active = work(Buffer::imgtitleaPlus);
    active.load(titleLeft.image());
    Canvas &close = work(Buffer::ImgclosebtnPlus);
    close.load(image("closebtn.bmp"));
    OverlayKeyed(active.drawable(), close.image(), 201, 1, 0, 255, 0, 100);
    give("imgtitleaA", active.image(), All);

    // 8: the inactive title bar, close button at columns 243-255 (its last column falls outside).
    Canvas &inactive = work(Buffer::imgtitledPlus);
    inactive.load(image("titled.bmp"));
    Canvas &close2 = work(Buffer::ImgclosebtnPlus2);
    close2.load(image("closebtn.bmp"));
    OverlayKeyed(inactive.drawable(), close2.image(), 244, 1, 0, 255, 0, 100);
    give("imgtitledA2", inactive.image(), MP);
    // imgtitledA gets titled.bmp without the close button; only imgtitledA2 carries it.
    give("imgtitledA", image("titled.bmp"), All);

    // 9
    give("imgprgbard", image("prgbard.bmp"), MP);
    give("imgprgbara", image("prgbara.bmp"), MP);

    // 10
    for (const char *name : {"Imgsb_bgA(0)", "Imgsb_bgA(1)"})
        give(name, image("sb_bg.bmp"), All);
    for (const char *name : {"Imgsb_partA(0)", "Imgsb_partA(1)", "Imgsb_partA(2)", "Imgsb_partA(3)"})
        give(name, image("sb_part.bmp"), All);
    for (const char *name : {"Imgsb_bodyA(0)", "Imgsb_bodyA(1)"})
        give(name, image("sb_body.bmp"), All);

    // 11
    give("ImgchangeA", image("change.bmp"), All);
    give("ImgmulitsvA", image("MULITSV.bmp"), All);
    give("ImgsetpatchA", image("SETPATCH.bmp"), All);
    give("ImgSaveA", image("save.bmp"), P);
    give("ImgDefaultA2", image("DEFAUlT.bmp"), P);
}

void Compositor::copyComponent(int index)
{
    if (index < 0 || index >= int(skin::kComponents.size()))
        return;
    const std::string_view file = skin::kComponents[std::size_t(index)].file;
    // After an edit the canvas is what the user placed; the pictures drawn from parts of a
    // canvas (information window, media bar, menu crop) are rebuilt below.
    for (const ComponentCopy &copy : kComponentCopies) {
        // Only rows of this file that go to scenes and copy the whole picture pass. Source rows
        // get the canvas too, as after an edit.
        if (copy.file != file || copy.windows == kWorkBuffer
            || (copy.of != CopyOf::Canvas && copy.of != CopyOf::Source))
            continue;
        const QString element = QString::fromLatin1(copy.element.data(), qsizetype(copy.element.size()));
        // A row with an item names one member of the array. Example: uncheck.bmp's row with item 5
        // gives "imgcheckA2(5)".
        giveNamed(copy.item < 0 ? element : QStringLiteral("%1(%2)").arg(element).arg(copy.item), canvasImage(index),
             copy.windows);
    }
    // The skipped rows draw on parts of a canvas, so client.bmp and submenu.bmp rebuild those
    // pictures here.
    if (index == kClient)
        rebuildInfoPictures();
    else if (index == kSubmenu)
        showMenuBackground();
}

void Compositor::showMenuBackground()
{
    // The plain colour mode shows the background only; the source and its offset stay in
    // the document for the picture mode.
    const bool picture = m_model.menuBackgroundMode() == MenuBackgroundMode::Picture;
    const QImage &source = m_model.sourcePicture(kSubmenu);
    const QPoint offset = m_model.placementOffset(kSubmenu);
    // Picture mode with a loaded source draws that source at its offset; otherwise the canvas and
    // the crop are cleared to their background.
    const bool draw = picture && !source.isNull();
    // The submenu canvas is rewritten through the model, so the model's canvas and the crop show
    // the same picture.
    m_model.editCanvas(kSubmenu, [&](Canvas &canvas) {
        if (draw)
            canvas.load(source, offset);
        else
            canvas.clear();
    });
    Canvas &crop = work(Buffer::ImgsubmenuTemp2);
    // The 65x65 crop gets the same load at the same offset, so it shows the top-left corner of the
    // canvas.
    if (draw)
        crop.load(source, offset);
    else
        crop.clear();
    give("ImgsubmenuA", crop.image(), All);
}

void Compositor::setMenuBackgroundColour(QRgb colour)
{
    // The new colour is set on both the canvas and the crop before redrawing, so the clears in
    // showMenuBackground use it.
    m_model.setComponentBackground(kSubmenu, colour);
    work(Buffer::ImgsubmenuTemp2).setBackground(colour);
    showMenuBackground();
}

} // namespace preview
