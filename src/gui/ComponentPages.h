#pragma once

#include "editors/ComponentEditing.h"
#include "gui/EditorContext.h"
#include "skin/SkinModel.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class CanvasView;
class MovePad;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class QWidget;

namespace preview {
struct ComponentOverlayDef;
}

// The controls of the wizard pages "Etape 01" to "Etape 03".
struct ComponentPagesView {
    // A placeable screen component's frame, and its picture in the right-hand column.
    struct ScreenFrame {
        int component = -1;
        QGroupBox *frame = nullptr;
        QComboBox *list = nullptr;
        QPushButton *importButton = nullptr;
        QPushButton *scaledImportButton = nullptr;
        QSlider *stepSlider = nullptr;
        MovePad *pad = nullptr;
        CanvasView *picture = nullptr;
    };
    struct SoundFrame {
        editors::Sound sound = editors::Sound::Startup;
        QGroupBox *frame = nullptr;
        QComboBox *list = nullptr;
        QPushButton *importButton = nullptr;
        QPushButton *testButton = nullptr;
    };
    // The player under the start screen.
    struct Player {
        QPushButton *playButton = nullptr;
        QPushButton *stopButton = nullptr;
        QSlider *position = nullptr;
        QLabel *time = nullptr;
    };
    // The start-menu bar's frame, with the swap box and the variant's picture, and the bar's
    // picture in the right-hand column.
    struct MenuBarFrame {
        QComboBox *list = nullptr;
        QPushButton *importButton = nullptr;
        QCheckBox *swapBox = nullptr;
        CanvasView *picture = nullptr;
        CanvasView *variantPicture = nullptr;
    };
    struct ModeOption {
        SkinModel::DualScreenMode mode = SkinModel::DualScreenMode::A;
        QRadioButton *button = nullptr;
    };
    // A box that shows or hides a mark on a component's picture.
    struct OverlayBox {
        const preview::ComponentOverlayDef *overlay = nullptr;
        QCheckBox *box = nullptr;
    };

    // logo, c_file, desktop, client, c_text.
    std::array<ScreenFrame, 5> screens;
    MenuBarFrame menuBar;
    // Start-up, then shut-down.
    std::array<SoundFrame, 2> sounds;
    Player player;
    // Modes A, B, C.
    std::array<ModeOption, 3> modes;
    std::vector<OverlayBox> overlays;
};

namespace componentpages {

// For each component its file label, collection list, "Importer" buttons, move pad and step
// slider, its picture in the right-hand column; the two sound frames with the player; the
// dual-screen modes and the start-menu bar's swap box. Each page fills its part of `view`.
void buildLaunchPage(QWidget *page, ComponentPagesView &view);
void buildDesktopPage(QWidget *page, ComponentPagesView &view);
void buildWindowsPage(QWidget *page, ComponentPagesView &view);

} // namespace componentpages

// The reactions of the three component pages. Every action goes through the edit session;
// this class adds what is the window's own: the dialogs, the controls' enabled state and
// playing sounds.
class ComponentPages : public QObject
{
    Q_OBJECT
public:
    ComponentPages(const EditorContext &context, const ComponentPagesView &view, QObject *parent = nullptr);

    // The actions, as the controls call them (tests call them too).
    void importPicture(int component, bool scaled);
    void importPictureFile(int component, const QString &path, bool scaled);
    void importMenuBar();
    void importMenuBarFile(const QString &path);
    void pick(int component, const QString &entry);
    void importSound(editors::Sound sound);
    void importSoundFile(editors::Sound sound, const QString &path);
    void pickSound(editors::Sound sound, const QString &entry);
    void testSound(editors::Sound sound);

private:
    void bindOverlays();
    void bindComponent(const ComponentPagesView::ScreenFrame &screen);
    void bindMenuBar();
    void bindSounds();
    void bindModes();
    // A pick or an import of a sound plays it.
    void playIfAsked(const editors::EditReport &report);
    void forgetUndonePicks(const editors::EditReport &report);
    void play(const QString &path);
    // Pads, sliders, imports and lists as the zones and the dual-screen mode allow.
    void refreshEnabled();
    void refreshPlayer();
    std::optional<QString> askPicture();
    QString text(const char *key) const;

    EditorContext m_context;
    ComponentPagesView m_view;
    QString m_pictureFolder;
    QString m_soundFolder;
    QString m_lastPlayed;
    // Each sound as its list's last pick left it, by editors::Sound.
    std::array<QString, 2> m_pickedSounds;
    QTimer *m_playerTimer = nullptr;
};
