#pragma once

#include "preview/DisplayOptions.h"

#include <QObject>
#include <QRgb>

#include <memory>

class AppPaths;
class DisplayOptionsBinding;
class InterfaceTexts;
class PhotoWindow;
class Services;
class SkinModel;
class TabControl;
struct AppState;

namespace preview {
class PreviewScenes;
}

namespace photoworkshop {
// The three option pages: display options; modes, console colour and markers; calibration.
void buildPages(TabControl *tabs);
} // namespace photoworkshop

// The photo workshop's reactions: its display options, the modes and the clock picture,
// the console colours, the markers and their colour, the calibration, the options save and
// the screenshots. Given only what it uses.
class PhotoWorkshop : public QObject
{
    Q_OBJECT
public:
    struct Context {
        PhotoWindow &window;
        preview::DisplayOptions &options;
        preview::PreviewScenes &scenes;
        SkinModel &model;
        Services &services;
        const InterfaceTexts &texts;
        AppState &state;
        const AppPaths &paths;
    };
    explicit PhotoWorkshop(const Context &context);
    ~PhotoWorkshop() override;

    // The console colour of that name (CbColorDS), with the fallback; both strips redrawn.
    void chooseConsole(const QString &name);
    // "Ouvrir un screenshot de l'horloge".
    void importClockPicture();
    void takeScreenshot();
    void copyPicture();
    void saveOptions();

private:
    void showMode(preview::PhotoMode mode);
    void sliderMoved();
    void channelTyped(int channel);
    void showCalibration();
    void updateMarkers();
    QString text(const char *key) const;

    Context m_c;
    std::unique_ptr<DisplayOptionsBinding> m_binding;
    QRgb m_swatch = 0xFF808080; // the colour the swatch shows
};
