/*
 * Paints a scene into a 32-bit image by writing pixels directly, with no painter involved.
 * renderScene sizes the target and hands drawScreens a background painter; drawScreens gathers the
 * visible elements front to back and skips any element that lies wholly inside an opaque element
 * in front of it. It then runs the background with that `hidden` test and draws the kept elements
 * back to front through drawElement. Each element kind has its own writer, clipped to its screen.
 * renderTextView does the same for the colour editor's TextView elements on a 256x192 image.
 */
#include "preview/SceneRenderer.h"

#include "preview/HandheldColours.h"
#include "preview/SceneFont.h"
#include "preview/SceneTables.h"

#include <QRegion>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace preview {

namespace {

// Colour of the pixels outside both screens when the scene asks for it; otherwise they get zero
// alpha, which the photo workshop's premultiplied format keeps as transparent.
constexpr QRgb kGreyBacking = 0xFF808080;
// Each screen is cleared to this before its elements, unless a single opaque element covers the
// whole screen.
constexpr QRgb kScreenBackground = 0xFF000000;
// The outline colour of every filled circle, whatever the element's own colour.
constexpr QRgb kBlack = 0xFF000000;

// The target's pixels, reached without QImage's per-row checks.
struct Pixels {
    // Kept for scenefont::draw, which takes the QImage itself rather than raw rows.
    QImage *image;
    // The non-const bits() detaches the image, so rows written through this pointer never reach
    // another QImage that shared its data.
    QRgb *bits;
    // Rows are stepped by this rather than by the width, so padded scan lines still land on the
    // right pixel.
    qsizetype stride; // in pixels
    // The image bounds; fill intersects with them, and the other writers rely on a clip that
    // already lies inside them.
    QRect rect;

    explicit Pixels(QImage &target)
        : image(&target), bits(reinterpret_cast<QRgb *>(target.bits())),
          stride(target.bytesPerLine() / qsizetype(sizeof(QRgb))), rect(target.rect())
    {
    }
    // No bounds check: y must lie inside `rect`.
    QRgb *row(int y) const { return bits + y * stride; }
};

// Unchecked as well; every caller passes a row that has already been clipped.
QRgb *row(const Pixels &image, int y)
{
    return image.row(y);
}

// The first row pixel by pixel, the others copied from it: a copy is the fastest write.
void fill(const Pixels &image, const QRect &rect, QRgb colour)
{
    // Clipping to the image comes first. For example, rect (10,5,4,3) sets columns 10..13 of row 5
    // and then copies that span into rows 6 and 7.
    const QRect r = rect & image.rect;
    if (r.isEmpty())
        return;
    const QRgb *first = row(image, r.top()) + r.left();
    std::fill_n(row(image, r.top()) + r.left(), r.width(), colour);
    for (int y = r.top() + 1; y <= r.bottom(); ++y)
        std::memcpy(row(image, y) + r.left(), first, sizeof(QRgb) * std::size_t(r.width()));
}

// Used where points can fall outside the clip: Bresenham lines and circle pixels.
void plot(const Pixels &image, int x, int y, QRgb colour, const QRect &clip)
{
    if (x >= clip.left() && x <= clip.right() && y >= clip.top() && y <= clip.bottom())
        row(image, y)[x] = colour;
}

// Bresenham, both ends included.
void line(const Pixels &image, QPoint from, QPoint to, QRgb colour, const QRect &clip)
{
    // Horizontal fast path. TFrameBright(1) runs from (0,24) to (256,24); on a screen at x 0 the
    // right end is clamped to column 255, so 256 pixels are set and column 256 is never written.
    if (from.y() == to.y()) {
        const int y = from.y();
        if (y < clip.top() || y > clip.bottom())
            return;
        const int left = std::max(std::min(from.x(), to.x()), clip.left());
        const int right = std::min(std::max(from.x(), to.x()), clip.right());
        if (left <= right)
            std::fill_n(row(image, y) + left, right - left + 1, colour);
        return;
    }
    // dy is kept negative so that one error term serves every direction. For the vertical line
    // (96,24)-(96,88), dx is 0 and err stays -64, so e2 is always below dy: only y moves, and 65
    // pixels are plotted.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    int x = from.x();
    int y = from.y();
    // The loop walks the whole line even when it lies off the clip, plots point by point, and
    // stops only after the end point, so both ends are drawn.
    for (;;) {
        plot(image, x, y, colour, clip);
        if (x == to.x() && y == to.y())
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void outline(const Pixels &image, const QRect &r, QRgb colour, const QRect &clip)
{
    if (r.isEmpty())
        return;
    // right() and bottom() are the last pixels inside the rectangle, so TMWC_ICOSelect
    // (194,30,33,33) gets columns 194..226 and rows 30..62.
    line(image, r.topLeft(), r.topRight(), colour, clip);
    line(image, r.bottomLeft(), r.bottomRight(), colour, clip);
    line(image, r.topLeft(), r.bottomLeft(), colour, clip);
    line(image, r.topRight(), r.bottomRight(), colour, clip);
}

// The pixels whose centres lie inside the ellipse of the rectangle; those with a neighbour
// outside it make the black outline.
void circle(const Pixels &image, const QRect &r, QRgb colour, const QRect &clip)
{
    // 64-bit, because the test below compares against w²h². A 256x192 ellipse gives 2,415,919,104,
    // which is past the int range.
    const qint64 w = r.width();
    const qint64 h = r.height();
    if (w <= 0 || h <= 0)
        return;
    const auto inside = [&](qint64 i, qint64 j) {
        if (i < 0 || j < 0 || i >= w || j >= h)
            return false;
        // Scaled by 2wh to stay in integers. For the 6x6 menu flag, pixel (0,2) gives a=-30 and
        // b=-6: 936 ≤ 1296, so it is inside. Pixel (0,0) gives 1800 > 1296, so it is outside.
        const qint64 a = (2 * i + 1 - w) * h;
        const qint64 b = (2 * j + 1 - h) * w;
        return a * a + b * b <= w * w * h * h;
    };
    for (qint64 j = 0; j < h; ++j) {
        for (qint64 i = 0; i < w; ++i) {
            if (!inside(i, j))
                continue;
            // Neighbours off the rectangle count as outside, so pixel (0,2) of the 6x6 flag is
            // black.
            const bool edge = !inside(i - 1, j) || !inside(i + 1, j) || !inside(i, j - 1) || !inside(i, j + 1);
            plot(image, r.x() + int(i), r.y() + int(j), edge ? kBlack : colour, clip);
        }
    }
}

// Nearest pixel of the source for every target pixel (1:1 rows are copied whole).
void stretched(const Pixels &image, const QRect &r, const QImage &picture, const QRect &clip)
{
    // A null picture draws nothing, and opaqueArea then reports no cover, so whatever lies behind
    // it still shows.
    if (picture.isNull() || r.isEmpty())
        return;
    const QRect visible = r & clip;
    if (visible.isEmpty())
        return;
    const int sw = picture.width();
    const int sh = picture.height();
    std::vector<int> columns;
    // Built only when the widths differ, and only for the visible columns. imgInfosA maps 200
    // columns to 206: target column 0 reads (1·200)/412 = 0, and column 205 reads (411·200)/412 =
    // 199, so both source edges are reached.
    if (sw != r.width()) {
        columns.resize(std::size_t(visible.width()));
        for (int x = visible.left(); x <= visible.right(); ++x)
            columns[std::size_t(x - visible.left())] = int((2 * qint64(x - r.x()) + 1) * sw / (2 * qint64(r.width())));
    }
    // -1 matches no source row, so the first visible row always reads the picture.
    int lastSource = -1;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const qint64 j = y - r.y();
        const int sy = int((2 * j + 1) * sh / (2 * qint64(r.height())));
        QRgb *target = row(image, y);
        // The row above was written by this loop on its previous pass. With 8 source rows in 16,
        // target rows 0 and 1 both map to source row 0.
        if (sy == lastSource) { // a picture made taller repeats the row above
            std::memcpy(target + visible.left(), row(image, y - 1) + visible.left(), sizeof(QRgb) * std::size_t(visible.width()));
            continue;
        }
        lastSource = sy;
        // The source is read as QRgb, so the picture must be 32 bits per pixel.
        const auto *source = reinterpret_cast<const QRgb *>(picture.constScanLine(sy));
        if (sw == r.width()) {
            std::memcpy(target + visible.left(), source + (visible.left() - r.x()), sizeof(QRgb) * std::size_t(visible.width()));
            continue;
        }
        for (int x = visible.left(); x <= visible.right(); ++x)
            target[x] = source[columns[std::size_t(x - visible.left())]];
    }
}

// The picture at 1:1 from the rectangle's corner, cut to the rectangle.
void clipped(const Pixels &image, const QRect &r, const QImage &picture, const QRect &clip)
{
    if (picture.isNull())
        return;
    // Cut to the picture's own size at the rectangle's corner. imgprgbard is 255 wide, so a
    // picture 100 wide writes 100 columns, and a wider one is cut at 255.
    const QRect visible = r & QRect(r.topLeft(), picture.size()) & clip;
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(picture.constScanLine(y - r.y()));
        std::memcpy(row(image, y) + visible.left(), source + (visible.left() - r.x()), sizeof(QRgb) * std::size_t(visible.width()));
    }
}

// Where a text's glyphs go for the element's rectangle `r`: they may reach past it, and a
// capital's accent stands two rows above the glyphs.
QRect textBox(const Element &e, const QRect &r)
{
    const int width = scenefont::width(e.caption);
    int x = r.x();
    if (e.def->align != Align::Left) {
        // The rectangle's width is the alignment width. A 30-pixel caption in TMWC_MenuText1's
        // width of 46, centred, gets slack 16 and starts at x 85+8 = 93. A Right caption wider
        // than the rectangle gets negative slack and starts left of x.
        const int slack = r.width() - width;
        x += e.def->align == Align::Centre ? slack / 2 : slack;
    }
    // The box starts two rows above the glyphs and is two rows taller, so culling also covers a
    // capital's accent.
    return QRect(x, r.y() + scenefont::kTopOffset - 2, width, scenefont::kRows + 2);
}

void text(const Pixels &image, const Element &e, const QRect &r, QRect clip, QPoint origin)
{
    // A long text stops where its window draws something else, as on the handheld.
    if (const std::optional<int> right = textStop(e.def->name))
        clip.setRight(std::min(clip.right(), origin.x() + *right));
    const QRect box = textBox(e, r);
    // The +2 cancels the two accent rows of textBox, so the glyph top sits kTopOffset rows below
    // the element's y.
    scenefont::draw(*image.image, box.x(), box.y() + 2, e.caption, e.colour, clip);
}

void drawElement(const Pixels &image, const Element &e, QPoint origin, const QRect &clip)
{
    // Element geometry is screen-relative; the origin moves it into the image. Lines use e.line
    // instead of this rectangle.
    const QRect r = e.rect.translated(origin);
    switch (e.kind()) {
    case ElementKind::Picture:
        stretched(image, r, e.picture, clip);
        break;
    case ElementKind::ClippedPicture:
        clipped(image, r, e.picture, clip);
        break;
    case ElementKind::FilledRect:
        fill(image, r & clip, e.colour);
        break;
    case ElementKind::OutlineRect:
        outline(image, r, e.colour, clip);
        break;
    case ElementKind::FilledCircle:
        circle(image, r, e.colour, clip);
        break;
    case ElementKind::Text:
        text(image, e, r, clip, origin);
        break;
    case ElementKind::Line:
        line(image, e.line.p1() + origin, e.line.p2() + origin, e.colour, clip);
        break;
    }
}

// The pixels an element may write: its rectangle, a picture cut to its size, a line's or a
// text's box.
QRect reach(const Element &e, QPoint origin, const QRect &clip)
{
    // Culling treats an element as hidden when this area lies inside an opaque rectangle, so each
    // case covers every pixel its writer can touch.
    switch (e.kind()) {
    case ElementKind::ClippedPicture:
        return e.rect.translated(origin) & QRect(e.rect.topLeft() + origin, e.picture.size()) & clip;
    case ElementKind::Line:
        // normalized() keeps lines drawn leftwards or upwards non-empty. TFrameDark(2) at column
        // 256 falls right of a screen's last column 255, so its reach is empty and it is never
        // drawn.
        return QRect(e.line.p1() + origin, e.line.p2() + origin).normalized() & clip;
    case ElementKind::Text:
        return textBox(e, e.rect.translated(origin)) & clip;
    default:
        return e.rect.translated(origin) & clip;
    }
}

// The pixels an element sets whatever lay beneath: pictures are copied and rectangles filled.
QRect opaqueArea(const Element &e, QPoint origin, const QRect &clip)
{
    // Only these kinds overwrite every pixel of their area. Pictures count even if they carry
    // alpha, because they are copied, not blended; outlines, circles, texts and lines let what
    // lies behind show through.
    switch (e.kind()) {
    case ElementKind::Picture:
        return e.picture.isNull() ? QRect() : e.rect.translated(origin) & clip;
    case ElementKind::ClippedPicture:
        return e.picture.isNull() ? QRect() : reach(e, origin, clip);
    case ElementKind::FilledRect:
        return e.rect.translated(origin) & clip;
    default:
        return QRect();
    }
}

// Back to front, with the clipped pictures (the progress bar) in front of all, over
// `background`, which paints where no opaque element covers a whole screen. An element that
// an opaque element in front of it hides whole (a window under a full-screen picture, the
// pictures a full-screen one replaces) is not drawn at all, so those pixels are written once.
template<typename Background>
void drawScreens(const Scene &scene, QImage &target, bool textView, Background background)
{
    const Pixels image(target);
    // One pass takes either the two handheld screens or the TextView sample, never both.
    const auto wanted = [textView](const Element &e) {
        return e.visible && (e.screen == Screen::TextView) == textView;
    };
    struct Layer {
        const Element *element;
        QPoint origin;
        QRect clip;
    };
    std::vector<Layer> layers; // front first
    layers.reserve(std::size_t(scene.count()));
    std::vector<QRect> opaque;
    // An area counts as hidden only if one single opaque rectangle contains it; two rectangles
    // that cover it only together do not.
    const auto hidden = [&opaque](const QRect &area) {
        return std::any_of(opaque.begin(), opaque.end(), [&area](const QRect &o) { return o.contains(area); });
    };
    const auto cut = [&](const Element &e) {
        const QPoint origin = textView ? QPoint() : scene.screenOrigin(e.screen);
        const QRect clip = QRect(origin, QSize(kScreenWidth, kScreenHeight)) & image.rect;
        const QRect area = reach(e, origin, clip);
        // A hidden element is dropped before its own cover is recorded, so it hides nothing
        // either.
        if (area.isEmpty() || hidden(area))
            return;
        const QRect covers = opaqueArea(e, origin, clip);
        if (!covers.isEmpty())
            opaque.push_back(covers);
        layers.push_back({&e, origin, clip});
    };
    // Clipped pictures are gathered first, so they count as in front of every other element, and
    // only another clipped picture can hide one.
    for (int i = 0; i < scene.count(); ++i) {
        const Element &e = scene.element(i);
        if (wanted(e) && e.kind() == ElementKind::ClippedPicture)
            cut(e);
    }
    // The rest follow in table order, front to back within a screen.
    for (int i = 0; i < scene.count(); ++i) {
        const Element &e = scene.element(i);
        if (wanted(e) && e.kind() != ElementKind::ClippedPicture)
            cut(e);
    }
    // The background runs once every opaque area is known and before any element, so elements land
    // on top of it.
    background(hidden);
    // Reverse order draws back to front, so front elements overwrite what lies behind them.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        drawElement(image, *layer->element, layer->origin, layer->clip);
}

QImage::Format formatOf(const Scene &scene)
{
    // The photo workshop keeps alpha so that its band between the screens can stay transparent.
    return scene.window() == SceneWindow::Photo ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

} // namespace

void renderScene(const Scene &scene, QImage &target)
{
    const QImage::Format format = formatOf(scene);
    // A new QImage has undefined pixels, but each one is written below: the band by the backing
    // fill, and each screen by its background or by the opaque element that hides it.
    if (target.size() != scene.imageSize() || target.format() != format)
        target = QImage(scene.imageSize(), format);
    const Pixels pixels(target);
    const QRect screens[] = {scene.screenRect(Screen::Top), scene.screenRect(Screen::Bottom)};
    const QRgb backing = scene.hasGreyBacking() ? kGreyBacking : 0x00000000u;
    drawScreens(scene, target, false, [&](const auto &hidden) {
        // The image rectangle minus both screens leaves the band; QRegion yields it as rectangles.
        for (const QRect &part : QRegion(target.rect()).subtracted(QRegion(screens[0]) + screens[1]))
            fill(pixels, part, backing);
        for (const QRect &screen : screens) {
            // Skipped when one opaque element covers the whole screen, as ImgHorlogeBas does for
            // the bottom screen when it is shown.
            if (!hidden(screen & pixels.rect))
                fill(pixels, screen, kScreenBackground);
        }
    });
    // Applied after all drawing and only to the screen rectangles, so the band keeps its backing
    // colour.
    if (scene.handheldColours()) {
        toHandheldColours(target, scene.screenRect(Screen::Top));
        toHandheldColours(target, scene.screenRect(Screen::Bottom));
    }
}

QImage renderScene(const Scene &scene)
{
    // A null image never matches, so this overload always allocates.
    QImage image;
    renderScene(scene, image);
    return image;
}

QImage renderTextView(const Scene &scene)
{
    // Only the Editor scene's TextView elements belong here.
    if (scene.window() != SceneWindow::Editor)
        return {};
    QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    const Pixels pixels(image);
    drawScreens(scene, image, true, [&](const auto &hidden) {
        // imgC_TextA fills 0,0 256x192, so once it has a picture it hides the whole image and the
        // fill is skipped.
        if (!hidden(pixels.rect))
            fill(pixels, pixels.rect, kScreenBackground);
    });
    if (scene.handheldColours())
        toHandheldColours(image, image.rect());
    return image;
}

} // namespace preview
