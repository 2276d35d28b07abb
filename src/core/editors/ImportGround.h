#pragma once

#include "platform/Picture.h"

#include <QRgb>
#include <QString>

class SkinModel;

// What an imported picture with transparency stands on in the shell. A fully transparent
// pixel takes the key green where the element is keyed (commands, icons), and the ground
// elsewhere; a partly transparent one is blended over the ground, the background key of the
// window that draws the element (a table per element), so a soft edge stays soft.
namespace editors {

// The colour key whose colour `component` stands on; "" for a screen or menu bar, which
// stands on nothing but its own canvas background.
QString groundKeyOf(int component);
// The colour `component` stands on, from the document's key (its default colour when the key
// is left to the shell).
QRgb groundOf(const SkinModel &model, int component);

// A picture for `component`, its transparency settled as above.
PictureResult loadForComponent(const SkinModel &model, int component, const QString &path);

// The game icon stands in the file window, on its background key; nothing there is keyed.
PictureResult loadGameIcon(const SkinModel &model, const QString &path);

} // namespace editors
