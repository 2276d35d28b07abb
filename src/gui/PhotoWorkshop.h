#pragma once

#include "gui/DisplayOptionsControls.h"
#include "gui/EditorContext.h"
#include "preview/DisplayOptions.h"
#include "preview/RenderSkin.h"

#include <QObject>
#include <QRgb>

#include <array>
#include <memory>

class DisplayOptionsBinding;
class PhotoWindow;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TabControl;

// The photo workshop's three option pages.
struct PhotoPagesView {
    struct ModeOption {
        preview::PhotoMode mode = preview::PhotoMode::Standard;
        QRadioButton *button = nullptr;
    };
    // A box that shows one of the markers.
    struct MarkerBox {
        bool preview::PhotoMarkers::*shown = nullptr;
        QCheckBox *box = nullptr;
    };
    // One channel of the marker colour.
    struct Channel {
        QSlider *slider = nullptr;
        QLineEdit *box = nullptr;
    };

    // Page 1.
    DisplayOptionsView options;
    // Page 2.
    std::array<ModeOption, preview::kPhotoModes.size()> modes;
    QPushButton *clockButton = nullptr;   // CmdOpenImgHorlog
    QComboBox *consoleColours = nullptr;  // CbColorDS
    std::array<MarkerBox, 3> markers;     // title, author, the program's name
    std::array<Channel, 3> channels;      // red, green, blue
    QLabel *swatch = nullptr;             // Couleur01
    QLineEdit *hex = nullptr;             // TailleSC
    // Page 3.
    QLabel *calibrationY = nullptr;
    QLabel *calibrationX = nullptr;
    QPushButton *upButton = nullptr;    // CMD67a
    QPushButton *downButton = nullptr;  // CMD68a
    QPushButton *leftButton = nullptr;  // CMD67b
    QPushButton *rightButton = nullptr; // CMD68b
    QPushButton *defaultCalibrationButton = nullptr;
    QPushButton *saveOptionsButton = nullptr;
};

namespace photoworkshop {
// The three option pages: display options; modes, console colour and markers; calibration.
PhotoPagesView buildPages(TabControl *tabs);
} // namespace photoworkshop

// The photo workshop's reactions: its display options, the modes and the clock picture,
// the console colours, the markers and their colour, the calibration, the options save and
// the screenshots. Given only what it uses.
class PhotoWorkshop : public QObject
{
    Q_OBJECT
public:
    PhotoWorkshop(const EditorContext &context, PhotoWindow &window, preview::DisplayOptions &options);
    ~PhotoWorkshop() override;

    // The console colour of that name (CbColorDS), with the fallback; both strips redrawn.
    void chooseConsole(const QString &name);
    // "Ouvrir un screenshot de l'horloge".
    void importClockPicture();
    void takeScreenshot();
    void copyPicture();
    void saveOptions();
    // The calibration labels.
    void showCalibration(int calibrageY, int calibrageX);
    // The icon option of the options window: the program's marker box is ticked, and only
    // with the default icon can it be unticked.
    void followIconOption(bool custom);

private:
    void showMode(preview::PhotoMode mode);
    void sliderMoved();
    void channelTyped(int channel);
    void channelDone(int channel);
    void showCalibration();
    void updateMarkers();
    QString text(const char *key) const;

    EditorContext m_c;
    PhotoWindow &m_window;
    const PhotoPagesView &m_pages;
    preview::DisplayOptions &m_options;
    std::unique_ptr<DisplayOptionsBinding> m_binding;
    QRgb m_swatch = 0xFF808080; // the colour the swatch shows
    int m_typedChannel = -1;    // the box being typed in: its slider does not rewrite it
};
