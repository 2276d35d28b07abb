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
    std::string_view label;     // objectName of the description label, which is its text key but for Label2
    std::string_view text;      // the description before a language file is applied (UTF-8)
    std::string_view swatch;    // objectName of the swatch
    std::string_view plus;      // objectName of the "+" button
};

inline constexpr std::array<ColourKeyRow, 32> kColourKeyRows = {{
    // Menu bar.
    {0, 57, "MWC_MenuSelectBG", "Ligne07001", "Curseur des menus/Texte multisave", "MSBGc", "cmdMSBG"},
    {0, 77, "MWC_MenuSelectText", "Ligne07002", "Texte du menu actif", "MSTc", "cmdMST"},
    {0, 97, "MWC_MenuText", "Ligne07003", "Texte du menu inactif", "MTc", "cmdMT"},
    {0, 117, "MWC_MenuLetfBG", "Ligne07004", "Barre verticale des menus", "MLBGc", "cmdMLBG"},
    {0, 137, "MWC_MenuSubSelectBG", "Ligne07005", "Curseur des sous-menu", "MSSBGc", "cmdMSSBG"},
    {0, 157, "MWC_MenuSubSelectText", "Ligne07006", "Texte des sous-menu actif", "MSSTc", "cmdMSST"},
    {0, 177, "MWC_MenuSubText", "Ligne07007", "Texte des sous-menu inactif", "MSTbc", "cmdMSTb"},
    {0, 197, "MWC_MenuSubFlag", "Ligne07008", "Désignateur de sous-menu", "MSFc", "cmdMSF"},
    {0, 217, "ClientBG", "Ligne07009", "Fond des menus déroulants", "CBGc", "cmdCBG"},
    // Navigation screen and desktop.
    {1, 57, "FrameBright", "Ligne07010", "Contour gauche et supérieur", "FBc", "cmdFB"},
    {1, 77, "FrameDark", "Ligne07011", "Contour droit et inférieur", "FDc", "cmdFD"},
    {1, 117, "FileSelectCursor", "Ligne07012", "Curseur de selection des fichiers", "FSCc", "cmdFSC"},
    {1, 137, "FileSelectPlay", "Ligne07013", "Curseur du fichier lut précédant", "FSPc", "cmdFSP"},
    {1, 157, "FileSelectBG", "Ligne07014", "Texte du fichier selectionné", "FSBGc", "cmdFSBG"},
    {1, 177, "FileSelectText", "Ligne07015", "Texte des fichiers non selectionné", "FSTc", "cmdFST"},
    {1, 197, "MWC_ICOSelect", "Label2", "Cadre de sélection", "FSMWCICOS", "CmdMWCICOS"},
    {1, 237, "TitleA_Text", "Ligne07016", "Texte des barres de titre active", "TATc", "cmdTAT"},
    {1, 257, "TitleA_TextShadow", "Ligne07017", "Ombre du texte des barres de titre", "TATSc", "cmdTATS"},
    {1, 277, "TitleD_Text", "Ligne07018", "Texte des barres de titre inactives", "TDTc", "cmdTDT"},
    {1, 297, "ClientText", "Ligne07019", "Texte des fenêtres d'informations", "CTc", "cmdCT"},
    {1, 323, "TitleA_BG", "Ligne07020", "Fond de la barre de titre active", "TABGc", "cmdTABG"},
    {1, 343, "TitleA_Bright", "Ligne07021", "Barre de titre active", "TABc", "cmdTAB"},
    {1, 363, "TitleA_Dark", "Ligne07022", "Ombre des Barre de titre actives", "TADc", "cmdTAD"},
    {1, 383, "TitleD_BG", "Ligne07023", "Fond des barres de titre inactives", "TDBGc", "cmdTDBG"},
    {1, 403, "TitleD_Bright", "Ligne07024", "Barre de titre inactive", "TDBc", "cmdTDB"},
    {1, 423, "TitleD_Dark", "Ligne07025", "Ombre des Barres de titre inactives", "TDDc", "cmdTDD"},
    {1, 443, "DesktopBG", "Ligne07026", "Fond du bureau", "DBGc", "cmdDBG"},
    // Other colours.
    {2, 57, "ProgressEnd", "Ligne07027", "Fond de la barre de progression(1)", "PEc", "cmdPE"},
    {2, 77, "ProgressLast", "Ligne07028", "Fond de la barre de progression(2)", "PLc", "cmdPL"},
    {2, 97, "ScrollBar", "Ligne07029", "Fond de la barre de défilement (sb_bg) ", "SBc", "cmdSB"},
    {2, 117, "TextViewBG", "Ligne07030", "Fond de la fenêtre texte", "TVBGc", "cmdTVBG"},
    {2, 137, "TextViewText", "Ligne07031", "Texte dans les fenêtres textes", "TVTc", "cmdTVT"},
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
