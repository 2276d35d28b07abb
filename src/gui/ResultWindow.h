#pragma once

#include "gui/FrameWindow.h"

// `LanceurResult`, the load report of the last opened skin.
class ResultWindow : public FrameWindow
{
    Q_OBJECT
public:
    ResultWindow();

signals:
    void backRequested();
};
