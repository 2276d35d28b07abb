/*
 * Keeps a ticked and enabled state for each display option's box in the main window and the photo
 * workshop, plus the menu cursor x per window, the progress fill width and the photo mode. A
 * change goes through setChecked, which enforces the information window group, runs side effects
 * on the compositor and dependent boxes, rebuilds that window's scene, then follows the option's
 * link to the other window. applyScene rebuilds one scene from element start places, visibility
 * first and then geometry. The tables of element names below decide both what each option shows
 * and which elements move.
 */
#include "preview/DisplayOptions.h"

#include "platform/StringView.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneTables.h"

#include <algorithm>
#include <span>

namespace preview {

namespace {

using Names = std::span<const std::string_view>;
using std::string_view_literals::operator""sv;

// What each option shows or hides, in a scene that has the element.
constexpr auto kMenuTexts = std::to_array<std::string_view>({"TMWC_MenuSelectText", "TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"});
// TMWC_MenuSelectBG is also moved with the drop-down menu and narrowed by NarrowCursor in
// applyScene.
constexpr auto kCursor = std::to_array<std::string_view>({"TMWC_MenuSelectBG"});
// The drop-down menu; the photo workshop's top edge is TFrameBright(9).
constexpr auto kDropDown = std::to_array<std::string_view>({"TMWC_MenuLetfBG", "TFrameBright(7)", "TFrameBright(9)", "TFrameBright(8)",
                             "TFrameDark(7)", "TFrameDark(8)", "ImgsubmenuA", "imgcheckA",
                             "TMWC_MenuSubSelectBG", "TMWC_MenuSubText(0)", "TMWC_MenuSubText(1)",
                             "TMWC_MenuSubText(2)", "TMWC_MenuSubSelectText", "TMWC_MenuSubFlag"});
// Shown by the Icons option.
constexpr auto kFileEntries = std::to_array<std::string_view>({"TFileSelectText(0)", "TFileSelectText(1)", "TFileSelectBG(0)", "TFileSelectBG(1)",
                                "TFileSelectPlay", "TFileSelectCursor", "imgIconeJeu(0)", "TMWC_ICOSelect"});
constexpr auto kScrollBar = std::to_array<std::string_view>({"Imgsb_bgA(0)", "Imgsb_partA(0)", "Imgsb_partA(1)", "Imgsb_bodyA(0)"});
// Always shown on the top screen while it shows the shell (no option of their own).
constexpr auto kTopScreenFixed = std::to_array<std::string_view>({"imgQBMenuA", "imgC_FileA", "TFrameBright(0)", "TFrameBright(1)",
                                   "TFrameDark(0)", "TFrameDark(1)"});
// These elements move down together by kMediaDropWithoutDateBar when the date bar is off.
constexpr auto kMedia = std::to_array<std::string_view>({"imgtitledA2", "ImgMediaBarre", "TTitleD_Text2", "TClienttext(6)", "TFrameBright(6)",
                          "TFrameBright(2)", "TFrameDark(2)", "TFrameDark(6)", "imgprgbara", "imgprgbard"});

// The information window: a common part, and what each of the four windows adds.
constexpr auto kInfoCommon = std::to_array<std::string_view>({"imgtitleaA", "TTitleA_Text", "TTitleA_TextShadow(0)", "imgInfosA",
                               "Imgsb_bgA(1)", "Imgsb_partA(2)", "Imgsb_partA(3)", "Imgsb_bodyA(1)",
                               "TFrameBright(4)", "TFrameBright(5)", "TFrameDark(4)", "TFrameDark(5)"});
// Index 0 of kInfoWindowOwn, so shown only when InfoWindow, the first of kInfoWindowGroup, is
// ticked.
constexpr auto kInfoOwn = std::to_array<std::string_view>({"imgIconeJeu(1)", "ImgchangeA", "ImgmulitsvA", "ImgsetpatchA", "TClienttext(0)",
                            "TClienttext(1)", "TClienttext(2)", "TClienttext(3)", "TClienttext(4)", "TClienttext(5)"});
constexpr auto kSdOwn = std::to_array<std::string_view>({"TClienttext(7)", "Tsdspeed"});
constexpr auto kMultiSaveOwn = std::to_array<std::string_view>({"TMWC_MenuSelectBGMultisave", "MultiSaveSelect", "ImgADDA", "ImgDefaultA",
                                 "ImgDELA", "ImgCOPY"});
constexpr auto kSetPatchOwn = std::to_array<std::string_view>({"TClienttext(8)", "TClienttext(9)", "TClienttext(10)", "TClienttext(11)",
                                "TClienttext(12)", "TClienttext(13)", "TClienttext(14)", "TClienttext(15)",
                                "TClienttext(16)", "imgcheckA2(0)", "imgcheckA2(1)", "imgcheckA2(2)",
                                "imgcheckA2(3)", "imgcheckA2(4)", "imgcheckA2(5)", "imgcheckA2(6)",
                                "imgcheckA2(7)", "imgcheckA2(8)", "ImgSaveA", "ImgDefaultA2"});
// Each group member's own elements, in the order of kInfoWindowGroup.
constexpr std::array<Names, 4> kInfoWindowOwn = {Names(kInfoOwn), Names(kSdOwn), Names(kMultiSaveOwn), Names(kSetPatchOwn)};

// The pictures of the photo workshop's modes.
constexpr auto kModePictures = std::to_array<std::string_view>({"Imglogo", "imgclient", "imgc_textA", "ImgHorlogeHaut", "ImgHorlogeBas"});

// Vertical moves: the media window goes down to the screen's bottom without the date bar,
// and the information window goes up while the media window shows.
constexpr int kMediaDropWithoutDateBar = 16;
// Negative, so the information window's elements move up 33 rows.
constexpr int kInfoRiseWithMedia = -33;
// The logo/c_file mode shows the top screen's elements 286 rows lower: one row above the
// bottom screen's place.
constexpr int kTopOnBottomDy = -1;

bool contains(Names names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The bar's table width, used until setProgress sets a percentage.
constexpr int kProgressStartWidth = tables::kElements[std::size_t(tables::elementIndex("imgprgbara"))].w;

} // namespace

// Linear search of kDisplayOptions by command-line name; an unknown name gives nullopt.
std::optional<DisplayOption> displayOptionNamed(std::string_view name)
{
    for (const DisplayOptionDef &def : kDisplayOptions) {
        if (def.name == name)
            return def.option;
    }
    return std::nullopt;
}

// The same box name can stand for different options per side: ChekAFF11 gives SdWindow on Main but
// nullopt on Photo, whose SdWindow box is ChekAFF13.
std::optional<DisplayOption> displayOptionOfBox(OptionSide side, std::string_view box)
{
    for (const DisplayOptionDef &def : kDisplayOptions) {
        // Without the empty test an empty name would match SetPatchWindow's empty main box.
        if (!box.empty() && boxOf(side, def.option) == box)
            return def.option;
    }
    return std::nullopt;
}

std::optional<PhotoMode> photoModeNamed(std::string_view name)
{
    for (const PhotoModeDef &def : kPhotoModes) {
        if (def.name == name)
            return def.mode;
    }
    return std::nullopt;
}

// Boxes are set directly, so no boxChanged is emitted. A box the side lacks stays unticked, so
// Main's SetPatchWindow is never ticked.
DisplayOptions::DisplayOptions(PreviewScenes &scenes, QObject *parent)
    : QObject(parent), m_scenes(scenes), m_progressWidth(kProgressStartWidth)
{
    for (const DisplayOptionDef &def : kDisplayOptions) {
        for (int s = 0; s < kOptionSideCount; ++s)
            box(OptionSide(s), def.option).checked = exists(OptionSide(s), def.option) && def.start;
    }
    Compositor &compositor = m_scenes.compositor();
    // The compositor follows the main window's boxes only, and is told before the first
    // applyScene.
    compositor.setMainIcons(isChecked(OptionSide::Main, DisplayOption::Icons));
    compositor.setSupplementaryIcons(isChecked(OptionSide::Main, DisplayOption::ExtraIcons));
    compositor.setSdSpeedWindow(isChecked(OptionSide::Main, DisplayOption::SdWindow));
    applyScene(OptionSide::Main);
    applyScene(OptionSide::Photo);
}

void DisplayOptions::setEnabled(OptionSide side, DisplayOption option, bool enabled)
{
    // Returning on an unchanged state is what ends the recursion between linked boxes and the
    // group.
    if (!exists(side, option) || box(side, option).enabled == enabled)
        return;
    box(side, option).enabled = enabled;
    emit boxChanged(side, option);
}

// Tracing a tick of SdWindow on Main: InfoWindow and MultiSaveWindow untick on Main, each
// following its link to Photo; then side effects and the Main scene; then Photo's SdWindow ticks,
// unticks its own group, and its BothWays link back to Main returns at once.
void DisplayOptions::setChecked(OptionSide side, DisplayOption option, bool checked)
{
    if (!exists(side, option) || box(side, option).checked == checked)
        return;
    box(side, option).checked = checked;
    emit boxChanged(side, option);

    // At most one window of the group in this window; the others untick (and their links follow).
    if (checked && std::find(kInfoWindowGroup.begin(), kInfoWindowGroup.end(), option) != kInfoWindowGroup.end()) {
        for (const DisplayOption other : kInfoWindowGroup) {
            if (other != option)
                setChecked(side, other, false);
        }
    }
    // Runs after the group is settled, so the scene built next shows one information window at
    // most.
    sideEffects(side, option, checked);
    applyScene(side);

    const OptionLink link = displayOptionDef(option).link;
    // MainToPhoto and BothWays both carry Main to Photo; only BothWays carries Photo back.
    if (side == OptionSide::Main && link != OptionLink::PhotoOnly)
        setChecked(OptionSide::Photo, option, checked);
    else if (side == OptionSide::Photo && link == OptionLink::BothWays)
        setChecked(OptionSide::Main, option, checked);
}

void DisplayOptions::sideEffects(OptionSide side, DisplayOption option, bool checked)
{
    Compositor &compositor = m_scenes.compositor();
    switch (option) {
    case DisplayOption::DateBar:
        // The date text goes with its bar.
        setChecked(side, DisplayOption::DateInfo, checked);
        setEnabled(side, DisplayOption::DateInfo, checked);
        break;
    case DisplayOption::Icons:
        // The file window's icons follow the main window's boxes only, whichever box changed.
        if (side == OptionSide::Main)
            compositor.setMainIcons(checked);
        // The file window is recomposed whichever window changed, even though only Main's box
        // reaches the compositor.
        m_scenes.ComposeFileWindow();
        break;
    case DisplayOption::ExtraIcons:
        if (side == OptionSide::Main)
            compositor.setSupplementaryIcons(checked);
        m_scenes.ComposeFileWindow();
        break;
    case DisplayOption::SdWindow:
        if (side == OptionSide::Main)
            compositor.setSdSpeedWindow(checked);
        m_scenes.ComposeInfoWindow();
        break;
    default:
        break;
    }
}

void DisplayOptions::menuLeft()
{
    // Each window's x moves by one and stops at kMenuMinX, so at 1 it stays 1.
    for (int &x : m_menuX)
        x = x > kMenuMinX ? x - 1 : x;
    applyScene(OptionSide::Main);
    applyScene(OptionSide::Photo);
}

void DisplayOptions::menuRight()
{
    for (int &x : m_menuX)
        x = x < kMenuMaxX ? x + 1 : x;
    applyScene(OptionSide::Main);
    applyScene(OptionSide::Photo);
}

void DisplayOptions::menuDefault()
{
    // Both windows return to 32, making menuDx zero.
    m_menuX = {kMenuStartX, kMenuStartX};
    applyScene(OptionSide::Main);
    applyScene(OptionSide::Photo);
}

void DisplayOptions::setProgress(int percent)
{
    // Clamped first, so 150 gives 254; 30 gives (7620 + 50) / 100 = 76, and 50 gives 127.
    m_progressWidth = progressWidthFor(std::clamp(percent, 0, 100));
    applyScene(OptionSide::Main);
    applyScene(OptionSide::Photo);
}

void DisplayOptions::setPhotoMode(PhotoMode mode)
{
    // Taken before the assignment, so the signal fires only on a real change while the options are
    // reapplied either way.
    const bool modeChanged = m_mode != mode;
    // Set before any setChecked, so the applyScene each call runs already uses the new mode.
    m_mode = mode;
    constexpr OptionSide photo = OptionSide::Photo;
    constexpr OptionSide main = OptionSide::Main;
    constexpr std::array mainWindows = {DisplayOption::InfoWindow, DisplayOption::SdWindow,
                                        DisplayOption::MultiSaveWindow};

    switch (mode) {
    case PhotoMode::Standard:
        for (const DisplayOptionDef &def : kDisplayOptions) {
            setEnabled(photo, def.option, true);
            setChecked(photo, def.option, def.start);
        }
        for (const DisplayOption option : mainWindows)
            setEnabled(main, option, true);
        // Ticking InfoWindow unticks the other main windows through the group, and its link ticks
        // Photo's too.
        setChecked(main, DisplayOption::InfoWindow, true);
        for (const DisplayOption option : mainWindows) {
            if (option != DisplayOption::InfoWindow)
                setChecked(main, option, false);
        }
        break;
    case PhotoMode::LogoFile:
        for (const DisplayOption option : {DisplayOption::MenuTexts, DisplayOption::Cursor, DisplayOption::NarrowCursor,
                                           DisplayOption::DropDown, DisplayOption::Icons, DisplayOption::ExtraIcons,
                                           DisplayOption::ScrollBar}) {
            setEnabled(photo, option, true);
            setChecked(photo, option, displayOptionDef(option).start);
        }
        for (const DisplayOption option : kInfoWindowGroup) {
            setEnabled(photo, option, true);
            setChecked(photo, option, false);
        }
        // Unticking DateBar on Photo also unticks and disables DateInfo through sideEffects.
        for (const DisplayOption option : {DisplayOption::DateInfo, DisplayOption::MediaWindow, DisplayOption::DateBar}) {
            setChecked(photo, option, false);
            setEnabled(photo, option, false);
        }
        for (const DisplayOption option : mainWindows) {
            setEnabled(main, option, true);
            setChecked(main, option, false);
        }
        break;
    case PhotoMode::ClientText:
    case PhotoMode::Clock:
        // Every photo box ends unticked and disabled, as do the main information windows.
        for (const DisplayOptionDef &def : kDisplayOptions) {
            setChecked(photo, def.option, false);
            setEnabled(photo, def.option, false);
        }
        for (const DisplayOption option : mainWindows) {
            setChecked(main, option, false);
            setEnabled(main, option, false);
        }
        break;
    }
    // setChecked rebuilds only when a state changes, so both scenes are rebuilt here to show the
    // mode itself.
    applyScene(main);
    applyScene(photo);
    if (modeChanged)
        emit photoModeChanged(mode);
}

void DisplayOptions::applyScene(OptionSide side)
{
    Scene &scene = m_scenes.scene(side == OptionSide::Main ? SceneWindow::Main : SceneWindow::Photo);
    // The main window always uses the standard layout; only the photo workshop follows m_mode.
    const PhotoMode mode = side == OptionSide::Photo ? m_mode : PhotoMode::Standard;
    // In ClientText and Clock, every element shown through show is hidden, the fixed top-screen
    // ones included.
    const bool wholePictures = mode == PhotoMode::ClientText || mode == PhotoMode::Clock;
    const bool logo = mode == PhotoMode::LogoFile;
    const auto on = [&](DisplayOption option) { return isChecked(side, option); };

    // --- Visibility ---
    const auto show = [&](Names names, bool visible) {
        for (const std::string_view name : names)
            scene.setVisible(fromView(name), visible && !wholePictures);
    };
    show(kTopScreenFixed, true);
    show(kMenuTexts, on(DisplayOption::MenuTexts));
    show(kCursor, on(DisplayOption::Cursor));
    show(kDropDown, on(DisplayOption::DropDown));
    show(kFileEntries, on(DisplayOption::Icons));
    show(kScrollBar, on(DisplayOption::ScrollBar));
    static constexpr std::array kDesktop = {"imgDesktopA"sv};
    static constexpr std::array kDateText = {"TTitleD_Text"sv};
    static constexpr std::array kDateBar = {"imgtitledA"sv};
    // The desktop picture shows only in Standard, so it is hidden in logo mode even though logo
    // mode keeps the other shell elements.
    show(kDesktop, mode == PhotoMode::Standard);
    show(kDateText, on(DisplayOption::DateInfo) && !logo);
    show(kDateBar, on(DisplayOption::DateBar) && !logo);
    show(kMedia, on(DisplayOption::MediaWindow));
    // With the group kept to one ticked box, this is that box's index, or -1 when none is ticked,
    // which hides the common part too.
    int window = -1;
    for (std::size_t i = 0; i < kInfoWindowGroup.size(); ++i) {
        if (on(kInfoWindowGroup[i]))
            window = int(i);
    }
    show(kInfoCommon, window >= 0);
    for (std::size_t i = 0; i < kInfoWindowOwn.size(); ++i)
        show(kInfoWindowOwn[i], int(i) == window);
    // Mode pictures are set directly, not through show, so wholePictures does not hide them.
    scene.setVisible(QStringLiteral("Imglogo"), logo);
    scene.setVisible(QStringLiteral("imgclient"), mode == PhotoMode::ClientText);
    scene.setVisible(QStringLiteral("imgc_textA"), mode == PhotoMode::ClientText);
    scene.setVisible(QStringLiteral("ImgHorlogeHaut"), mode == PhotoMode::Clock);
    scene.setVisible(QStringLiteral("ImgHorlogeBas"), mode == PhotoMode::Clock);
    m_scenes.setCursorShown(scene.window(), on(DisplayOption::Cursor));

    // --- Geometry, always from the elements' start places, so nothing drifts ---
    const int menuDx = menuX(side) - kMenuStartX;
    const int mediaDy = on(DisplayOption::DateBar) ? 0 : kMediaDropWithoutDateBar;
    const int infoDy = on(DisplayOption::MediaWindow) ? kInfoRiseWithMedia : 0;
    // Each element is placed from its table definition, not its current place, so repeated clicks
    // never add up.
    for (int i = 0; i < scene.count(); ++i) {
        const ElementDef &def = *scene.element(i).def;
        int dx = 0;
        int dy = 0;
        Screen screen = def.screen;
        // The branches exclude each other, so a top-screen element never takes the media or
        // information shift.
        if (def.screen == Screen::Top && !contains(kModePictures, def.name)) {
            if (contains(kDropDown, def.name) || def.name == "TMWC_MenuSelectBG")
                dx = menuDx;
            // In logo mode top-screen elements move to the bottom screen, one row up.
            if (logo) {
                screen = Screen::Bottom;
                dy = kTopOnBottomDy;
            }
        } else if (contains(kMedia, def.name)) {
            dy = mediaDy;
        } else if (contains(kInfoCommon, def.name)
                   || std::any_of(kInfoWindowOwn.begin(), kInfoWindowOwn.end(),
                                  [&](Names names) { return contains(names, def.name); })) {
            dy = infoDy;
        }
        scene.setScreen(i, screen);
        // A line's w and h hold its end point, so both ends shift.
        if (def.kind == ElementKind::Line) {
            scene.setLine(i, QLine(def.x + dx, def.y + dy, def.w + dx, def.h + dy));
            continue;
        }
        int width = def.w;
        // The narrow cursor is 5 pixels wide at the table's height.
        if (def.name == "TMWC_MenuSelectBG" && on(DisplayOption::NarrowCursor))
            width = 5;
        else if (def.name == "imgprgbara")
            width = m_progressWidth;
        // The height always stays the table's, even when the width changes.
        scene.setRect(i, QRect(def.x + dx, def.y + dy, width, def.h));
    }
}

} // namespace preview
