/*
 * Builds, once, the list of caption targets: for each text key, every window control whose caption
 * it writes, with a tab index for page captions. The list is gathered from five sources in turn.
 * These are key ranges that write controls of their own name, tab pages, differently named
 * controls, the component lists that show CMD07, and the command rows. The list is then stably
 * sorted by each key's position in i18n::kTextKeys, so all targets of a key are adjacent and keep
 * the order in which they were gathered. all() builds it on first use and returns the same vector
 * afterwards.
 */
#include "app/CaptionTargets.h"

#include "app/RebuildLists.h"
#include "i18n/TextTable.h"

#include <algorithm>
#include <utility>

namespace captiontargets {

namespace {

// The window names carried by every target; the tables refer to windows only through these.
constexpr std::string_view kMain = "Lanceur";
constexpr std::string_view kEditor = "LanceurINI";
constexpr std::string_view kCommands = "LanceurCommandesIcones";
constexpr std::string_view kOptions = "LanceurOptions";
constexpr std::string_view kPhoto = "LanceurPhoto";
constexpr std::string_view kReport = "LanceurResult";

// Keys from `first` to `last` in table order, each writing the control of its own name.
struct SameNamed {
    // The window whose controls the range writes.
    std::string_view window;
    // First and last keys of the range, both included, taken by their position in kTextKeys rather
    // than by name order.
    std::string_view first;
    std::string_view last;
};

// Each row expands to one target per key lying between its two keys in the text table. {kMain,
// "Titre01", "Titre05"} gives one main-window target for each key from Titre01's row through
// Titre05's. Ranges may overlap across windows: STitre11 to STitre14 fall inside the main window's
// STitre01 to STitre14 and also have a photo row, so each of those keys writes a control in both
// windows.
constexpr SameNamed kSameNamed[] = {
    {kMain, "Titre01", "Titre05"},
    {kMain, "Titre09", "Titre09"},
    {kMain, "STitre01", "STitre14"},
    {kPhoto, "STitre11", "STitre14"},
    {kMain, "STitre17", "STitre22"},
    {kMain, "Ligne02001", "Ligne02005"},
    {kMain, "Ligne03001", "Ligne03003"},
    {kMain, "Ligne04001", "Ligne04002"},
    {kMain, "Ligne05001", "Ligne05001"},
    {kMain, "Ligne09001", "Ligne09002"},
    {kEditor, "Titre10", "Titre10"},
    {kEditor, "STitre23", "STitre26"},
    {kEditor, "STitre30", "STitre30"},
    {kEditor, "STitre46", "STitre46"},
    {kEditor, "Ligne07001", "Ligne07031"},
    {kCommands, "Titre06", "Titre08"},
    {kCommands, "STitre15", "STitre16"},
    {kCommands, "STitre41", "STitre41"},
    {kCommands, "Ligne08001", "Ligne08010"},
    {kOptions, "Titre11", "Titre11"},
    {kOptions, "STitre27", "STitre29"},
    {kOptions, "STitre38", "STitre40"},
    {kOptions, "STitre42", "STitre45"},
    {kPhoto, "STitre31", "STitre31"},
    {kPhoto, "Ligne10001", "Ligne10002"},
    {kReport, "Titre12", "Titre12"},
    {kReport, "STitre32", "STitre37"},
    {kReport, "Ligne11001", "Ligne11003"},
    {kReport, "STitreShell", "STitreShell"},
};

// Page captions of the tab controls.
constexpr CaptionTarget kPages[] = {
    {"Onglet01", kMain, "SSTab1", 0},
    {"Onglet02", kMain, "SSTab1", 1},
    {"Onglet03", kMain, "SSTab1", 2},
    {"Onglet04", kMain, "SSTab1", 3},
    {"Onglet05", kMain, "SSTab1", 4},
    {"Onglet06", kMain, "SSTab1", 5},
    {"Onglet09", kEditor, "SSTab2", 0},
    {"Onglet09", kPhoto, "SSTab1", 0},
    {"Onglet09", kOptions, "SSTab1", 0},
    {"Onglet10", kEditor, "SSTab2", 1},
    {"Onglet10", kPhoto, "SSTab1", 1},
    {"Onglet10", kOptions, "SSTab1", 1},
    {"Onglet11", kEditor, "SSTab2", 2},
    {"Onglet11", kPhoto, "SSTab1", 2},
    {"Onglet12", kCommands, "SSTab1", 0},
    {"Onglet13", kCommands, "SSTab1", 1},
    {"Onglet14", kEditor, "SSTab2", 3},
};

// Controls whose name differs from their key, or that a key writes besides its own.
constexpr CaptionTarget kOthers[] = {
    {"Onglet07", kMain, "CmdOB"},
    {"Onglet08", kMain, "CmdON"},
    {"STitre40", kMain, "CmdMonURL"},
    {"STitreURL", kMain, "LbURL"},
    {"STitre41", kCommands, "STitre41b"},
    {"Ligne06001", kMain, "LbResultatCheckFolder"},
    {"Ligne06001", kMain, "LbResultatCheckFolder2"},
    {"Ligne07032", kEditor, "TTextViewText"},
    // The menu titles of the three preview scenes.
    {"Skin01", kMain, "TMWC_MenuSelectText"},
    {"Skin01", kEditor, "TMWC_MenuSelectText"},
    {"Skin01", kPhoto, "TMWC_MenuSelectText"},
    {"Skin02", kMain, "TMWC_MenuText1"},
    {"Skin02", kEditor, "TMWC_MenuText1"},
    {"Skin02", kPhoto, "TMWC_MenuText1"},
    {"Skin03", kMain, "TMWC_MenuText2"},
    {"Skin03", kEditor, "TMWC_MenuText2"},
    {"Skin03", kPhoto, "TMWC_MenuText2"},
    {"Skin04", kMain, "TMWC_MenuText3"},
    {"Skin04", kEditor, "TMWC_MenuText3"},
    {"Skin04", kPhoto, "TMWC_MenuText3"},
};

// The command texts and the controls that show them.
constexpr CaptionTarget kCommandRows[] = {
    {"CMD01", kMain, "CmdNouveauSkin"},
    {"CMD02", kMain, "CmdOuvrirSkin"},
    {"CMD03", kMain, "CmdOpenCollection"},
    {"CMD04", kMain, "CmdActualise"},
    {"CMD05", kMain, "MaCollection"},
    {"CMD08", kMain, "cmdimportimage01"},
    {"CMD08", kMain, "CmdImportAudioStartup"},
    {"CMD08", kMain, "CmdImportAudioShutdown"},
    {"CMD08", kMain, "CmdImportImageMenu"},
    {"CMD08", kMain, "CmdImportImageFile"},
    {"CMD08", kMain, "CmdImportImageDesktop"},
    {"CMD08", kMain, "CmdImportImageClient"},
    {"CMD08", kMain, "CmdImportImageText"},
    {"CMD08", kCommands, "cmdimportimage01"},
    {"CMD08", kCommands, "cmdimportimage02"},
    {"CMD08", kCommands, "CmdElement01"},
    {"CMD08", kCommands, "CmdElement01b"},
    {"CMD08", kEditor, "CmdImportImagesubmenu"},
    {"CMD08", kOptions, "CmdImportIcons"},
    {"CMDImportAjuste", kMain, "CmdImportScaledLogo"},
    {"CMDImportAjuste", kMain, "CmdImportScaledFile"},
    {"CMDImportAjuste", kMain, "CmdImportScaledDesktop"},
    {"CMDImportAjuste", kMain, "CmdImportScaledClient"},
    {"CMDImportAjuste", kMain, "CmdImportScaledText"},
    {"CMDClavier", kMain, "LigneClavier01"},
    {"CMDClavier", kMain, "LigneClavier02"},
    {"CMDClavier", kMain, "LigneClavier03"},
    {"CMDPhotoLisible", kReport, "FrameContrast"},
    {"CMDPhotoNouvelle", kMain, "CmdNouveauDepuisImage"},
    {"CMD09", kMain, "CmdTestA01"},
    {"CMD10", kMain, "CmdTestA02"},
    {"CMD11", kMain, "CheckCFile01"},
    {"CMD12", kMain, "OptDualOff"},
    {"CMD13", kMain, "OptDual02"},
    {"CMD14", kMain, "OptDual01"},
    {"CMD15", kMain, "CheckInf01"},
    {"CMD16", kMain, "CheckInf02"},
    {"CMD17", kMain, "CheckInf03"},
    {"CMD18", kMain, "cmdOpen"},
    {"CMD19", kMain, "CmdEditAvancee"},
    {"CMD20", kMain, "cmdLanceurCommandesIcones"},
    {"CMD21", kMain, "cmdLanceurCommandesIcones2"},
    {"CMD22", kMain, "ChekAFF05"},
    {"CMD22", kPhoto, "ChekAFF05"},
    {"CMD23", kMain, "ChekAFF08"},
    {"CMD23", kPhoto, "ChekAFF08"},
    {"CMD24", kMain, "ChekAFF06"},
    {"CMD24", kPhoto, "ChekAFF06"},
    {"CMD25", kMain, "ChekAFF01"},
    {"CMD25", kPhoto, "ChekAFF01"},
    {"CMD26", kMain, "ChekAFF02"},
    {"CMD26", kPhoto, "ChekAFF02"},
    {"CMD27", kMain, "ChekAFF04"},
    {"CMD27", kPhoto, "ChekAFF04"},
    {"CMD28", kMain, "ChekAFF03"},
    {"CMD28", kPhoto, "ChekAFF03"},
    {"CMD29", kMain, "ChekAFF10"},
    {"CMD29", kPhoto, "ChekAFF10"},
    {"CMD30", kMain, "CmdCurseur01"},
    {"CMD30", kPhoto, "CmdCurseur01"},
    {"CMD31", kMain, "CmdCurseur02"},
    {"CMD31", kPhoto, "CmdCurseur02"},
    {"CMD32", kMain, "CmdCurseur03"},
    {"CMD32", kPhoto, "CmdCurseur03"},
    {"CMD32", kPhoto, "CmdCalibrageDefaut"},
    {"CMD32", kEditor, "OverrideDefault"},
    {"CMD33", kMain, "CmdProg01"},
    {"CMD33", kPhoto, "CmdProg01"},
    {"CMD34", kMain, "CmdProg05"},
    {"CMD34", kPhoto, "CmdProg05"},
    {"CMD35", kMain, "CmdProg02"},
    {"CMD35", kPhoto, "CmdProg02"},
    {"CMD36", kMain, "CmdProg04"},
    {"CMD36", kPhoto, "CmdProg04"},
    {"CMD37", kMain, "CmdProg03"},
    {"CMD37", kPhoto, "CmdProg03"},
    {"CMD38", kMain, "CmdScreenshot01"},
    {"CMD38", kPhoto, "CmdScreenshot01"},
    {"CMD39", kMain, "CmdScreenshot02"},
    {"CMD39", kPhoto, "CmdScreenshot02"},
    {"CMD40", kCommands, "OptCmd02"},
    {"CMD41", kCommands, "OptCmd01"},
    {"CMD42", kMain, "OptSaveType1"},
    {"CMD43", kMain, "OptSaveType2"},
    {"CMD44", kMain, "cmdSaveInIAS"},
    {"CMD45", kMain, "CmdActualiseDriverCard"},
    {"CMD46", kMain, "CmdSaveSkinAs"},
    {"CMD47", kEditor, "CmdBack"},
    {"CMD47", kPhoto, "CmdBack"},
    {"CMD47", kOptions, "CmdBack"},
    {"CMD47", kReport, "CmdBack"},
    {"CMD47", kCommands, "cmdBACK"},
    {"CMD48", kMain, "CmdSaveCollection"},
    {"CMD48", kMain, "CmdSaveDriverCard"},
    {"CMD48", kOptions, "CmdSaveOptionsINI"},
    {"CMD48", kPhoto, "CmdSaveOptionsINI"},
    {"CMD49", kPhoto, "Titre11"},
    {"CMD49", kMain, "CmdScreenshot03"},
    {"CMD50", kPhoto, "OptAFF01"},
    {"CMD51", kPhoto, "OptAFF02"},
    {"CMD52", kPhoto, "OptAFF03"},
    {"CMD53", kMain, "ChekAFF09"},
    {"CMD53", kPhoto, "ChekAFF09"},
    {"CMD54", kPhoto, "CbColorDS"},
    {"CMD55", kMain, "MaMicroSD"},
    {"CMD56", kOptions, "CmdLoadINI"},
    {"CMD57", kMain, "ChekAFF11"},
    {"CMD57", kPhoto, "ChekAFF13"},
    {"CMD58", kMain, "ChekAFF12"},
    {"CMD58", kPhoto, "ChekAFF14"},
    {"CMD59", kMain, "CheckComment"},
    {"CMD60", kPhoto, "ChekAFF15"},
    {"CMD61", kEditor, "OverrideSelect"},
    {"CMD61", kEditor, "CbImageSimple"},
    {"CMD62", kEditor, "OverrideChange"},
    {"CMD63", kEditor, "Option1"},
    {"CMD64", kEditor, "Option2"},
    {"CMD65", kMain, "CheckURL"},
    {"CMD66", kMain, "CmdReloadSkin"},
    {"CMD66", kPhoto, "CmdReloadSkin"},
    {"CMD67", kPhoto, "CMD67b"},
    {"CMD68", kPhoto, "CMD68b"},
    {"CMD69", kMain, "ChekAFF16"},
    {"CMD69", kPhoto, "ChekAFF16"},
    {"CMD70", kMain, "ChekAFF17"},
    {"CMD70", kPhoto, "ChekAFF17"},
    {"CMD71", kPhoto, "CMD67a"},
    {"CMD72", kPhoto, "CMD68a"},
    {"CMD73", kMain, "CmdResultWindow"},
    {"CMD74", kPhoto, "CmdOpenImgHorlog"},
    {"CMD75", kPhoto, "OptAFF04"},
    {"CMD76", kOptions, "CheckPreview01"},
    {"CMD77", kOptions, "CheckPreviewPerso"},
    {"CMD78", kOptions, "OptionPreview01"},
    {"CMD79", kOptions, "OptionPreview02"},
    {"CMD80", kOptions, "CheckSavePreview"},
    {"CMD81", kMain, "CheckAFFsucmenub"},
    {"CMD82", kOptions, "CheckCopyqbmenub"},
    {"CMD83", kMain, "CmdOpenMicroSD"},
    {"CMD84", kCommands, "CbElement01"},
    {"CMD84", kCommands, "CbElement01b"},
    {"CMD85", kCommands, "CmdElement02"},
    {"CMD85", kCommands, "CmdElement02b"},
    {"CMD86", kOptions, "CbIconCollection"},
    {"CMD87", kOptions, "CmdOpenFolderIcons"},
    {"CMD88", kOptions, "OptIcone01"},
    {"CMD89", kOptions, "OptIcone02"},
    {"CMD90", kOptions, "CheckDiag"},
    {"CMDCouleursDS", kMain, "CheckCouleursDS"},
    {"CMDCouleursDS", kEditor, "CheckCouleursDS"},
    {"CMDChoisirCoul", kEditor, "CmdChoisirCouleur"},
    {"CMDVersMixer", kEditor, "CmdVersMixer"},
    {"CMDCouleursDS", kPhoto, "CheckCouleursDS"},
    {"CMD91", kMain, "CmdCopier01"},
    {"CMD91", kPhoto, "CmdCopier01"},
    {"CMDAnnuler", kMain, "CmdAnnuler"},
    {"CMDAnnuler", kEditor, "CmdAnnuler"},
    {"CMDAnnuler", kCommands, "CmdAnnuler"},
    {"CMDRetablir", kMain, "CmdRetablir"},
    {"CMDRetablir", kEditor, "CmdRetablir"},
    {"CMDRetablir", kCommands, "CmdRetablir"},
    {"CMDArcPartager", kMain, "CmdArcPartager"},
};

// Finds the position of `key` in kTextKeys by linear search. A key not in the table yields the
// table's size, one past the last index, which sorts after every known key.
int keyIndex(std::string_view key)
{
    const auto it = std::find_if(i18n::kTextKeys.begin(), i18n::kTextKeys.end(),
                                 [&](const i18n::TextKey &k) { return k.key == key; });
    return int(it - i18n::kTextKeys.begin());
}

// The gathering order matters, because the stable sort keeps it among targets of one key.
std::vector<CaptionTarget> build()
{
    std::vector<CaptionTarget> targets;
    for (const SameNamed &range : kSameNamed) {
        // A range whose last key stands before its first yields nothing.
        for (int i = keyIndex(range.first), last = keyIndex(range.last); i <= last; ++i) {
            const std::string_view key = i18n::kTextKeys[size_t(i)].key;
            // The key is taken from the table itself and doubles as the control name.
            targets.push_back({key, range.window, key});
        }
    }
    targets.insert(targets.end(), std::begin(kPages), std::end(kPages));
    // Differently named controls follow the same-named ones. For STitre41, the commands window's
    // own STitre41 control therefore stays ahead of STitre41b after sorting.
    targets.insert(targets.end(), std::begin(kOthers), std::end(kOthers));
    // The component lists show the model prompt, as the rebuild of the lists sets it.
    for (size_t i = 1; i < library::kCollectionLists.size(); ++i)
        targets.push_back({"CMD07", library::kCollectionLists[i].window, library::kCollectionLists[i].control});
    targets.insert(targets.end(), std::begin(kCommandRows), std::end(kCommandRows));
    // Each target is paired with its key's index once, so the sort compares integers instead of
    // searching the table on each comparison.
    std::vector<std::pair<int, CaptionTarget>> ordered;
    ordered.reserve(targets.size());
    for (const CaptionTarget &t : targets)
        ordered.emplace_back(keyIndex(t.key), t);
    // The sort is stable and keyed on the index alone, so targets of one key keep their gathering
    // order. CMD47's five Back buttons, for example, stay in the order of kCommandRows.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // `ordered` has exactly as many entries as `targets`, so the sorted order is written back in
    // place.
    for (size_t i = 0; i < ordered.size(); ++i)
        targets[i] = ordered[i].second;
    return targets;
}

} // namespace

// Built by build() on the first call. C++ initialises a function-local static once, even when the
// first calls come from several threads at the same time, and every later call returns the same
// vector.
const std::vector<CaptionTarget> &all()
{
    static const std::vector<CaptionTarget> targets = build();
    return targets;
}

} // namespace captiontargets
