#pragma once

#include "Style.h"

#include <QImage>
#include <QSize>

#include <string_view>

// The pictures of one skin, each drawn at the size of its canvas.
namespace pictures {

QImage logo(const Style &style);                          // 256x192 start screen
QImage menuBar(const Style &style, bool alternative);     // 256x24 start-menu bar
QImage fileWindow(const Style &style);                    // 256x192 c_file
QImage desktop(const Style &style);                       // 256x192
QImage client(const Style &style);                        // 256x192 information windows
QImage textWindow(const Style &style);                    // 256x192 c_text
QImage menuBackground(const Style &style, QSize size);    // drop-down menu picture
// One of the command bitmaps, by its file name ("DEFAUlT.bmp"), at `size`.
QImage command(const Style &style, std::string_view file, QSize size);
// One of the file-type pictograms, by its file name ("ico/wav.bmp"), 32x32 on the key.
QImage icon(const Style &style, std::string_view file);

// The picture of a component file of the skin table, at its canvas size.
QImage component(const Style &style, std::string_view file, QSize size);

// Game icons for the preview, 32x32, with their file names.
struct GameIcon {
    QString file;
    QImage image;
};
std::vector<GameIcon> gameIcons();

// Helpers shared with the other drawings.
void scenery(QImage &image, const Style &style);
void sparkle(QImage &image, QPointF centre, double radius, QRgb colour, double alpha);

} // namespace pictures
