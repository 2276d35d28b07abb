/*
 * Renders one window of a loaded skin without the program's widgets. renderSkin builds a fresh
 * PreviewScenes, applies every colour key, fills the pictures, and sets the icon, titles, date
 * line and clock. It then applies the display options through applyDisplaySettings and renders the
 * chosen scene. For the photo window, composePhotoPicture frames the result with the console
 * picture and the markers, whose title and author always come from the model.
 */
#include "preview/RenderSkin.h"

#include "preview/ClockPicture.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneFont.h"
#include "preview/SceneRenderer.h"
#include "skin/SkinModel.h"

#include <QPainter>

#include <algorithm>

namespace preview {

namespace {

constexpr QSize kPhotoSize(540, 563);
constexpr QPoint kPhotoSceneOrigin(143, 40);
constexpr int kMarkerY = 544;

// The markers are bold: each glyph drawn twice, one pixel apart.
void boldText(QImage &image, int x, const QString &text, QRgb colour)
{
    scenefont::draw(image, x, kMarkerY + scenefont::kTopOffset, text, colour, image.rect());
    scenefont::draw(image, x + 1, kMarkerY + scenefont::kTopOffset, text, colour, image.rect());
}

int boldWidth(const QString &text)
{
    // The second drawing pass adds one column, so a bold text is one pixel wider than its plain
    // width; an empty text counts as zero.
    return text.isEmpty() ? 0 : scenefont::width(text) + 1;
}

} // namespace

QImage composePhotoPicture(const QImage &photoScene, const QImage &console, const PhotoMarkers &markers)
{
    QImage picture(kPhotoSize, QImage::Format_RGB32);
    picture.fill(0xFF808080);
    QPainter painter(&picture);
    if (!console.isNull())
        painter.drawImage(QPoint(0, 0), console);
    painter.drawImage(kPhotoSceneOrigin, photoScene);
    // The strips copy the console rows behind them, so the hinge hides whatever lies
    // outside the screens.
    if (!console.isNull()) {
        painter.drawImage(QPoint(0, 233), console, QRect(0, 233, 545, 93));
        painter.drawImage(QPoint(0, 519), console, QRect(0, 519, 545, 24));
    }
    // The painter is ended before boldText draws the markers straight onto the picture.
    painter.end();

    if (markers.showPalomir)
        boldText(picture, 16, QStringLiteral("Palomir"), markers.colour);
    if (markers.showTitle)
        boldText(picture, 128 + (281 - boldWidth(markers.title)) / 2, markers.title, markers.colour);
    if (markers.showAuthor) {
        const QString line = QStringLiteral("Skin by ") + markers.author;
        // Right-aligned to end at x 521: a bold width of 100 gives x = 421.
        boldText(picture, 272 + 249 - boldWidth(line), line, markers.colour);
    }
    return picture;
}

void applyDisplaySettings(DisplayOptions &display, const RenderOptions &options)
{
    display.setPhotoMode(options.mode);
    for (const auto &[option, checked] : options.boxes) {
        // An option that has no main-window box goes to the photo side.
        const OptionSide side = boxOf(OptionSide::Main, option).empty() ? OptionSide::Photo : OptionSide::Main;
        display.setChecked(side, option, checked);
    }
    const int menuX = std::clamp(options.menuX, kMenuMinX, kMenuMaxX);
    // Steps one button click at a time: moving from 10 to a target of 13 takes three menuRight
    // calls.
    while (display.menuX(OptionSide::Main) > menuX)
        display.menuLeft();
    while (display.menuX(OptionSide::Main) < menuX)
        display.menuRight();
    if (options.progressPercent)
        display.setProgress(*options.progressPercent);
}

QImage renderSkin(SkinModel &model, SceneWindow window, const RenderOptions &options)
{
    PreviewScenes preview(model);
    // Keys are applied first, so the ScrollBar colour set on the sb_bg component is already in the
    // model when showSkin copies every component.
    preview.applyAllKeys();
    preview.showSkin();
    preview.setGameIcon(options.gameIcon.isNull() ? defaultGameIcon() : options.gameIcon);
    for (int i = 0; i < int(options.menuTitles.size()); ++i) {
        if (!options.menuTitles[std::size_t(i)].isEmpty())
            preview.setMenuTitle(i, options.menuTitles[std::size_t(i)]);
    }
    if (!options.dateLine.isEmpty())
        preview.setDateLine(options.dateLine);
    preview.scene(SceneWindow::Photo)
        .setPicture(QStringLiteral("ImgHorlogeHaut"),
                    options.clockPicture.isNull() ? builtInClockPicture() : options.clockPicture);
    DisplayOptions display(preview);
    applyDisplaySettings(display, options);

    preview.scene(window).setHandheldColours(options.handheldColours);
    const QImage scene = renderScene(preview.scene(window));
    if (window != SceneWindow::Photo)
        return scene;
    PhotoMarkers markers = options.markers;
    // Any title or author given in options.markers is replaced by the skin's own settings.
    markers.title = model.setting(QStringLiteral("Title"));
    markers.author = model.setting(QStringLiteral("Author"));
    return composePhotoPicture(scene, options.consolePicture, markers);
}

} // namespace preview
