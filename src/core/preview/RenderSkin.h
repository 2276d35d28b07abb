#pragma once

#include "preview/DisplayOptions.h"
#include "preview/SceneElement.h"

#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class SkinModel;

// One call from a loaded skin to the picture a window shows of it, with the display
// options as the program starts: for the command line and the screenshots.
namespace preview {

// The photo workshop's three markers under the console, as they start: grey, all shown.
struct PhotoMarkers {
    QString title;   // centred in 281 pixels from x 128
    QString author;  // "Skin by " + author, right-aligned in 249 pixels from x 272
    QRgb colour = 0xFF808080;
    bool showPalomir = true;
    bool showTitle = true;
    bool showAuthor = true;
};

struct RenderOptions {
    QImage gameIcon;                    // null: the program's default game icon
    std::array<QString, 4> menuTitles;  // Skin01..Skin04; an empty text keeps the designed caption
    QString dateLine;                   // empty: keeps the designed caption
    QImage consolePicture;              // photo only; null: a grey 540x563 ground
    bool handheldColours = false;       // the screens as the handheld shows them ("Couleurs DS")

    // The display options, as a user sets them: the photo workshop's mode first, then each
    // box in order (the main window's box where it has one, so both scenes follow), the
    // menu position by its buttons, the progress bar's fill.
    PhotoMode mode = PhotoMode::Standard;
    std::vector<std::pair<DisplayOption, bool>> boxes;
    int menuX = kMenuStartX;              // 1 to 55
    std::optional<int> progressPercent;   // 0 to 100; none: as the program starts
    QImage clockPicture;                  // the clock mode's top screen; null: the built-in one
    PhotoMarkers markers;                 // photo only; title and author come from the skin
};

// Main: the 273x401 picture of the main window's scene (what its screenshot saves); Editor:
// the colour editor's two screens, 256x384; Photo: the photo workshop's 540x563 picture,
// the console with the skin in its screens, the strips in front and the markers (title
// and author from the document) under it. The model's colour keys are applied and every
// picture element filled from its canvases, as after a load and a refresh.
QImage renderSkin(SkinModel &model, SceneWindow window, const RenderOptions &options = {});

// Applies the display settings of `options` to a program's scenes, as clicks would.
void applyDisplaySettings(DisplayOptions &display, const RenderOptions &options);

// The photo workshop's picture from its rendered scene (256x479) and a console picture:
// the scene's screens at (143, 40) and (143, 327), the console's rows 233-325 and 519-542
// drawn again in front (the hinge strips), the markers at y 544.
QImage composePhotoPicture(const QImage &photoScene, const QImage &console, const PhotoMarkers &markers);

} // namespace preview
