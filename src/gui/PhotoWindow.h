#pragma once

#include "gui/FrameWindow.h"

class TabControl;

// `LanceurPhoto`, the photo workshop: the preview framed in a console picture, with its
// option panel on the right.
class PhotoWindow : public FrameWindow
{
    Q_OBJECT
public:
    PhotoWindow();
    TabControl *tabs() const { return m_tabs; }

signals:
    void backRequested();

private:
    TabControl *m_tabs = nullptr;
};
