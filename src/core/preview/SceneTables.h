/*
 * Holds the constant tables behind the three scenes: one ElementDef row per element, the colour
 * keys that colour those elements, each key's default colour, and the stops that cut long texts
 * short. Each row of kElements carries its geometry, a caption for texts, its starting visibility,
 * a mask of the windows that have it, and either a fixed colour or kFromKey. kKeyTargets binds a
 * key to a single element name or to a numbered group. keyDefault and elementIndex look names up
 * linearly, and because they are constexpr the compile-time checks in SceneTables.cpp can use
 * them. The renderer reads textStop for every text element it draws.
 */
#pragma once

#include "preview/SceneElement.h"

#include <array>
#include <optional>
#include <string_view>

// The element tables of the three scenes, the colour keys bound to them, and which
// elements copy which component. Within a screen, rows run front to back; the clipped
// pictures of the progress bar are drawn in front of every other element.
namespace preview {

// Colour of an element whose colour comes from a key (the key's default until it is set).
inline constexpr QRgb kFromKey = 0;

namespace tables {

using K = ElementKind;
using S = Screen;
using A = Align;
// One- and two-letter masks keep each table row on one line. MP marks rows present in the main
// window and the photo workshop but not the colour editor, such as the multi-save buttons and the
// media bar; C alone marks the text-window sample.
inline constexpr WindowMask M = kMain, C = kEditor, P = kPhoto, MP = kMain | kPhoto, MC = kMain | kEditor,
                            All = kAllWindows;
// Fill a row's `shown` field. Hidden rows, such as the photo workshop's "Set Patch" texts and
// check boxes, start invisible.
inline constexpr bool Shown = true, Hidden = false;

// clang-format off
inline constexpr std::array kElements = std::to_array<ElementDef>({
    // --- Top screen ------------------------------------------------------------------------
    // Whole-screen pictures of the photo workshop's display modes, one row lower than the screen.
    {"Imglogo",          K::Picture, S::Top, 0, 1, 256, 192, "", A::Left, Hidden, P, 0},
    {"imgclient",        K::Picture, S::Top, 0, 1, 256, 192, "", A::Left, Hidden, P, 0},
    {"ImgHorlogeHaut",   K::Picture, S::Top, 0, 1, 256, 192, "", A::Left, Hidden, P, 0},

    {"TMWC_ICOSelect",   K::OutlineRect, S::Top, 194, 30, 33, 33, "", A::Left, Shown, All, kFromKey},
    {"TFrameDark(8)",    K::Line, S::Top, 96, 24, 96, 88, "", A::Left, Shown, All, kFromKey},
    {"TFrameDark(7)",    K::Line, S::Top, 32, 88, 97, 88, "", A::Left, Shown, All, kFromKey},
    {"TFrameBright(8)",  K::Line, S::Top, 32, 24, 32, 89, "", A::Left, Shown, All, kFromKey},
    // The drop-down menu's top edge has index 9 in the photo workshop.
    {"TFrameBright(7)",  K::Line, S::Top, 32, 24, 97, 24, "", A::Left, Shown, MC, kFromKey},
    {"TFrameBright(9)",  K::Line, S::Top, 32, 24, 97, 24, "", A::Left, Shown, P, kFromKey},
    {"TFrameBright(1)",  K::Line, S::Top, 0, 24, 256, 24, "", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuSelectText", K::Text, S::Top, 34, 6, 0, 0, "Sauver", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuText1",   K::Text, S::Top, 85, 6, 46, 0, "Autres", A::Centre, Shown, All, kFromKey},
    {"TMWC_MenuText2",   K::Text, S::Top, 148, 6, 0, 0, "Options", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuText3",   K::Text, S::Top, 219, 6, 0, 0, "Aide", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuSelectBG", K::FilledRect, S::Top, 32, 2, 39, 22, "", A::Left, Shown, All, kFromKey},
    {"TFrameBright(0)",  K::Line, S::Top, 0, 24, 0, 192, "", A::Left, Shown, All, kFromKey},
    {"TFrameDark(0)",    K::Line, S::Top, 255, 24, 255, 192, "", A::Left, Shown, All, kFromKey},
    {"TFrameDark(1)",    K::Line, S::Top, 0, 191, 255, 191, "", A::Left, Shown, All, kFromKey},
    {"imgcheckA",        K::Picture, S::Top, 37, 56, 12, 12, "", A::Left, Shown, All, 0},
    {"TMWC_MenuSubFlag", K::FilledCircle, S::Top, 88, 60, 6, 6, "", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuSubSelectText", K::Text, S::Top, 56, 56, 0, 0, "512K", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuSubSelectBG", K::FilledRect, S::Top, 53, 55, 44, 17, "", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuLetfBG",  K::FilledRect, S::Top, 35, 24, 18, 65, "", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuSubText(0)", K::Text, S::Top, 56, 26, 0, 0, "4K", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuSubText(1)", K::Text, S::Top, 56, 40, 0, 0, "64K", A::Left, Shown, All, kFromKey},
    {"TMWC_MenuSubText(2)", K::Text, S::Top, 56, 72, 0, 0, "2M/4M", A::Left, Shown, All, kFromKey},
    {"ImgsubmenuA",      K::Picture, S::Top, 32, 24, 65, 65, "", A::Left, Shown, All, 0},
    {"imgIconeJeu(0)",   K::Picture, S::Top, 194, 30, 32, 32, "", A::Left, Shown, All, 0},
    {"TFileSelectBG(0)", K::Text, S::Top, 184, 64, 0, 0, "Palomir", A::Left, Shown, All, kFromKey},
    {"TFileSelectBG(1)", K::Text, S::Top, 124, 64, 0, 0, "Medias/", A::Left, Shown, All, kFromKey},
    {"TFileSelectText(0)", K::Text, S::Top, 63, 64, 0, 0, "Homebrews", A::Left, Shown, All, kFromKey},
    {"TFileSelectText(1)", K::Text, S::Top, 4, 64, 0, 0, ".../", A::Left, Shown, All, kFromKey},
    {"TFileSelectCursor", K::FilledRect, S::Top, 181, 64, 60, 17, "", A::Left, Shown, All, kFromKey},
    {"TFileSelectPlay",  K::FilledRect, S::Top, 121, 64, 60, 17, "", A::Left, Shown, All, kFromKey},
    {"Imgsb_bodyA(0)",   K::Picture, S::Top, 247, 47, 8, 120, "", A::Left, Shown, All, 0},
    {"Imgsb_partA(0)",   K::Picture, S::Top, 247, 42, 8, 8, "", A::Left, Shown, All, 0},
    {"Imgsb_partA(1)",   K::Picture, S::Top, 247, 164, 8, 8, "", A::Left, Shown, All, 0},
    {"Imgsb_bgA(0)",     K::Picture, S::Top, 247, 24, 8, 167, "", A::Left, Shown, All, 0},
    {"imgQBMenuA",       K::Picture, S::Top, 0, 0, 256, 24, "", A::Left, Shown, All, 0},
    // 192 rows from row 24: its last 24 rows fall outside the screen and are never seen.
    {"imgC_FileA",       K::Picture, S::Top, 0, 24, 256, 192, "", A::Left, Shown, All, 0},

    // --- Bottom screen ---------------------------------------------------------------------
    {"imgc_textA",       K::Picture, S::Bottom, 0, 0, 256, 192, "", A::Left, Hidden, P, 0},
    {"ImgHorlogeBas",    K::FilledRect, S::Bottom, 0, 0, 256, 192, "", A::Left, Hidden, P, 0xFF000000},
    // The photo workshop's "Set Patch" window.
    {"TClienttext(8)",   K::Text, S::Bottom, 43, 65, 0, 0, "Enable Patch", A::Left, Hidden, P, kFromKey},
    {"TClienttext(9)",   K::Text, S::Bottom, 43, 80, 0, 0, "Patch SD Card", A::Left, Hidden, P, kFromKey},
    {"TClienttext(10)",  K::Text, S::Bottom, 43, 92, 0, 0, "Enable Cheat", A::Left, Hidden, P, kFromKey},
    {"TClienttext(11)",  K::Text, S::Bottom, 43, 106, 0, 0, "Patch Saver", A::Left, Hidden, P, kFromKey},
    {"TClienttext(12)",  K::Text, S::Bottom, 43, 120, 0, 0, "Enable Reset", A::Left, Hidden, P, kFromKey},
    {"TClienttext(13)",  K::Text, S::Bottom, 136, 80, 0, 0, "Enable DMA", A::Left, Hidden, P, kFromKey},
    {"TClienttext(14)",  K::Text, S::Bottom, 136, 92, 0, 0, "Enable Guide", A::Left, Hidden, P, kFromKey},
    {"TClienttext(15)",  K::Text, S::Bottom, 136, 106, 0, 0, "Fix Downplay", A::Left, Hidden, P, kFromKey},
    {"TClienttext(16)",  K::Text, S::Bottom, 136, 120, 0, 0, "RealTime Save", A::Left, Hidden, P, kFromKey},
    {"imgcheckA2(0)",    K::Picture, S::Bottom, 29, 66, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(1)",    K::Picture, S::Bottom, 29, 79, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(2)",    K::Picture, S::Bottom, 29, 92, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(3)",    K::Picture, S::Bottom, 29, 106, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(4)",    K::Picture, S::Bottom, 29, 120, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(5)",    K::Picture, S::Bottom, 121, 79, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(6)",    K::Picture, S::Bottom, 121, 92, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(7)",    K::Picture, S::Bottom, 121, 106, 12, 12, "", A::Left, Hidden, P, 0},
    {"imgcheckA2(8)",    K::Picture, S::Bottom, 121, 120, 12, 12, "", A::Left, Hidden, P, 0},
    {"ImgSaveA",         K::Picture, S::Bottom, 121, 63, 25, 15, "", A::Left, Hidden, P, 0},
    {"ImgDefaultA2",     K::Picture, S::Bottom, 148, 63, 40, 15, "", A::Left, Hidden, P, 0},

    {"TFrameDark(6)",    K::Line, S::Bottom, 0, 176, 255, 176, "", A::Left, Hidden, MP, kFromKey},
    {"TMWC_MenuSelectBGMultisave", K::Text, S::Bottom, 32, 65, 0, 0, "Default Saver", A::Left, Hidden, MP, kFromKey},
    {"MultiSaveSelect",  K::FilledRect, S::Bottom, 30, 65, 195, 17, "", A::Left, Hidden, MP, 0xFF2D95FF},
    {"ImgCOPY",          K::Picture, S::Bottom, 168, 128, 28, 15, "", A::Left, Hidden, MP, 0},
    {"ImgDELA",          K::Picture, S::Bottom, 136, 128, 24, 15, "", A::Left, Hidden, MP, 0},
    {"ImgDefaultA",      K::Picture, S::Bottom, 88, 128, 40, 15, "", A::Left, Hidden, MP, 0},
    {"ImgADDA",          K::Picture, S::Bottom, 56, 128, 24, 15, "", A::Left, Hidden, MP, 0},
    {"Tsdspeed",         K::Text, S::Bottom, 96, 95, 57, 0, "05", A::Centre, Hidden, MP, 0xFFFFFFFF},
    {"TClienttext(7)",   K::Text, S::Bottom, 64, 78, 121, 0, "SD Speed", A::Centre, Hidden, MP, kFromKey},
    {"TFrameBright(4)",  K::Line, S::Bottom, 23, 59, 23, 148, "", A::Left, Shown, All, kFromKey},
    {"TFrameBright(5)",  K::Line, S::Bottom, 23, 59, 237, 59, "", A::Left, Shown, All, kFromKey},
    {"TFrameDark(4)",    K::Line, S::Bottom, 23, 148, 237, 148, "", A::Left, Shown, All, kFromKey},
    {"TFrameDark(5)",    K::Line, S::Bottom, 237, 59, 237, 148, "", A::Left, Shown, All, kFromKey},
    {"imgIconeJeu(1)",   K::Picture, S::Bottom, 29, 61, 32, 32, "", A::Left, Shown, All, 0},
    {"ImgchangeA",       K::Picture, S::Bottom, 192, 64, 35, 15, "", A::Left, Shown, All, 0},
    {"ImgmulitsvA",      K::Picture, S::Bottom, 170, 80, 57, 15, "", A::Left, Shown, All, 0},
    {"ImgsetpatchA",     K::Picture, S::Bottom, 179, 97, 48, 15, "", A::Left, Shown, All, 0},
    {"TClienttext(0)",   K::Text, S::Bottom, 69, 64, 0, 0, "Save Size:512.0K", A::Left, Shown, All, kFromKey},
    {"TClienttext(1)",   K::Text, S::Bottom, 69, 78, 0, 0, "Release NO.:Unk.", A::Left, Shown, All, kFromKey},
    {"TClienttext(2)",   K::Text, S::Bottom, 29, 95, 0, 0, "Type:SKIN", A::Left, Shown, All, kFromKey},
    {"TClienttext(3)",   K::Text, S::Bottom, 29, 109, 0, 0, "Alias: PALOMI~1.PLM", A::Left, Shown, All, kFromKey},
    {"TClienttext(4)",   K::Text, S::Bottom, 29, 122, 0, 0, "Author/Skin Name:", A::Left, Shown, All, kFromKey},
    {"TClienttext(5)",   K::Text, S::Bottom, 29, 134, 0, 0, "Palomir", A::Left, Shown, All, kFromKey},
    {"TTitleA_Text",     K::Text, S::Bottom, 29, 43, 0, 0, "File Info //MPCF/Palomir 1files ", A::Left, Shown, All, kFromKey},
    {"TTitleD_Text",     K::Text, S::Bottom, 96, 176, 153, 0, "2008/11/29 14:00:00 25.5C ", A::Right, Shown, All, kFromKey},
    {"TTitleA_TextShadow(1)", K::Text, S::Bottom, 97, 178, 153, 0, "2008/11/29 14:00:00 25.5C ", A::Right, Hidden, All, kFromKey},
    {"imgtitledA",       K::Picture, S::Bottom, 0, 176, 256, 16, "", A::Left, Shown, All, 0},
    {"Imgsb_bodyA(1)",   K::Picture, S::Bottom, 229, 69, 8, 70, "", A::Left, Shown, All, 0},
    {"Imgsb_partA(3)",   K::Picture, S::Bottom, 229, 64, 8, 8, "", A::Left, Shown, All, 0},
    {"Imgsb_partA(2)",   K::Picture, S::Bottom, 229, 136, 8, 8, "", A::Left, Shown, All, 0},
    {"TTitleA_TextShadow(0)", K::Text, S::Bottom, 30, 44, 0, 0, "File Info //MPCF/Palomir 1files ", A::Left, Shown, All, kFromKey},
    {"imgtitleaA",       K::Picture, S::Bottom, 23, 43, 214, 16, "", A::Left, Shown, All, 0},
    {"Imgsb_bgA(1)",     K::Picture, S::Bottom, 229, 59, 8, 90, "", A::Left, Shown, All, 0},
    // 200 columns of client.bmp stretched to 206.
    {"imgInfosA",        K::Picture, S::Bottom, 23, 59, 206, 90, "", A::Left, Shown, All, 0},
    {"TTitleD_Text2",    K::Text, S::Bottom, 3, 128, 0, 0, "Palomir QBX1.mp3", A::Left, Hidden, MP, kFromKey},
    {"TFrameBright(6)",  K::Line, S::Bottom, 0, 142, 256, 142, "", A::Left, Hidden, MP, kFromKey},
    {"TFrameDark(2)",    K::Line, S::Bottom, 256, 142, 256, 176, "", A::Left, Hidden, MP, kFromKey},
    {"TFrameBright(2)",  K::Line, S::Bottom, 0, 142, 0, 176, "", A::Left, Hidden, MP, kFromKey},
    {"TClienttext(6)",   K::Text, S::Bottom, 3, 146, 0, 0, "Volume:x100 MusicNext:NormalLoop", A::Left, Hidden, MP, kFromKey},
    {"imgtitledA2",      K::Picture, S::Bottom, 0, 128, 256, 16, "", A::Left, Hidden, MP, 0},
    {"ImgMediaBarre",    K::Picture, S::Bottom, 0, 144, 256, 16, "", A::Left, Hidden, MP, 0},
    {"imgDesktopA",      K::Picture, S::Bottom, 0, 0, 256, 192, "", A::Left, Shown, All, 0},
    // In front of everything (clipped pictures), the filled part in front of the background.
    {"imgprgbara",       K::ClippedPicture, S::Bottom, 1, 160, 128, 16, "", A::Left, Hidden, MP, 0},
    {"imgprgbard",       K::ClippedPicture, S::Bottom, 1, 160, 255, 16, "", A::Left, Hidden, MP, 0},

    // --- The colour editor's text-window sample (outside the two screens) -------------------
    {"TTextViewText",    K::Text, S::TextView, 8, 8, 0, 0, "Couleur du texte dans les fenêtres textes", A::Left, Shown, C, kFromKey},
    {"imgC_TextA",       K::Picture, S::TextView, 0, 0, 256, 192, "", A::Left, Shown, C, 0},
});

// A colour key and the elements it colours: one element, or the members first..last of a group
// "name(i)". A member a scene lacks is skipped.
struct KeyTarget {
    // Looked up in kKeyDefaults; a key with no default fails targetsExist and so the build.
    std::string_view key;
    // The full name when `first` is -1. Otherwise it is the stem to which "(i)" is appended, so
    // "TFrameBright" with 0..9 stands for TFrameBright(0) through TFrameBright(9).
    std::string_view element;
    // An inclusive range with `last`. Both stay -1 for a single element.
    int first = -1; // -1: `element` is a whole name
    int last = -1;
};

// A key may colour several rows: TitleD_Text colours TTitleD_Text and TTitleD_Text2, and
// MWC_MenuText colours the three unselected menu texts. MWC_MenuSelectBG colours both a filled
// rectangle and the text TMWC_MenuSelectBGMultisave. Keys such as ClientBG, DesktopBG and the
// TitleA_/TitleD_ frame keys have a default but no row here, so through this table they colour no
// element. Rows are not ordered by key; each is independent.
inline constexpr std::array kKeyTargets = std::to_array<KeyTarget>({
    {"FrameBright", "TFrameBright", 0, 9},
    {"FrameDark", "TFrameDark", 0, 8},
    {"FileSelectCursor", "TFileSelectCursor"},
    {"FileSelectPlay", "TFileSelectPlay"},
    {"FileSelectBG", "TFileSelectBG", 0, 1},
    {"FileSelectText", "TFileSelectText", 0, 1},
    {"TitleA_Text", "TTitleA_Text"},
    {"TitleA_TextShadow", "TTitleA_TextShadow", 0, 1},
    {"TitleD_Text", "TTitleD_Text"},
    {"TitleD_Text", "TTitleD_Text2"},
    {"ClientText", "TClienttext", 0, 16},
    {"MWC_MenuSelectBG", "TMWC_MenuSelectBG"},
    {"MWC_MenuSelectBG", "TMWC_MenuSelectBGMultisave"},
    {"MWC_MenuSelectText", "TMWC_MenuSelectText"},
    {"MWC_MenuText", "TMWC_MenuText1"},
    {"MWC_MenuText", "TMWC_MenuText2"},
    {"MWC_MenuText", "TMWC_MenuText3"},
    {"MWC_MenuLetfBG", "TMWC_MenuLetfBG"},
    {"MWC_MenuSubSelectBG", "TMWC_MenuSubSelectBG"},
    {"MWC_MenuSubSelectText", "TMWC_MenuSubSelectText"},
    {"MWC_MenuSubText", "TMWC_MenuSubText", 0, 2},
    {"MWC_MenuSubFlag", "TMWC_MenuSubFlag"},
    {"MWC_ICOSelect", "TMWC_ICOSelect"},
    {"TextViewText", "TTextViewText"},
});

// The default colour of each of the 32 colour keys: shown for "-1", the empty text and,
// for the menu keys, the key's commented placeholder.
struct KeyDefault {
    // Compared with the names in skin::kSettingKeys by the compile-time checks, so it must be
    // spelt exactly as the skin spells it.
    std::string_view key;
    QRgb colour;
};

// Two rows per line only for layout; keyDefault scans the array, so the order carries no meaning.
// The checks require that each setting key appears exactly once and that the count equals the
// number of setting keys.
inline constexpr std::array kKeyDefaults = std::to_array<KeyDefault>({
    {"MWC_MenuSelectBG", 0xFFFFFFFF},   {"MWC_MenuSelectText", 0xFF000000},
    {"MWC_MenuText", 0xFF7292C8},       {"MWC_MenuLetfBG", 0xFF7292C8},
    {"MWC_MenuSubSelectBG", 0xFF7292C8}, {"MWC_MenuSubSelectText", 0xFFFFFFFF},
    {"MWC_MenuSubText", 0xFF000000},    {"MWC_MenuSubFlag", 0xFF000000},
    {"ClientBG", 0xFFD8E6F5},           {"FrameBright", 0xFF8EB1E9},
    {"FrameDark", 0xFF7292C8},          {"FileSelectCursor", 0xFF2D95FF},
    {"FileSelectPlay", 0xFF83B6EA},     {"FileSelectBG", 0xFFEDF5FD},
    {"FileSelectText", 0xFF000000},     {"MWC_ICOSelect", 0xFF000000},
    {"TitleA_Text", 0xFFFFFFFF},        {"TitleA_TextShadow", 0xFF3C64B4},
    {"TitleD_Text", 0xFFFFFFFF},        {"ClientText", 0xFF000000},
    {"TitleA_BG", 0xFF000000},          {"TitleA_Bright", 0xFF000000},
    {"TitleA_Dark", 0xFF000000},        {"TitleD_BG", 0xFF000000},
    {"TitleD_Bright", 0xFF000000},      {"TitleD_Dark", 0xFF000000},
    {"DesktopBG", 0xFF000000},          {"ProgressEnd", 0xFF000000},
    {"ProgressLast", 0xFF000000},       {"ScrollBar", 0xFF000000},
    {"TextViewBG", 0xFF7292C8},         {"TextViewText", 0xFF000000},
});

// clang-format on

constexpr const KeyDefault *keyDefault(std::string_view key)
{
    // A linear scan that returns the first match, which is the only one once the checks pass. The
    // pointer refers into the static array, so it stays valid for the program's lifetime. An
    // unknown key gives nullptr, which targetsExist turns into a build failure.
    for (const KeyDefault &d : kKeyDefaults) {
        if (d.key == key)
            return &d;
    }
    return nullptr;
}

constexpr int elementIndex(std::string_view name)
{
    // Matches full names only, "(i)" suffix included, so "TFrameBright" alone gives -1. The index
    // is the row's position in kElements, front to back within a screen.
    for (std::size_t i = 0; i < kElements.size(); ++i) {
        if (kElements[i].name == name)
            return int(i);
    }
    return -1;
}

} // namespace tables

// The menu titles, in the order of the interface texts Skin01 to Skin04.
// Texts of the shell's windows that stop where the window draws something else: the title
// bar's text before its close button (columns 223-236), the information window's lines before
// its scroll bar (column 229). `right` is the last column a text may light, in screen pixels.
struct TextStop {
    // Matched exactly, so group members are listed one by one, as TClienttext(0) to (5) are.
    std::string_view element;
    // The renderer adds the screen's x origin and keeps the smaller of this and the screen's right
    // edge. A stop can therefore only shorten a text, for example "Alias: PALOMI~1.PLM" from x 29
    // is cut after column 227.
    int right;
};
// Texts not listed here are cut only at the edge of their screen. TTitleA_TextShadow(1),
// TTitleD_Text and TClienttext(6) to (16) have no entry.
inline constexpr std::array kTextStops = std::to_array<TextStop>({
    {"TTitleA_Text", 221}, {"TTitleA_TextShadow(0)", 221},
    {"TClienttext(0)", 227}, {"TClienttext(1)", 227}, {"TClienttext(2)", 227},
    {"TClienttext(3)", 227}, {"TClienttext(4)", 227}, {"TClienttext(5)", 227},
});

constexpr std::optional<int> textStop(std::string_view element)
{
    // A linear scan, run once for each text element drawn; with eight rows the cost stays small.
    for (const TextStop &stop : kTextStops) {
        if (stop.element == element)
            return stop.right;
    }
    return std::nullopt;
}

// Each name is a top-screen Text row of kElements, with captions "Sauver", "Autres", "Options" and
// "Aide" at x 34, 85, 148 and 219; only the second is centred, in a width of 46.
inline constexpr std::array<std::string_view, 4> kMenuTitleElements = {
    "TMWC_MenuSelectText", "TMWC_MenuText1", "TMWC_MenuText2", "TMWC_MenuText3"};

} // namespace preview
