#pragma once

#include <array>
#include <string_view>

// The colour editor's 32 key rows in page order (the settings table is in file order).
// Every loop of the window, of the command line and of the tests reads this table.
namespace editors {

struct ColourKeyRow {
    int page;                   // 0 to 2: the tab page holding the row
    int y;                      // top of the row, relative to the page
    std::string_view key;       // the setting, and the objectName of its text box
    std::string_view label;     // objectName of the description label; a text key unless `fixedText` is set
    std::string_view fixedText; // the description when no text key names it (UTF-8), else ""
    std::string_view swatch;    // objectName of the swatch
    std::string_view plus;      // objectName of the "+" button
};

inline constexpr std::array<ColourKeyRow, 32> kColourKeyRows = {{
    // Menu bar.
    {0, 57, "MWC_MenuSelectBG", "Ligne07001", "", "MSBGc", "cmdMSBG"},
    {0, 77, "MWC_MenuSelectText", "Ligne07002", "", "MSTc", "cmdMST"},
    {0, 97, "MWC_MenuText", "Ligne07003", "", "MTc", "cmdMT"},
    {0, 117, "MWC_MenuLetfBG", "Ligne07004", "", "MLBGc", "cmdMLBG"},
    {0, 137, "MWC_MenuSubSelectBG", "Ligne07005", "", "MSSBGc", "cmdMSSBG"},
    {0, 157, "MWC_MenuSubSelectText", "Ligne07006", "", "MSSTc", "cmdMSST"},
    {0, 177, "MWC_MenuSubText", "Ligne07007", "", "MSTbc", "cmdMSTb"},
    {0, 197, "MWC_MenuSubFlag", "Ligne07008", "", "MSFc", "cmdMSF"},
    {0, 217, "ClientBG", "Ligne07009", "", "CBGc", "cmdCBG"},
    // Navigation screen and desktop.
    {1, 57, "FrameBright", "Ligne07010", "", "FBc", "cmdFB"},
    {1, 77, "FrameDark", "Ligne07011", "", "FDc", "cmdFD"},
    {1, 117, "FileSelectCursor", "Ligne07012", "", "FSCc", "cmdFSC"},
    {1, 137, "FileSelectPlay", "Ligne07013", "", "FSPc", "cmdFSP"},
    {1, 157, "FileSelectBG", "Ligne07014", "", "FSBGc", "cmdFSBG"},
    {1, 177, "FileSelectText", "Ligne07015", "", "FSTc", "cmdFST"},
    {1, 197, "MWC_ICOSelect", "Label2", "Cadre de sélection", "FSMWCICOS", "CmdMWCICOS"},
    {1, 237, "TitleA_Text", "Ligne07016", "", "TATc", "cmdTAT"},
    {1, 257, "TitleA_TextShadow", "Ligne07017", "", "TATSc", "cmdTATS"},
    {1, 277, "TitleD_Text", "Ligne07018", "", "TDTc", "cmdTDT"},
    {1, 297, "ClientText", "Ligne07019", "", "CTc", "cmdCT"},
    {1, 323, "TitleA_BG", "Ligne07020", "", "TABGc", "cmdTABG"},
    {1, 343, "TitleA_Bright", "Ligne07021", "", "TABc", "cmdTAB"},
    {1, 363, "TitleA_Dark", "Ligne07022", "", "TADc", "cmdTAD"},
    {1, 383, "TitleD_BG", "Ligne07023", "", "TDBGc", "cmdTDBG"},
    {1, 403, "TitleD_Bright", "Ligne07024", "", "TDBc", "cmdTDB"},
    {1, 423, "TitleD_Dark", "Ligne07025", "", "TDDc", "cmdTDD"},
    {1, 443, "DesktopBG", "Ligne07026", "", "DBGc", "cmdDBG"},
    // Other colours.
    {2, 57, "ProgressEnd", "Ligne07027", "", "PEc", "cmdPE"},
    {2, 77, "ProgressLast", "Ligne07028", "", "PLc", "cmdPL"},
    {2, 97, "ScrollBar", "Ligne07029", "", "SBc", "cmdSB"},
    {2, 117, "TextViewBG", "Ligne07030", "", "TVBGc", "cmdTVBG"},
    {2, 137, "TextViewText", "Ligne07031", "", "TVTc", "cmdTVT"},
}};

// The row of a key; nullptr for a name that is no colour key.
constexpr const ColourKeyRow *colourKeyRow(std::string_view key)
{
    for (const ColourKeyRow &row : kColourKeyRows) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// The key-name label of a row: on the menu-bar page without the "MWC_" prefix.
constexpr std::string_view shownKeyName(const ColourKeyRow &row)
{
    constexpr std::string_view prefix = "MWC_";
    if (row.page == 0 && row.key.substr(0, prefix.size()) == prefix)
        return row.key.substr(prefix.size());
    return row.key;
}

} // namespace editors
