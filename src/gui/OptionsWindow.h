#pragma once

#include "gui/FrameWindow.h"

class TabControl;

// `LanceurOptions`: language, personal address, preview, diagnostic list, collection
// folder (page 1); game icon and forum banner (page 2).
class OptionsWindow : public FrameWindow
{
    Q_OBJECT
public:
    OptionsWindow();
    TabControl *tabs() const { return m_tabs; }

signals:
    void backRequested();

private:
    void buildFirstPage(QWidget *page);
    void buildSecondPage(QWidget *page);

    TabControl *m_tabs = nullptr;
};
