#pragma once

#include "Style.h"

#include <QImage>
#include <QPoint>
#include <QSize>

// Console pictures for the photo workshop. The screen openings are black and lie exactly
// where the workshop places the two screens of the preview.
namespace console {

constexpr int kWidth = 540;
constexpr int kHeight = 563;
constexpr QPoint kTopScreen(143, 40);
constexpr QPoint kBottomScreen(143, 327);
constexpr QSize kScreenSize(256, 192);

QImage draw(const ConsoleColour &colour);

} // namespace console
