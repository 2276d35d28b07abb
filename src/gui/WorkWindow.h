#pragma once

#include "gui/FrameWindow.h"

// `LanceurAPP`: holds the off-screen work buffers of the compositing; never shown.
class WorkWindow : public FrameWindow
{
    Q_OBJECT
public:
    WorkWindow();
};
