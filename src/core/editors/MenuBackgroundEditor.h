#pragma once

#include "skin/MenuBackgroundMode.h"

#include <QString>

namespace preview {
class PreviewScenes;
}

// The menu background editor's own actions. Importing, moving and centring the picture are
// the component editors' shared actions on the "submenu.bmp" component.
namespace editors {

// "Utiliser une couleur simple" / "Utiliser une image comme fond": the document's mode, then
// the canvas, the crop and the three scenes redrawn. The plain colour keeps the source and
// its offset, so choosing the picture again shows it where it was.
void setMenuBackgroundMode(preview::PreviewScenes &scenes, MenuBackgroundMode mode);

// A pick of `Cbsunmenu`: the skin folder's submenu.bmp (named in any case) becomes the
// source at (0, 0) and is drawn. False, and nothing changes, for a folder without a readable one.
bool pickMenuBackground(preview::PreviewScenes &scenes, const QString &skinFolder);

} // namespace editors
