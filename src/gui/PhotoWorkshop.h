#pragma once

#include "gui/EditorContext.h"
#include "preview/DisplayOptions.h"

#include <QObject>
#include <QRgb>

#include <memory>

class DisplayOptionsBinding;
class PhotoWindow;
class TabControl;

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
    PhotoWorkshop(const EditorContext &context, PhotoWindow &window, preview::DisplayOptions &options);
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

    EditorContext m_c;
    PhotoWindow &m_window;
    preview::DisplayOptions &m_options;
    std::unique_ptr<DisplayOptionsBinding> m_binding;
    QRgb m_swatch = 0xFF808080; // the colour the swatch shows
};
