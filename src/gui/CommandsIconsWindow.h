#pragma once

#include "gui/FrameWindow.h"

class TabControl;

// `LanceurCommandesIcones`: the 24 command bitmaps on page 1, the ten file-type icons on
// page 2.
class CommandsIconsWindow : public FrameWindow
{
    Q_OBJECT
public:
    static constexpr int kCommandsPage = 0;
    static constexpr int kIconsPage = 1;

    CommandsIconsWindow();
    TabControl *tabs() const { return m_tabs; }

signals:
    void backRequested();

private:
    void buildCommandsPage(QWidget *page);
    void buildIconsPage(QWidget *page);

    TabControl *m_tabs = nullptr;
};
