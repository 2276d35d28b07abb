#pragma once

#include "gui/FrameWindow.h"

class QPushButton;
class TabControl;

// `Lanceur`, the wizard: six pages stepped with "Précédent" and "Suivant", the home page
// with the collection and card lists, and the commands that open the other windows.
class MainWindow : public FrameWindow
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;

    MainWindow();

    TabControl *tabs() const { return m_tabs; }
    int currentPage() const;
    void setCurrentPage(int index);

    // "Précédent" and "Suivant".
    void stepBack();
    void stepOn();

signals:
    // A page became current, by a click on its tab or by stepping.
    void pageEntered(int index);

    void optionsRequested();
    void reportRequested();
    void editorRequested();
    void commandsRequested();
    void iconsRequested();
    void photoRequested();

    void programPageLinkClicked();
    void authorPageLinkClicked();
    void forumBannerClicked();

private:
    void buildHomePage(QWidget *page);
    void buildStepPages();

    TabControl *m_tabs = nullptr;
};
