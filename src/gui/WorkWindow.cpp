/*
 * Makes the never-shown work window with its fixed name, title and size.
 */
#include "gui/WorkWindow.h"

WorkWindow::WorkWindow()
    : FrameWindow("LanceurAPP", QStringLiteral("Palomir QBX1"), QSize(849, 629), false)
{
}
