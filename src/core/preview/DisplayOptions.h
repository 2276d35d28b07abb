#pragma once

#include <QObject>

#include <array>
#include <optional>
#include <string_view>

// The preview display options of the main window ("Etape 04") and of the photo workshop
// (its first page), the drop-down menu position, the progress bar's fill and the photo
// workshop's display mode. They change the main window's and the photo workshop's scenes
// only, never the skin. Each scene is recomputed whole from this state, so no sequence of
// clicks can leave an element moved twice or shown against its options.
namespace preview {

class PreviewScenes;

// Which window's box.
enum class OptionSide { Main, Photo };
inline constexpr int kOptionSideCount = 2;

// How the two windows' boxes of an option follow each other.
enum class OptionLink {
    MainToPhoto, // the main window's box sets the photo workshop's; not back
    BothWays,
    PhotoOnly,   // the main window has no such box
};

enum class DisplayOption {
    MenuTexts,
    Cursor,
    NarrowCursor,
    DropDown,
    Icons,
    ExtraIcons,
    ScrollBar,
    DateInfo,
    DateBar,
    InfoWindow,
    SdWindow,
    MultiSaveWindow,
    SetPatchWindow,
    MediaWindow,
};
inline constexpr int kDisplayOptionCount = 14;

// The linked pairs: each option's box in each window. The same box name can mean different
// options in the two windows (ChekAFF11, ChekAFF12), so boxes are paired here, never by name.
struct DisplayOptionDef {
    DisplayOption option;
    std::string_view name;     // as the command line names it
    std::string_view caption;  // French, as shown
    std::string_view mainBox;  // empty: the main window has none
    std::string_view photoBox;
    bool start;                // ticked at start
    OptionLink link;
};

// clang-format off
inline constexpr std::array<DisplayOptionDef, kDisplayOptionCount> kDisplayOptions = {{
    {DisplayOption::MenuTexts,       "menu-texts",       "Texte des menus",                "ChekAFF05", "ChekAFF05", true,  OptionLink::MainToPhoto},
    {DisplayOption::Cursor,          "cursor",           "Curseur des menus visible",      "ChekAFF08", "ChekAFF08", true,  OptionLink::MainToPhoto},
    {DisplayOption::NarrowCursor,    "narrow-cursor",    "Curseur des menus réduit",       "ChekAFF06", "ChekAFF06", false, OptionLink::MainToPhoto},
    {DisplayOption::DropDown,        "drop-down",        "Menu déroulant visible",         "ChekAFF01", "ChekAFF01", true,  OptionLink::BothWays},
    {DisplayOption::Icons,           "icons",            "Icônes principales",             "ChekAFF02", "ChekAFF02", true,  OptionLink::BothWays},
    {DisplayOption::ExtraIcons,      "extra-icons",      "Icônes supplémentaires",         "ChekAFF04", "ChekAFF04", true,  OptionLink::BothWays},
    {DisplayOption::ScrollBar,       "scroll-bar",       "Barre de déplacement verticale", "ChekAFF17", "ChekAFF17", true,  OptionLink::MainToPhoto},
    {DisplayOption::DateInfo,        "date-info",        "Informations du dateur",         "ChekAFF09", "ChekAFF09", true,  OptionLink::MainToPhoto},
    {DisplayOption::DateBar,         "date-bar",         "Barre du dateur visible",        "ChekAFF16", "ChekAFF16", true,  OptionLink::MainToPhoto},
    {DisplayOption::InfoWindow,      "info-window",      "Fenêtre d'informations",         "ChekAFF03", "ChekAFF03", true,  OptionLink::BothWays},
    {DisplayOption::SdWindow,        "sd-window",        "Fenêtre Vitesse Micro SD",       "ChekAFF11", "ChekAFF13", false, OptionLink::BothWays},
    {DisplayOption::MultiSaveWindow, "multisave-window", "Fenêtre MultiSave",              "ChekAFF12", "ChekAFF14", false, OptionLink::BothWays},
    {DisplayOption::SetPatchWindow,  "setpatch-window",  "Fenêtre Set Patch",              "",          "ChekAFF15", false, OptionLink::PhotoOnly},
    {DisplayOption::MediaWindow,     "media-window",     "Fenêtre Medias",                 "ChekAFF10", "ChekAFF10", false, OptionLink::BothWays},
}};
// clang-format on

// The information window group: at most one of them is ticked in a window.
inline constexpr std::array kInfoWindowGroup = {DisplayOption::InfoWindow, DisplayOption::SdWindow,
                                                DisplayOption::MultiSaveWindow, DisplayOption::SetPatchWindow};

constexpr const DisplayOptionDef &displayOptionDef(DisplayOption option)
{
    return kDisplayOptions[std::size_t(option)];
}
std::optional<DisplayOption> displayOptionNamed(std::string_view name);
// The option a window's box stands for; nothing for a name that is no display option there.
std::optional<DisplayOption> displayOptionOfBox(OptionSide side, std::string_view box);
constexpr std::string_view boxOf(OptionSide side, DisplayOption option)
{
    return side == OptionSide::Main ? displayOptionDef(option).mainBox : displayOptionDef(option).photoBox;
}

// The drop-down menu position buttons ("Gauche", "Droite", "Defaut"): the x of the menu cursor.
inline constexpr int kMenuStartX = 32;
inline constexpr int kMenuMinX = 1;
inline constexpr int kMenuMaxX = 55;

// The progress bar buttons: the fill as a percentage of 254 pixels.
struct ProgressButtonDef {
    std::string_view button;
    std::string_view caption;
    int percent;
};
inline constexpr std::array kProgressButtons = std::to_array<ProgressButtonDef>({
    {"CmdProg01", "0%", 0},
    {"CmdProg05", "30%", 30},
    {"CmdProg02", "50%", 50},
    {"CmdProg04", "70%", 70},
    {"CmdProg03", "100%", 100},
});
inline constexpr int kProgressFullWidth = 254;
// The fill width for a percentage (0 to 100), rounded.
constexpr int progressWidthFor(int percent)
{
    return (percent * kProgressFullWidth + 50) / 100;
}

// The photo workshop's display modes.
enum class PhotoMode { Standard, LogoFile, ClientText, Clock };
struct PhotoModeDef {
    PhotoMode mode;
    std::string_view name; // as the command line names it
    std::string_view button;
    std::string_view caption;
};
inline constexpr std::array kPhotoModes = std::to_array<PhotoModeDef>({
    {PhotoMode::Standard, "standard", "OptAFF01", "Affichage Standard"},
    {PhotoMode::LogoFile, "logo", "OptAFF02", "Affichage logo/c_file"},
    {PhotoMode::ClientText, "client", "OptAFF03", "Affichage client/c_text"},
    {PhotoMode::Clock, "clock", "OptAFF04", "Affichage Horloge"},
});
std::optional<PhotoMode> photoModeNamed(std::string_view name);

// The marks the main window's component pages draw over a component picture, each shown by
// a box of that page: the part of c_file.bmp the handheld hides, and the parts of client.bmp
// that the shell's windows use. They mark the page's picture only, never a scene.
struct ComponentOverlayDef {
    std::string_view box;
    std::string_view caption;
    std::string_view component; // as in skin::kComponents
    int page;                   // the main window's wizard page (2: "Etape 02", 3: "Etape 03")
    bool start;                 // ticked at start
    bool shownWhenTicked;       // CheckCFile01 hides its band when ticked
    int x, y, w, h;             // on the component picture
    unsigned colour;            // RRGGBB
    bool filled;                // a filled band, else a one-pixel outline
};
inline constexpr std::array kComponentOverlays = std::to_array<ComponentOverlayDef>({
    {"CheckCFile01", "Zone cachée du c_File.bmp", "c_file.bmp", 2, true, false, 0, 168, 256, 24, 0x808080, true},
    {"CheckInf01", "Fenetre d'information principale", "client.bmp", 3, false, true, 0, 0, 200, 90, 0xFF0000, false},
    {"CheckInf02", "Fenetre d'aide", "client.bmp", 3, false, true, 0, 0, 123, 98, 0xFF00FF, false},
    {"CheckInf03", "Fenetre de lecture des médias", "client.bmp", 3, false, true, 0, 0, 256, 16, 0x0000FF, false},
});

class DisplayOptions : public QObject
{
    Q_OBJECT

public:
    // Applies the start state to the main window's and the photo workshop's scenes.
    explicit DisplayOptions(PreviewScenes &scenes, QObject *parent = nullptr);

    bool isChecked(OptionSide side, DisplayOption option) const { return box(side, option).checked; }
    bool isEnabled(OptionSide side, DisplayOption option) const { return box(side, option).enabled; }
    // A click on a box (or a change the link makes): applies the option to that window's
    // scene, keeps the information window group to one, and sets the linked box. Setting
    // the state a box already has does nothing; so does a box the window lacks.
    void setChecked(OptionSide side, DisplayOption option, bool checked);

    int menuX(OptionSide side) const { return m_menuX[std::size_t(side)]; }
    // "Gauche", "Droite" and "Defaut", in both scenes; each scene is tested on its own.
    void menuLeft();
    void menuRight();
    void menuDefault();

    int progressWidth() const { return m_progressWidth; }
    // One of the progress buttons, in both scenes: percent from 0 to 100 (clamped).
    void setProgress(int percent);

    PhotoMode photoMode() const { return m_mode; }
    // The photo workshop's mode buttons: the scene's elements and both windows' options.
    // Choosing the current mode again applies it again (the option button's click).
    void setPhotoMode(PhotoMode mode);

signals:
    // A box's state or availability changed (the windows' boxes follow).
    void boxChanged(preview::OptionSide side, preview::DisplayOption option);
    void photoModeChanged(preview::PhotoMode mode);

private:
    struct Box {
        bool checked = false;
        bool enabled = true;
    };
    Box &box(OptionSide side, DisplayOption option) { return m_boxes[std::size_t(side)][std::size_t(option)]; }
    const Box &box(OptionSide side, DisplayOption option) const { return m_boxes[std::size_t(side)][std::size_t(option)]; }
    bool exists(OptionSide side, DisplayOption option) const { return !boxOf(side, option).empty(); }
    void setEnabled(OptionSide side, DisplayOption option, bool enabled);
    // Option effects other than the scene's own picture: the dependent box, the compositions.
    void sideEffects(OptionSide side, DisplayOption option, bool checked);
    void applyScene(OptionSide side);

    PreviewScenes &m_scenes;
    std::array<std::array<Box, kDisplayOptionCount>, kOptionSideCount> m_boxes;
    std::array<int, kOptionSideCount> m_menuX{kMenuStartX, kMenuStartX};
    int m_progressWidth;
    PhotoMode m_mode = PhotoMode::Standard;
};

} // namespace preview
