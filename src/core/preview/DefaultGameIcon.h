#pragma once

#include <QImage>

namespace preview {

// The program's own 32x32 game icon, shown in the scenes until the options choose another.
// Drawn from code, so it is the same on every machine.
QImage defaultGameIcon();

} // namespace preview
