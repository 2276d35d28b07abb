#pragma once

#include <QImage>

namespace preview {

// The photo workshop's clock screen until the user gives a screenshot of the shell's
// clock: a 256x192 dial drawn by the program, the same on every machine.
QImage builtInClockPicture();

} // namespace preview
