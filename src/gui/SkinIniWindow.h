#pragma once

#include "gui/FrameWindow.h"

class TabControl;

// `LanceurINI`, the advanced skin.ini editor: colour keys, menu background and window
// rectangles on four pages.
class SkinIniWindow : public FrameWindow
{
    Q_OBJECT
public:
    SkinIniWindow();
    TabControl *tabs() const { return m_tabs; }

signals:
    void backRequested();

private:
    TabControl *m_tabs = nullptr;
};
