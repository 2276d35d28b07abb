#pragma once

#include "editors/EditReport.h"
#include "skin/SkinModel.h"

#include <QPoint>
#include <QString>

#include <optional>

// The actions of the component pages: importing and placing pictures, the dual-screen
// modes, the start-menu bars and their swap, picks from the collection. Each function is
// one user action, done whole; the page controllers, `palomir-skin edit` and the tests call
// the same ones. An import or pick reads and decodes everything it needs before it changes
// anything: a file that cannot be read leaves the document as it was (with `error` set).
//
// The placement functions take any component that has a source and an offset: the five
// screens and the menu background.
namespace editors {

enum class Direction { Up, Down, Left, Right };

// Where picks and fallbacks come from. Folder paths end with "/".
struct Folders {
    QString collection; // CollectionFolder
    QString defaults;   // DefaultFolder
};

// A pick names one folder of the collection, nothing above or beside it. The folder of
// `entry` (ending with "/"), and why a pick of it cannot be made ("" when it can): a name
// that would leave the collection, or one the collection lacks (never the defaults instead).
QString collectionEntryFolder(const Folders &folders, const QString &entry);
QString collectionEntryRefusal(const Folders &folders, const QString &entry);

// The components that are placed with a pad: logo, c_file, desktop, client, c_text, submenu.
bool isPlaceable(int component);
// False for the desktop while the file window spreads onto it (Modes B and C): its import,
// pad and collection list are then off.
bool isEditable(const SkinModel &model, int component);

// "Importer": the move zones go inactive; nothing more on a cancel (no path) or an unreadable
// file; otherwise the picture becomes the source at (0, 0), drawn 1:1, and the zones are
// active again. The file window's import ends as its centre action does, so that in Modes B
// and C the desktop follows at once.
EditReport importPicture(SkinModel &model, int component, const std::optional<QString> &path);
// The same with the picture scaled smoothly to cover the component, proportions kept.
EditReport importPictureScaled(SkinModel &model, int component, const std::optional<QString> &path);
// That fit: `picture` scaled smoothly to cover `size`, proportions kept, in Format_RGB32.
QImage coverScaled(const QImage &picture, QSize size);

// The step slider.
EditReport setMoveStep(SkinModel &model, int component, int step);
// One click on a move zone: the offset moves by the step (up: the picture goes down, the
// zone moves the visible window over the picture). Refused while the zones are inactive.
EditReport movePicture(SkinModel &model, int component, Direction direction);
// Dragging or the arrow keys: the same offset rule by any amount. Refused while inactive.
EditReport movePictureBy(SkinModel &model, int component, QPoint delta);
// The pad's centre: the source again at (0, 0), also while the zones are inactive.
EditReport centrePicture(SkinModel &model, int component);

// The three mode buttons.
EditReport chooseDualScreenMode(SkinModel &model, SkinModel::DualScreenMode mode);

// The start-menu bar's "Importer": the chosen file as the bar (a file that is gone is
// refused) and its companion of the same folder (bar.jpg: barb.jpg, the name taken
// regardless of case) as the variant, else the default bar; the swap box follows.
EditReport importMenuBar(SkinModel &model, const std::optional<QString> &path, const QString &defaultFolder);
// The companion's path for a chosen bar file; empty when the name has no extension or
// the folder holds no such file.
QString menuBarCompanion(const QString &path);
// CheckAFFsucmenub clicked. Ticking a box that is not enabled is refused.
EditReport swapMenuBars(SkinModel &model, bool ticked);

// A collection list: `entry` is a name of the collection folder. The file of this
// component from that skin, else from the defaults, is drawn into the canvas at (0, 0);
// the source and the offset stay (the centre action brings the source back) and the
// zones go inactive. For qbmenu or qbmenub, both bars and the swap box as the bar's list.
EditReport pickComponent(SkinModel &model, int component, const Folders &folders, const QString &entry);

enum class Sound { Startup, Shutdown };
QString soundPath(const SkinModel &model, Sound sound);
// The sound's collection list: the skin's file (named regardless of case), else the
// default one; `play` names what the player should play.
EditReport pickSound(SkinModel &model, Sound sound, const Folders &folders, const QString &entry);
// The sound's "Importer": an existing audio file the decoder reads becomes the sound (a save
// converts it to MP3); a path that does not exist or holds no such sound is refused and the
// sound stays as it was.
EditReport importSound(SkinModel &model, Sound sound, const std::optional<QString> &path);
// "Teste audio": the sound's file when it exists, else empty (nothing to play).
QString soundToTest(const SkinModel &model, Sound sound);

} // namespace editors
