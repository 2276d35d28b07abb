/*
 * Declares the options window and two structs that hold its controls, one per tab page.
 * OptionsPage reads them through firstPage and secondPage as const references and connects their
 * signals. The pointers stay null until buildFirstPage and buildSecondPage run in the constructor.
 */
#pragma once

#include "gui/FrameWindow.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TabControl;

// `LanceurOptions`: language, personal address, preview, diagnostic list, collection
// folder (page 1); game icon and forum banner (page 2).
class OptionsWindow : public FrameWindow
{
    Q_OBJECT
public:
    // Filled by buildFirstPage. The controls belong to their parent widgets; the struct only
    // points at them.
    struct FirstPage {
        QComboBox *languages = nullptr; // CblisteLangue
        QLineEdit *myUrl = nullptr;     // OptMyURL
        QCheckBox *thumbnails = nullptr;       // CheckPreview01
        QCheckBox *customThumbnails = nullptr; // CheckPreviewPerso
        QRadioButton *logoAndFile = nullptr;   // OptionPreview01
        QRadioButton *fileAndDesktop = nullptr; // OptionPreview02
        QCheckBox *savePreview = nullptr;      // CheckSavePreview
        QCheckBox *copyMenuBarVariant = nullptr; // CheckCopyqbmenub
        QCheckBox *diagnostic = nullptr;       // CheckDiag
        QPushButton *saveButton = nullptr;     // CmdSaveOptionsINI
        QPushButton *loadButton = nullptr;     // CmdLoadINI
        QComboBox *drives = nullptr;           // Drive1
        QListWidget *folders = nullptr;        // Dir1
        QListWidget *files = nullptr;          // File1
        QLabel *folderLabel = nullptr;         // LbFolderSelect
    };
    // Filled by buildSecondPage. The two forum banner pictures are not kept here, only their
    // options.
    struct SecondPage {
        QLabel *defaultIcon = nullptr;            // imgIconeJeu(0)
        QLabel *customIcon = nullptr;             // imgIconeJeu(1)
        QRadioButton *defaultIconOption = nullptr; // OptIcone01
        QRadioButton *customIconOption = nullptr;  // OptIcone02
        QComboBox *iconList = nullptr;            // CbIconCollection
        // OptionsPage connects these two to opening the icons folder and to importing an icon.
        QPushButton *openIconsFolderButton = nullptr;
        QPushButton *importIconButton = nullptr;
        QLabel *iconFile = nullptr;     // LbIconSelect
        QLineEdit *iconName = nullptr;  // TxtIcons
        QRadioButton *proSilver = nullptr;  // OptBan01
        QRadioButton *subSilver2 = nullptr; // OptBan02
    };

    OptionsWindow();
    TabControl *tabs() const { return m_tabs; }
    const FirstPage &firstPage() const { return m_first; }
    const SecondPage &secondPage() const { return m_second; }

signals:
    void backRequested();

private:
    void buildFirstPage(QWidget *page);
    void buildSecondPage(QWidget *page);

    TabControl *m_tabs = nullptr;
    FirstPage m_first;
    SecondPage m_second;
};
