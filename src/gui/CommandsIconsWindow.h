/*
 * Declares the commands and icons window and the plain structs through which it exposes its
 * widgets. CommandsPage and IconsPage group each page's controls; ElementFrame is the
 * single-element import/export frame both pages share; IconList pairs an icon type with its list;
 * ElementCanvas pairs a canvas with its component index and kind. Every pointer starts null and is
 * filled by the constructor, while the widgets themselves belong to their Qt parents. Controllers
 * read them through the const accessors and listen for backRequested.
 */
#pragma once

#include "editors/CommandsIcons.h"
#include "gui/FrameWindow.h"
#include "gui/UndoControls.h"

#include <QString>

#include <array>
#include <vector>

class CanvasView;
class QComboBox;
class QPushButton;
class QRadioButton;
class TabControl;

// `LanceurCommandesIcones`: the 24 command bitmaps on page 1, the ten file-type icons on
// page 2.
class CommandsIconsWindow : public FrameWindow
{
    Q_OBJECT
public:
    static constexpr int kCommandsPage = 0;
    static constexpr int kIconsPage = 1;

    // "Importer ou exporter, un élément unique".
    struct ElementFrame {
        QComboBox *list = nullptr;
        QPushButton *importButton = nullptr;
        QPushButton *exportButton = nullptr;
    };
    struct CommandsPage {
        QComboBox *commandsList = nullptr;           // CbCommandes
        QPushButton *importCommandsButton = nullptr; // cmdimportimage01
        ElementFrame element;
        QRadioButton *largeBar = nullptr; // OptCmd02
        QRadioButton *smallBar = nullptr; // OptCmd01
    };
    // An icon type's collection list.
    struct IconList {
        QString type; // "pth", "nds", ...
        QComboBox *list = nullptr;
    };
    struct IconsPage {
        std::array<IconList, 10> lists;
        ElementFrame element;
        QPushButton *importIconsButton = nullptr; // cmdimportimage02
    };
    // A command's or an icon's canvas on its page.
    struct ElementCanvas {
        int component = -1;
        editors::ElementKind kind = editors::ElementKind::Command;
        CanvasView *view = nullptr;
    };

    CommandsIconsWindow();
    TabControl *tabs() const { return m_tabs; }
    const CommandsPage &commandsPage() const { return m_commandsPage; }
    const IconsPage &iconsPage() const { return m_iconsPage; }
    const std::vector<ElementCanvas> &canvases() const { return m_canvases; }
    const undocontrols::UndoButtons &undoButtons() const { return m_undo; }

signals:
    void backRequested();

private:
    void buildCommandsPage(QWidget *page);
    void buildIconsPage(QWidget *page);
    void buildCanvases();

    TabControl *m_tabs = nullptr;
    undocontrols::UndoButtons m_undo;
    CommandsPage m_commandsPage;
    IconsPage m_iconsPage;
    std::vector<ElementCanvas> m_canvases;
};
