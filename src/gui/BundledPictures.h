#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own pictures, built into the executable (src/gui/pictures, drawn by
// palomir-drawdata --interface).
namespace bundledpictures {

QPixmap home();      // 442x417, background of the home page's left half
QPixmap logo();      // 48x48
QPixmap gameIcon();  // 32x32, the default game icon of the preview
QIcon windowIcon();  // every window's icon

// The forum banner (204x67) the `Forum` option asks for: "1" the SubSilver2 picture,
// anything else the ProSilver one.
QPixmap forumBanner(const QString &forumOption);

} // namespace bundledpictures
