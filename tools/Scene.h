#pragma once

#include "Style.h"

#include <QHash>
#include <QImage>
#include <QString>

// A simplified two-screen mock-up of a skin, drawn from its pictures and colours: the
// skin's Preview.jpg, and the contact sheets used to look the pictures over.
namespace scene {

using Pictures = QHash<QString, QImage>; // by component file name ("ico/wav.bmp")

// 256x384: the top screen above the bottom screen.
QImage twoScreens(const Style &style, const Pictures &pictures, const QImage &gameIcon);

// Every picture of the skin at `zoom`, beside the mock-up, on a neutral background.
// Only pictures at most `maxWidth` wide are shown, so that small ones can be zoomed further.
QImage contactSheet(const Style &style, const Pictures &pictures, const QImage &gameIcon, int zoom, int maxWidth = 256);

} // namespace scene
