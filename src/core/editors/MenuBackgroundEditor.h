#pragma once

#include "editors/ComponentEditing.h"
#include "editors/EditReport.h"
#include "skin/MenuBackgroundMode.h"

#include <QString>

class SkinModel;

// The menu background editor's own actions. Importing, moving and centring its picture are
// the component editing actions on the "submenu.bmp" component. As there, the caller hands
// the changed canvases to the scenes (PreviewScenes::copyComponent).
namespace editors {

// "Utiliser une couleur simple" / "Utiliser une image comme fond": the document's mode and
// the canvas drawn for it. The plain colour keeps the source and its offset, so choosing
// the picture again shows it where it was, movable again; the plain colour makes the move
// zones inactive.
EditReport setMenuBackgroundMode(SkinModel &model, MenuBackgroundMode mode);

// A pick of `Cbsunmenu`: the collection skin's submenu.bmp (named in any case) becomes the
// source at (0, 0), is drawn, and can be moved like an import. A skin without a readable
// one changes nothing (`error` says why).
EditReport pickMenuBackground(SkinModel &model, const Folders &folders, const QString &entry);

} // namespace editors
