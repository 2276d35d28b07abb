#pragma once

#include "editors/ColourKeyRows.h"
#include "gui/FrameWindow.h"
#include "gui/UndoControls.h"

#include <array>

class ClickableLabel;
class MovePad;
class PickerView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class SceneView;
class TabControl;
class TextViewSample;

namespace preview {
class Scene;
}

// `LanceurINI`, the advanced skin.ini editor: colour keys, menu background and window
// rectangles on four pages, the colour mixer under the scene. The window only lays its
// controls out; SkinIniEditor binds them to the document.
class SkinIniWindow : public FrameWindow
{
    Q_OBJECT
public:
    // A colour key's row: its box, its "+" button and its swatch.
    struct ColourKey {
        const editors::ColourKeyRow *row = nullptr;
        QLineEdit *box = nullptr;
        QPushButton *plus = nullptr;
        QLabel *swatch = nullptr;
    };
    struct Keys {
        // In the order of editors::kColourKeyRows.
        std::array<ColourKey, editors::kColourKeyRows.size()> rows;
        QLineEdit *menuBackground = nullptr; // the menu_background line
    };
    // The menu background editor on page 1.
    struct MenuBackground {
        QLabel *picture = nullptr; // Imgsubmenu
        QComboBox *list = nullptr;
        QRadioButton *colourOption = nullptr;
        QRadioButton *pictureOption = nullptr;
        QPushButton *importButton = nullptr;
        QSlider *stepSlider = nullptr;
        MovePad *pad = nullptr; // Image2
    };
    // The window rectangles on page 4.
    struct Rectangles {
        QComboBox *selector = nullptr;
        QLabel *name = nullptr;
        std::array<QLineEdit *, 4> boxes{}; // X, Y, W, H
        QPushButton *changeButton = nullptr;
        QPushButton *defaultButton = nullptr;
    };
    // The simple viewer and its colour picker on page 4.
    struct Picker {
        QComboBox *pictures = nullptr;
        PickerView *view = nullptr;
        ClickableLabel *pickButton = nullptr;
        QLabel *result = nullptr;
        QLineEdit *colour = nullptr;
        QPushButton *toMixerButton = nullptr;
    };
    // The colour mixer under the scene.
    struct Mixer {
        std::array<QSlider *, 3> sliders{}; // red, green, blue
        std::array<QLineEdit *, 3> boxes{};
        QLineEdit *hex = nullptr; // TailleSC
        QLabel *swatch = nullptr;
        QPushButton *chooseButton = nullptr;
    };

    SkinIniWindow();
    // Where the scene's top screen stands: right of the tab control, above the colour mixer.
    static constexpr QPoint kSceneOrigin{504, 8};
    static constexpr int kMenuPage = 0;
    static constexpr int kRectanglePage = 3;

    TabControl *tabs() const { return m_tabs; }
    const Keys &keys() const { return m_keys; }
    const MenuBackground &menuBackground() const { return m_menuBackground; }
    const Rectangles &rectangles() const { return m_rectangles; }
    const Picker &picker() const { return m_picker; }
    const Mixer &mixer() const { return m_mixer; }
    const undocontrols::UndoButtons &undoButtons() const { return m_undo; }
    QCheckBox *handheldColoursBox() const { return m_handheldColours; }

    // The colour editor's scene, always in view while the window is open, and its text
    // window sample on page 3.
    void showScene(const preview::Scene &scene);
    SceneView *sceneView() const { return m_sceneView; }

signals:
    void backRequested();

private:
    void buildKeyRows();
    void buildMenuBackground(QWidget *page);
    void buildRectangles(QWidget *page);
    void buildPicker(QWidget *page);
    void buildMixer();

    TabControl *m_tabs = nullptr;
    SceneView *m_sceneView = nullptr;
    TextViewSample *m_sample = nullptr;
    undocontrols::UndoButtons m_undo;
    QCheckBox *m_handheldColours = nullptr;
    Keys m_keys;
    MenuBackground m_menuBackground;
    Rectangles m_rectangles;
    Picker m_picker;
    Mixer m_mixer;
};
