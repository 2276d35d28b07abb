#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The settings of skin.ini: every key the reader knows, how much of its value it keeps,
// the comment the commented layout writes before it, and where the writer leaves an empty
// line. Reader, writer, model and tests all loop over these tables.
namespace skin {

// How the reader takes a value: all of it, or its first six characters; spaces are
// trimmed after the cut.
enum class ReadMode { Whole, First6 };

enum class KeyGroup { Colour, Menu };

struct SettingKey {
    std::string_view name;
    KeyGroup group;
    ReadMode read;
    std::string_view comment;   // interface text key of its comment line ("" = none)
    bool blankAfter;            // the writer ends a group of keys with an empty line here
};

// [SkinInfo], read whole.
struct InfoKey {
    std::string_view name;
    std::string_view comment;
};

inline constexpr std::array<InfoKey, 3> kInfoKeys = {{
    {"Title", "Cmt01"},
    {"Author", "Cmt02"},
    {"LastUpdate", "Cmt03"},
}};

// [ColorCoordination]: the 23 colour keys, then the 9 menu keys, in file order.
inline constexpr std::array<SettingKey, 32> kSettingKeys = {{
    {"DesktopBG", KeyGroup::Colour, ReadMode::Whole, "Cmt04", true},
    {"TitleA_Bright", KeyGroup::Colour, ReadMode::Whole, "Cmt05", false},
    {"TitleA_Dark", KeyGroup::Colour, ReadMode::Whole, "Cmt06", false},
    {"TitleA_BG", KeyGroup::Colour, ReadMode::Whole, "Cmt07", false},
    {"TitleA_Text", KeyGroup::Colour, ReadMode::First6, "Cmt08", false},
    {"TitleA_TextShadow", KeyGroup::Colour, ReadMode::First6, "Cmt09", true},
    {"TitleD_Bright", KeyGroup::Colour, ReadMode::Whole, "Cmt10", false},
    {"TitleD_Dark", KeyGroup::Colour, ReadMode::Whole, "Cmt11", false},
    {"TitleD_BG", KeyGroup::Colour, ReadMode::Whole, "Cmt12", false},
    {"TitleD_Text", KeyGroup::Colour, ReadMode::First6, "Cmt13", true},
    {"ScrollBar", KeyGroup::Colour, ReadMode::Whole, "Cmt14", true},
    {"FrameBright", KeyGroup::Colour, ReadMode::First6, "Cmt15", false},
    {"FrameDark", KeyGroup::Colour, ReadMode::First6, "Cmt16", true},
    {"ClientBG", KeyGroup::Colour, ReadMode::First6, "Cmt17", false},
    {"ClientText", KeyGroup::Colour, ReadMode::First6, "Cmt18", true},
    {"FileSelectBG", KeyGroup::Colour, ReadMode::First6, "Cmt19", false},
    {"FileSelectText", KeyGroup::Colour, ReadMode::First6, "Cmt20", false},
    {"FileSelectCursor", KeyGroup::Colour, ReadMode::First6, "Cmt21", false},
    {"FileSelectPlay", KeyGroup::Colour, ReadMode::First6, "Cmt22", true},
    {"TextViewBG", KeyGroup::Colour, ReadMode::First6, "Cmt23", false},
    {"TextViewText", KeyGroup::Colour, ReadMode::First6, "Cmt24", true},
    {"ProgressEnd", KeyGroup::Colour, ReadMode::Whole, "Cmt25", false},
    {"ProgressLast", KeyGroup::Colour, ReadMode::Whole, "Cmt26", true},
    {"MWC_MenuSelectBG", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_MenuSelectText", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_MenuText", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_MenuLetfBG", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_MenuSubSelectBG", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_MenuSubSelectText", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_MenuSubText", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_MenuSubFlag", KeyGroup::Menu, ReadMode::First6, "", false},
    {"MWC_ICOSelect", KeyGroup::Menu, ReadMode::First6, "Cmt28", false},
}};

inline constexpr std::size_t kColourKeyCount = 23;
inline constexpr std::size_t kMenuKeyCount = 9;
// The menu key that the older layout lacks and that every reading ends with a value for.
inline constexpr std::string_view kIcoSelectKey = "MWC_ICOSelect";
inline constexpr std::string_view kIcoSelectFallback = "000000";
// Comment before the menu keys as a group.
inline constexpr std::string_view kMenuGroupComment = "Cmt27";

// The menu background comment line, held and written as a setting of its own.
inline constexpr std::string_view kMenuBackgroundKey = "menu_background";
inline constexpr std::string_view kMenuBackgroundLine = ";menu background file name:submenu.bmp,size:170*170";

// The ten [OverrideWindowRect_*] sections, in file order, with their comment keys.
struct WindowRectSection {
    std::string_view name;      // e.g. "OverrideWindowRect_About"
    std::string_view comment;
};

inline constexpr std::array<WindowRectSection, 10> kWindowRectSections = {{
    {"OverrideWindowRect_About", "Cmt29"},
    {"OverrideWindowRect_Help", "Cmt30"},
    {"OverrideWindowRect_PlayControl", "Cmt31"},
    {"OverrideWindowRect_FileSelect", "Cmt32"},
    {"OverrideWindowRect_PicView", "Cmt33"},
    {"OverrideWindowRect_TextView", "Cmt34"},
    {"OverrideWindowRect_Progress", "Cmt35"},
    {"OverrideWindowRect_SetNext", "Cmt36"},
    {"OverrideWindowRect_FileInfo", "Cmt37"},
    {"OverrideWindowRect_DateTime", "Cmt38"},
}};

// The four values of a rectangle, in the order they are written.
inline constexpr std::array<std::string_view, 4> kWindowRectFields = {"x", "y", "w", "h"};

// Explanation written before the rectangles by the commented layout.
inline constexpr std::array<std::string_view, 7> kWindowRectComments = {
    "Cmt39", "Cmt40", "Cmt41", "Cmt42", "Cmt43", "Cmt44", "Cmt45"};

constexpr int settingKeyIndex(std::string_view name)
{
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        if (kSettingKeys[i].name == name)
            return int(i);
    }
    return -1;
}

static_assert(settingKeyIndex("MWC_MenuSelectBG") == int(kColourKeyCount));
static_assert(settingKeyIndex(kIcoSelectKey) == int(kSettingKeys.size()) - 1);
static_assert(kColourKeyCount + kMenuKeyCount == kSettingKeys.size());

} // namespace skin
