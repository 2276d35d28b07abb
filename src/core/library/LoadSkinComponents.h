#pragma once

#include "library/SkinThumbnail.h"
#include "skin/MenuBackgroundMode.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinModel.h"

#include <QImage>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

namespace library {

// The windows that hold a scene, as bits of PreviewCopy::windows.
enum SceneWindow : unsigned {
    kMainScene = 1u << 0,   // Lanceur
    kEditorScene = 1u << 1, // LanceurINI
    kPhotoScene = 1u << 2,  // LanceurPhoto
};

// A picture the load hands to the preview: a scene element of one or more windows, or a
// hidden work buffer of the compositor or of the menu background editor (windows == 0:
// "imgInfos" 200x90, "ImgMediaBarreTemp" 256x16, "ImgsubmenuTemp2" 65x65).
struct PreviewCopy {
    QString element; // "imgQBMenuA", "imgcheckA2", "imgInfos", ...
    int item = -1;   // member of a control array ("imgcheckA2(2)"), -1 for a single element
    unsigned windows = 0;
    QImage picture;

    bool isWorkBuffer() const { return windows == 0; }
};

// The menu background editor's choice, held by the document.
using MenuBackgroundMode = ::MenuBackgroundMode;

// State of the tick box CheckAFFsucmenub ("Remplacer le qbmenu.bmp par le qbmenub.bmp").
using MenuBarSwap = SkinModel::MenuBarSwap;

struct LoadSkinOptions {
    QString defaultFolder;      // DATA/Defaut/: every file the skin lacks comes from here
    QString programPage;        // the program's own address, for the skin.ini reader
    ThumbnailOptions thumbnail; // the home page's preview options
    qint64 pictureBudget = 0;   // decoded bytes the skin's pictures may take; 0: picture::kSkinLoadBudgetBytes
};

// Called as the load reaches each point, so that the preview and the editors follow it;
// an empty function is skipped. The load itself never needs them.
struct LoadSkinHooks {
    // Group 2: the home page's thumbnails for SourceFolder.
    std::function<void(const SkinThumbnail &)> showThumbnail;
    // Group 3, submenu.bmp: the editor's mode step, run before the menu pictures are placed.
    std::function<void(MenuBackgroundMode)> menuBackgroundMode;
    // Every preview copy, at the moment it is made (each is also kept in the result).
    std::function<void(const PreviewCopy &)> previewCopy;
    // Group 6: compose the file window with its icons (ComposeFileWindow).
    std::function<void()> composeFileWindow;
};

// A file the load could not use; its indicator stays black.
struct LoadFailure {
    int group = 0;
    QString file;   // the file that ended it, as the skin names it
    QString reason;
};

struct LoadSkinResult {
    QString reportFolder;                              // Rdossier: SourceFolder of this load
    ReadSkinIniResult ini;                             // group 1
    SkinThumbnail thumbnail;                           // group 2
    std::optional<MenuBarSwap> menuBarSwap;            // unset when group 3 ended before qbmenub.bmp
    std::optional<MenuBackgroundMode> menuBackground;  // unset when group 3 ended before submenu.bmp
    std::vector<PreviewCopy> copies;                   // in the order they were made
    std::vector<LoadFailure> failures;
    QString folderError; // the skin folder cannot be listed: nothing was loaded (also the one failure)
    // A save into the folder was interrupted midway, leaving it part old, part new: the load
    // completes that save before reading (Finished), or reads the folder as it is when it
    // cannot (Unfinished, with the reason); the next save replaces it whole.
    enum class Interruption { None, Finished, Unfinished };
    Interruption interruption = Interruption::None;
    QString interruptionReason;

    bool ok() const { return failures.empty(); }
    // The last copy made for `element` (and `item`) that reaches `window` (0: a work buffer).
    const PreviewCopy *latestCopy(QStringView element, unsigned window, int item = -1) const;
};

// Fills the whole model from its SourceFolder and IniPath, which the caller sets first, in
// eight groups run in order:
//   0. the report folder, and completing a save into it that was interrupted;
//   1. skin.ini through ReadSkinIni (Rskin, RPLM, RURL);
//   2. RPreview and the home page's thumbnails;
//   3. the screens, the menu bars as they are on disk (the swap box enabled when
//      qbmenub.bmp exists, never ticked) and the menu background, whose presence
//      chooses the editor's mode;
//   4. the ten file-type icons;
//   5. the 24 command bitmaps;
//   6. the file window's composition (hook);
//   7. the two sounds, tested for existence only.
// Every file is looked up regardless of case in SourceFolder, else in the default folder
// (indicator green, else orange). Each file is guarded on its own: a skin file that cannot
// be decoded takes the default's picture, as a missing one would (never the previous
// skin's), its indicator stays black and the rest of its group still loads from the skin;
// a component whose default is missing too is emptied. Each such file is recorded in the
// result's failures and in the model's load problems, which a save asks about. Opening
// resets the skin's Title (to the folder's name), Author and LastUpdate before skin.ini is
// read, so nothing of the previous skin survives that the new one does not say.
// The skin folder is outside input: a file or folder of it that is a link is never read
// (recorded as "link, not read", the default standing in), and its pictures are decoded
// within picture::Budget's limits (a picture beyond them is recorded and the default stands
// in). A skin folder that cannot be listed loads nothing: the result holds that one failure,
// also in folderError, and the model is left as it was (the caller puts back the
// SourceFolder and IniPath it had set).
// Components found in the skin restart at offset (0, 0); those taken from the defaults are
// drawn at (0, 0) and keep their offset. Nothing is shown to the user.
//
// The caller disables the main window for the whole call, so that no other handler runs on
// a half-loaded model, and enables it again afterwards, also after a failure.
LoadSkinResult LoadSkinComponents(SkinModel &model, const LoadSkinOptions &options, const LoadSkinHooks &hooks = {});

} // namespace library
