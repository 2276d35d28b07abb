#pragma once

#include <QImage>

// The editor's own pictures, shown by the program rather than by the shell: the home
// page picture, the two forum banners, the logo and window icon, the default game icon.
// They share the colours of the default skin.
namespace programpictures {

// 442x417, background of the home page's left half. Where the banner, the yellow link
// labels and the thumbnails lie over it, it stays dark and quiet.
QImage home();

// 204x67 forum banner: the light "ProSilver" style, or the darker blue-grey "SubSilver2".
QImage banner(bool subSilver);

// size x size program logo on a rounded tile, transparent outside the tile.
QImage logo(int size);

// 32x32 default game icon of the preview: a "PLM" game card on a plain background.
QImage gameIcon();

} // namespace programpictures
