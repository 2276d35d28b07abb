/*
 * Draws the pictures of a generated skin from a Style alone. Screen-size pictures are built on one
 * of three sceneries: the desktop, the big-title logo, the window backgrounds and the menu bar.
 * Small command pictures include labelled buttons, check boxes, title-bar buttons, progress bars,
 * scroll pieces and a gauge. component sends each file name to its drawer, to icon for names under
 * "ico/", or to command for the rest. command runs keepAwayFromKey on the result and crops it to
 * the requested size, and component stops with qFatal when the result's size differs from the one
 * asked for. Every colour is taken from the Style and shifted with lighter, darker and mix.
 */
#include "SkinPictures.h"

#include "Paint.h"
#include "PixelFont.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace paint;

namespace pictures {

namespace {

constexpr int kScreenW = 256;
constexpr int kScreenH = 192;

bool isLight(QRgb c)
{
    // Uses Qt's weighted grey level, so white (255) counts as light and a mid-grey of 128 as dark.
    return qGray(c) > 150;
}

// Pushes a colour away from the background it lies on, for faint textures.
QRgb relief(QRgb background, double amount)
{
    // Dark backgrounds are lightened and light ones darkened, so one texture shows on skins of
    // either kind.
    return isLight(background) ? darker(background, amount) : lighter(background, amount);
}

void duskSky(QImage &img, const Style &s)
{
    const QRect all = img.rect();
    vGradient3(img, all, s.sky0, s.sky1, s.sky2, 0.55);
    // pinstripes
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((x + y) % 7 == 0)
                blendPut(img, x, y, s.accentLight, 0.045);
    // a sprinkle of stars in the upper part
    for (int y = 0; y < img.height() * 6 / 10; ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const double n = noise(x, y, s.seed);
            // Stars appear only in the upper 60% of rows, where the noise exceeds 0.9965. Stronger
            // noise gives a brighter star: n = 0.999 gives 0.35 + 0.0025 * 150 = 0.725.
            if (n > 0.9965)
                blendPut(img, x, y, s.titleGlow, 0.35 + (n - 0.9965) * 150);
        }
    }
    // concentric diamonds, very faint, around the middle
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(img.width() / 2.0, img.height() * 0.48);
    // Four diamonds with radii 28, 46, 64 and 82 around a point just above the middle, fading from
    // alpha 0.10 to 0.046.
    for (int i = 0; i < 4; ++i) {
        const double r = 28 + i * 18;
        QColor col(s.accentLight);
        col.setAlphaF(0.10f - i * 0.018f);
        p.setPen(QPen(col, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
    }
    // The painter must end before softEllipse draws on the same image.
    p.end();
    softEllipse(img, QRectF(-80, img.height() * 0.82, img.width() + 160, img.height() * 0.6), s.accent, 0.16);
}

void sunriseSky(QImage &img, const Style &s)
{
    const int w = img.width();
    const int h = img.height();
    // The horizon is at two-thirds of the height, 128 rows on a 192-row screen. The gradient
    // covers only the rows down to just below it, because the hills fill the rest.
    const int horizon = h * 2 / 3;
    vGradient3(img, QRect(0, 0, w, horizon + 8), s.sky0, s.sky1, s.sky2, 0.55);
    const QPointF sun(w * 0.5, horizon + 2);
    // Eight halo discs, with radii from 80 down to 38 at 5% each, pile up into a glow that grows
    // brighter towards the sun.
    for (int i = 0; i < 8; ++i) {
        const double r = 80 - i * 6;
        softEllipse(img, QRectF(sun.x() - r, sun.y() - r, 2 * r, 2 * r), s.titleGlow, 0.05);
    }
    // rays
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        QColor ray(s.titleGlow);
        ray.setAlphaF(0.07f);
        p.setBrush(ray);
        for (int i = 0; i < 9; ++i) {
            // The angles run from pi to 2pi, where sine is negative, so with y pointing down the
            // nine wedges fan upwards from the sun. Each wedge is pi/18 wide, and its 320-pixel
            // length reaches past the image edges.
            const double a0 = M_PI + (i + 0.2) * M_PI / 9;
            const double a1 = a0 + M_PI / 18;
            const double r = 320;
            // The block closes the painter before softEllipse draws the sun's disc.
            p.drawPolygon(QPolygonF({sun, sun + QPointF(std::cos(a0) * r, std::sin(a0) * r),
                                     sun + QPointF(std::cos(a1) * r, std::sin(a1) * r)}));
        }
    }
    softEllipse(img, QRectF(sun.x() - 30, sun.y() - 30, 60, 60), lighter(s.sky2, 0.55), 1.0);
    softEllipse(img, QRectF(sun.x() - 24, sun.y() - 26, 48, 48), lighter(s.sky2, 0.75), 0.8);
    // thin clouds
    const struct { double x, y, len; } clouds[] = {{20, 34, 90}, {150, 22, 70}, {176, 58, 64}, {36, 70, 52}};
    for (const auto &c : clouds) {
        softRoundedRect(img, QRectF(c.x, c.y, c.len, 5), 2.5, lighter(s.sky1, 0.45), 0.45);
        softRoundedRect(img, QRectF(c.x + 10, c.y - 3, c.len * 0.5, 4), 2, lighter(s.sky1, 0.6), 0.35);
    }
    // two rows of hills
    auto hills = [&](double base, double a1, double f1, double a2, double f2, QRgb top, QRgb bottom) {
        for (int x = 0; x < w; ++x) {
            // The outline of the hills is a sum of two sines, and the seed shifts the first one,
            // so styles with different seeds get different outlines.
            const double hy = base + a1 * std::sin(x / f1 + s.seed) + a2 * std::sin(x / f2);
            const int edge = int(std::floor(hy));
            // Rows below the edge get a vertical mix from `top` to `bottom`. The edge pixel is
            // blended by how much of it the hill covers: hy = 100.3 fills rows 101 and down and
            // blends row 100 at 0.7.
            for (int y = std::max(0, edge + 1); y < h; ++y)
                put(img, x, y, mix(top, bottom, std::clamp((y - hy) / (h - hy + 1), 0.0, 1.0)));
            blendPut(img, x, edge, top, 1.0 - (hy - edge)); // the edge pixel, by how much of it is hill
        }
    };
    hills(horizon - 6, 7, 38, 3, 13, mix(s.sky1, s.sky0, 0.45), mix(s.sky1, s.sky0, 0.7));
    // The near hills are drawn second, lower and darker, so they overlap the far ones.
    hills(horizon + 18, 9, 52, 3, 17, darker(s.sky0, 0.05), darker(s.sky0, 0.35));
}

void lagoonSea(QImage &img, const Style &s)
{
    const int w = img.width();
    const int h = img.height();
    vGradient3(img, img.rect(), s.sky0, s.sky1, s.sky2, 0.5);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Two warped sines are added together. exp(-5v^2) is 1 where they cancel and falls off
            // fast, which gives thin bright caustic lines. Their strength grows from 35% at the
            // top to the full 0.20 at the bottom.
            const double v = std::sin(x * 0.19 + 2.2 * std::sin(y * 0.11 + s.seed))
                             + std::sin(y * 0.23 + 2.0 * std::sin(x * 0.09 + 1.3));
            const double glow = std::exp(-v * v * 5.0);
            blendPut(img, x, y, s.accentLight, 0.20 * glow * (0.35 + 0.65 * y / double(h)));
        }
    }
    // Nine wave lines at rows 14, 35 and so on to 182, each wobbling up to 2.5 rows, with a
    // fainter second row under each.
    for (int k = 0; k < 9; ++k) {
        const double base = 14 + k * 21;
        for (int x = 0; x < w; ++x) {
            const double y = base + 2.5 * std::sin(x / 11.0 + k * 1.7);
            blendPut(img, x, int(y), qRgb(255, 255, 255), 0.13);
            blendPut(img, x, int(y) + 1, qRgb(255, 255, 255), 0.05);
        }
    }
    // a sandy shore in the lower left corner
    softEllipse(img, QRectF(-70, h - 40, 190, 90), lighter(s.accentLight, 0.6), 0.9);
    softEllipse(img, QRectF(-66, h - 36, 180, 84), paint::rgb(0xF2E3C2), 1.0);
    // bubbles
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < 14; ++i) {
        // Bubble positions and sizes come from noise on the seed, so the same style always gives
        // the same bubbles.
        const double x = 12 + noise(i, 1, s.seed) * (w - 24);
        const double y = 10 + noise(i, 2, s.seed) * (h * 0.8);
        const double r = 1.5 + noise(i, 3, s.seed) * 3.5;
        QColor c(255, 255, 255);
        c.setAlphaF(0.45f);
        p.setPen(QPen(c, 1));
        c.setAlphaF(0.10f);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), r, r);
        c.setAlphaF(0.7f);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(x - r * 0.35, y - r * 0.35), 0.6, 0.6);
    }
}

// Big letters made of the pixel font at `scale`, with an outline, a drop shadow,
// a vertical gradient and lit upper edges.
void bigTitle(QImage &img, const QString &text, int top, int scale, const Style &s)
{
    // The letters are first stamped into a grey mask with a four-pixel margin, at (4,4). The mask
    // is placed at ox, oy, four pixels up and left of the letter position, so the letters land at
    // left, top. lit returns false outside the mask, which lets the outline reach two pixels past
    // it.
    const int w = pixelfont::width(text, scale);
    const int h = pixelfont::kHeight * scale;
    const int left = (img.width() - w) / 2;
    QImage mask(w + 8, h + 8, QImage::Format_Grayscale8);
    mask.fill(0);
    pixelfont::forEachPixel(text, 4, 4, scale, [&](int x, int y) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                mask.setPixel(x + dx, y + dy, 255);
    });
    auto lit = [&](int x, int y) { return mask.rect().contains(x, y) && qGray(mask.pixel(x, y)) > 0; };
    const int ox = left - 4;
    const int oy = top - 4;
    // shadow
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (lit(x, y))
                blendPut(img, ox + x + 3, oy + y + 4, darker(s.sky0, 0.6), 0.45);
    // outline: every pixel within two pixels of a letter
    for (int y = -2; y < mask.height() + 2; ++y) {
        for (int x = -2; x < mask.width() + 2; ++x) {
            if (lit(x, y))
                continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    near = std::abs(dx) + std::abs(dy) <= 3 && lit(x + dx, y + dy);
            if (near)
                put(img, ox + x, oy + y, darker(s.accentDark, 0.35));
        }
    }
    // fill
    for (int y = 0; y < mask.height(); ++y) {
        // t runs from 0 at the letters' top row to 1 at their bottom row. The upper half goes from
        // titleGlow to accentLight and the lower half from accentLight to accent.
        const double t = (y - 4) / double(h);
        QRgb c = t < 0.5 ? mix(s.titleGlow, s.accentLight, t * 2) : mix(s.accentLight, s.accent, (t - 0.5) * 2);
        for (int x = 0; x < mask.width(); ++x) {
            if (!lit(x, y))
                continue;
            QRgb p = c;
            // The top two rows of each stroke are lit, its bottom row is shaded and its left
            // column slightly lit, checked in that order of priority.
            if (!lit(x, y - 1) || !lit(x, y - 2))
                p = lighter(c, 0.55);
            else if (!lit(x, y + 1))
                p = darker(c, 0.25);
            else if (!lit(x - 1, y))
                p = lighter(c, 0.2);
            put(img, ox + x, oy + y, p);
        }
    }
    // a shine band across the upper third
    const int band = oy + 4 + h / 3;
    for (int x = 0; x < mask.width(); ++x)
        if (lit(x, band - oy))
            blendPut(img, ox + x, band, qRgb(255, 255, 255), 0.35);
}

// The three button colours are shared by every labelButton.
QRgb buttonTop(const Style &s)
{
    return lighter(s.accent, 0.18);
}

QRgb buttonBottom(const Style &s)
{
    return mix(s.accent, s.accentDark, 0.7);
}

QRgb buttonEdge(const Style &s)
{
    return darker(s.accentDark, 0.35);
}

QImage labelButton(const Style &s, QSize size, const QString &label)
{
    QImage img = blank(size.width(), size.height(), s.clientBG);
    button(img, img.rect(), buttonTop(s), buttonBottom(s), buttonEdge(s), s.clientBG);
    // Centres the label. A 40-pixel label on a 60-pixel button starts at x 10.
    const int textW = pixelfont::width(label);
    const int x = (size.width() - textW) / 2;
    const int y = (size.height() - pixelfont::kHeight) / 2;
    pixelfont::drawShadowed(img, x, y, label, s.buttonText, darker(s.accentDark, 0.45));
    return img;
}

QImage checkBox(const Style &s, bool ticked)
{
    QImage img = blank(12, 12, s.clientBG);
    const QRgb edge = darker(s.frameDark, 0.1);
    // A 10x10 frame at (1,1) holds an 8x8 gradient. The darker top and left inner lines make the
    // inside look sunken.
    fill(img, QRect(1, 1, 10, 10), edge);
    vGradient(img, QRect(2, 2, 8, 8), lighter(s.clientBG, 0.8), s.clientBG);
    hLine(img, 2, 9, 2, darker(s.clientBG, 0.12)); // the inside sits lower than the frame
    vLine(img, 2, 2, 9, darker(s.clientBG, 0.12));
    if (ticked) {
        const QRgb mark = s.accentDark;
        // A check mark two pixels thick that runs down from (3,5) to (5,7) and up to (9,3), with
        // an accent pixel above each end.
        const QPoint tick[] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
        for (const QPoint p : tick) {
            put(img, p.x(), p.y(), mark);
            put(img, p.x(), p.y() + 1, mark);
        }
        put(img, 3, 4, s.accent);
        put(img, 9, 2, s.accent);
    }
    return img;
}

// 14x14 round-cornered title-bar button on the key colour.
QImage titleButton(QRgb top, QRgb bottom, QRgb edge)
{
    QImage img = blank(14, 14, kKey);
    QImage face = blank(14, 14, kKey);
    button(face, QRect(0, 0, 14, 14), top, bottom, edge, kKey);
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 14; ++x)
            img.setPixel(x, y, face.pixel(x, y));
    // a rounder outline: one more pixel off each corner
    for (const QPoint p : {QPoint(1, 0), QPoint(0, 1), QPoint(12, 0), QPoint(13, 1), QPoint(0, 12), QPoint(1, 13),
                           QPoint(13, 12), QPoint(12, 13)})
        img.setPixel(p, kKey);
    for (const QPoint p : {QPoint(1, 1), QPoint(12, 1), QPoint(1, 12), QPoint(12, 12)})
        img.setPixel(p, edge);
    return img;
}

void cross(QImage &img, QRgb colour, QRgb shadow)
{
    // two strokes two pixels thick, corner to corner of the 6x6 middle of the face
    auto strokes = [&](int dx, int dy, QRgb c) {
        for (int i = 0; i < 5; ++i) {
            put(img, 4 + i + dx, 4 + i + dy, c);
            put(img, 5 + i + dx, 4 + i + dy, c);
            put(img, 9 - i + dx, 4 + i + dy, c);
            put(img, 8 - i + dx, 4 + i + dy, c);
        }
        put(img, 9 + dx, 9 + dy, c);
        put(img, 4 + dx, 9 + dy, c);
    };
    strokes(1, 1, shadow);
    strokes(0, 0, colour);
}

QImage titleBar(const Style &s, bool active)
{
    // The active bar uses the titleA colours and the inactive one the titleD colours.
    const QRgb bg = active ? s.titleABG : s.titleDBG;
    const QRgb bright = active ? s.titleABright : s.titleDBright;
    const QRgb dark = active ? s.titleADark : s.titleDDark;
    QImage img = blank(256, 16, bg);
    // A lit upper half over a darker lower half gives a rounded look. The bevel is drawn last, so
    // the border lies over both textures.
    vGradient(img, QRect(1, 1, 254, 7), lighter(bg, 0.32), lighter(bg, 0.1));
    vGradient(img, QRect(1, 8, 254, 7), bg, darker(bg, 0.16));
    if (active) {
        // warms towards the right, where no text is written
        for (int x = 128; x < 255; ++x)
            for (int y = 1; y < 15; ++y)
                blendPut(img, x, y, s.accentLight, 0.2 * (x - 128) / 127.0);
    } else {
        // The inactive bar gets faint stripes on every fourth diagonal.
        for (int x = 1; x < 255; ++x)
            for (int y = 1; y < 15; ++y)
                if ((x + y) % 4 == 0)
                    blendPut(img, x, y, dark, 0.06);
    }
    bevel(img, img.rect(), bright, dark);
    return img;
}

QImage progressFilled(const Style &s, QSize size)
{
    const QRgb c = s.progressEnd;
    QImage img = blank(size.width(), size.height(), c);
    // The gradient and the bands leave out the top and bottom rows, which get the dark edge lines.
    const QRect inner = img.rect().adjusted(0, 1, 0, -1);
    vGradient3(img, inner, lighter(c, 0.45), c, darker(c, 0.2), 0.45);
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (((x + y) / 4) % 2 == 0)
                blendPut(img, x, y, qRgb(255, 255, 255), 0.12);
    hLine(img, 0, img.width() - 1, 0, darker(c, 0.35));
    hLine(img, 0, img.width() - 1, img.height() - 1, darker(c, 0.45));
    hLine(img, 0, img.width() - 1, 2, lighter(c, 0.6));
    return img;
}

QImage progressTrack(const Style &s, QSize size)
{
    const QRgb c = s.progressLast;
    QImage img = blank(size.width(), size.height(), c);
    vGradient(img, img.rect().adjusted(0, 1, 0, -1), darker(c, 0.18), lighter(c, 0.08));
    hLine(img, 0, img.width() - 1, 0, darker(c, 0.45));
    hLine(img, 0, img.width() - 1, 1, darker(c, 0.28));
    hLine(img, 0, img.width() - 1, img.height() - 1, lighter(c, 0.3));
    // Tick lines every 32 columns, starting at 32, run from row 4 down to four rows above the
    // bottom, in relief against the track colour.
    for (int x = 32; x < img.width(); x += 32)
        vLine(img, x, 4, img.height() - 4, relief(c, 0.14));
    return img;
}

QRgb trackColour(const Style &s)
{
    // Shared by scrollTrack and by the rounded corners of scrollEnd, so the end parts blend into
    // the track.
    return mix(s.titleDBG, s.clientBG, 0.55);
}

// Scroll pieces are stretched lengthwise by the shell, so every row is the same.
QImage scrollTrack(const Style &s)
{
    const QRgb t = trackColour(s);
    // Column 0 is the darkest and column 7 the lightest, which makes the track look sunken.
    const QRgb cols[8] = {darker(t, 0.3), darker(t, 0.12), darker(t, 0.05), t, t, lighter(t, 0.05), lighter(t, 0.12), lighter(t, 0.3)};
    QImage img = blank(8, 8, t);
    for (int x = 0; x < 8; ++x)
        vLine(img, x, 0, 7, cols[x]);
    return img;
}

QImage scrollThumb(const Style &s)
{
    const QRgb c = s.scrollBar;
    // Dark outer columns with a highlight next to the left edge and shadow towards the right,
    // which makes the thumb look raised.
    const QRgb cols[8] = {darker(c, 0.45), lighter(c, 0.45), lighter(c, 0.2), c, c, darker(c, 0.08), darker(c, 0.22), darker(c, 0.5)};
    QImage img = blank(8, 8, c);
    for (int x = 0; x < 8; ++x)
        vLine(img, x, 0, 7, cols[x]);
    return img;
}

QImage scrollEnd(const Style &s)
{
    // Starts from the track, so the part's edges match the track around it. A 6x6 accentDark
    // square holds a 4x4 accent face lit at its top left, and its corners are mixed halfway
    // towards the track colour to round them.
    QImage img = scrollTrack(s);
    const QRgb c = s.accentDark;
    fill(img, QRect(1, 1, 6, 6), c);
    fill(img, QRect(2, 2, 4, 4), s.accent);
    hLine(img, 2, 4, 2, s.accentLight);
    put(img, 2, 3, s.accentLight);
    for (const QPoint p : {QPoint(1, 1), QPoint(6, 1), QPoint(1, 6), QPoint(6, 6)})
        put(img, p.x(), p.y(), mix(c, trackColour(s), 0.5));
    return img;
}

QImage speedGauge(const Style &s, QSize size)
{
    QImage img = blank(size.width(), size.height(), kKey);
    const QRect panel = img.rect();
    const QRgb face = darker(s.clientBG, 0.08);
    // The two fills, each one pixel short on opposite axes, give a dark panel with its corner
    // pixels left on the key colour. The gradient face goes inside.
    fill(img, panel.adjusted(1, 0, -1, 0), darker(s.frameDark, 0.1));
    fill(img, panel.adjusted(0, 1, 0, -1), darker(s.frameDark, 0.1));
    vGradient(img, panel.adjusted(1, 1, -1, -1), lighter(face, 0.5), face);
    // the number sits in a dark window in the middle
    const QRect window(size.width() / 2 - 19, 2, 38, size.height() - 4);
    const QRgb screen = darker(s.accentDark, 0.6);
    fill(img, window, screen);
    outline(img, window, darker(s.frameDark, 0.3));
    hLine(img, window.left() + 1, window.right() - 1, window.top() + 1, darker(screen, 0.3));
    hLine(img, window.left() + 1, window.right() - 1, window.bottom(), lighter(face, 0.4));
    // rising bars on the left, segment lights on the right
    const int barsLeft = 6;
    // Five bars, 4 wide and spaced 6 apart, grow from 4 to 12 rows tall on a common baseline four
    // rows above the bottom, shading from accentLight to accent.
    for (int i = 0; i < 5; ++i) {
        const int bh = 4 + i * 2;
        const QRect bar(barsLeft + i * 6, size.height() - 4 - bh, 4, bh);
        const QRgb c = mix(s.accentLight, s.accent, i / 4.0);
        fill(img, bar, c);
        vLine(img, bar.right(), bar.top(), bar.bottom(), darker(c, 0.25));
        hLine(img, bar.left(), bar.right(), bar.top(), lighter(c, 0.4));
    }
    // Four lights start six pixels right of the window; only the first three are lit.
    for (int i = 0; i < 4; ++i) {
        const QRect led(window.right() + 6 + i * 8, size.height() / 2 - 3, 6, 6);
        const QRgb c = i < 3 ? s.accent : darker(face, 0.18);
        fill(img, led, c);
        outline(img, led, darker(c, 0.35));
        put(img, led.left() + 1, led.top() + 1, lighter(c, 0.5));
    }
    return img;
}

} // namespace

void sparkle(QImage &image, QPointF centre, double radius, QRgb colour, double alpha)
{
    QPainter p(&image);
    softFill(p, colour, alpha);
    QPolygonF star;
    // Eight points alternate between the full radius and 26% of it, starting straight up at -pi/2,
    // which makes a four-pointed star.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 - M_PI / 2;
        const double r = (i % 2 == 0) ? radius : radius * 0.26;
        star << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
    }
    p.drawPolygon(star);
}

void scenery(QImage &image, const Style &style)
{
    // A scenery value without a case leaves the image as it was.
    switch (style.scenery) {
    case Scenery::Dusk:
        duskSky(image, style);
        break;
    case Scenery::Sunrise:
        sunriseSky(image, style);
        break;
    case Scenery::Lagoon:
        lagoonSea(image, style);
        break;
    }
}

QImage logo(const Style &s)
{
    QImage img = blank(kScreenW, kScreenH, s.sky1);
    scenery(img, s);
    softEllipse(img, QRectF(18, 36, 220, 84), s.titleGlow, 0.10);
    // Picks the largest whole scale, up to 6, that keeps the title within 216 pixels. A title 40
    // pixels wide gives 216 / 40 = 5; one 30 wide gives 7, which is capped at 6.
    const int scale = std::min(6, 216 / pixelfont::width(s.title));
    const int top = 50;
    bigTitle(img, s.title, top, scale, s);
    // The subtitle sits 14 rows below the title. On each side three dots fade outwards, at 0.8,
    // 0.55 and 0.3.
    const int subY = top + pixelfont::kHeight * scale + 14;
    const int subW = pixelfont::width(s.subtitle);
    const int subX = (kScreenW - subW) / 2;
    for (int i = 0; i < 3; ++i) {
        blendPut(img, subX - 10 - i * 5, subY + 3, s.titleGlow, 0.8 - i * 0.25);
        blendPut(img, subX + subW + 9 + i * 5, subY + 3, s.titleGlow, 0.8 - i * 0.25);
    }
    pixelfont::drawShadowed(img, subX, subY, s.subtitle, s.titleGlow, darker(s.sky0, 0.5));
    sparkle(img, QPointF(38, 44), 7, s.titleGlow, 0.9);
    sparkle(img, QPointF(222, 124), 9, s.titleGlow, 0.85);
    sparkle(img, QPointF(206, 36), 4, s.titleGlow, 0.7);
    sparkle(img, QPointF(52, 136), 4, s.titleGlow, 0.6);
    return img;
}

QImage menuBar(const Style &s, bool alternative)
{
    // The alternative bar swaps palettes: accent colours for the bar and barTop for the start
    // button.
    const QRgb top = alternative ? s.accent : s.barTop;
    const QRgb bottom = alternative ? s.accentDark : s.barBottom;
    QImage img = blank(kScreenW, 24, bottom);
    vGradient(img, QRect(0, 1, kScreenW, 11), lighter(top, 0.22), top);
    vGradient(img, QRect(0, 12, kScreenW, 11), mix(top, bottom, 0.55), bottom);
    hLine(img, 0, kScreenW - 1, 0, lighter(top, 0.45));
    hLine(img, 0, kScreenW - 1, 23, darker(bottom, 0.45));
    // start button
    const QRect start(2, 3, 27, 18);
    const QRgb face = alternative ? s.barTop : s.accent;
    // Two fills, each one pixel short on opposite axes, cut the button's corners. The two
    // gradients then form a lit upper part and a darker lower part.
    fill(img, start.adjusted(1, 0, -1, 0), darker(face, 0.45));
    fill(img, start.adjusted(0, 1, 0, -1), darker(face, 0.45));
    vGradient(img, QRect(start.left() + 1, start.top() + 1, start.width() - 2, 8), lighter(face, 0.4), lighter(face, 0.15));
    vGradient(img, QRect(start.left() + 1, start.top() + 9, start.width() - 2, start.height() - 10), face, darker(face, 0.2));
    sparkle(img, QPointF(start.center()) + QPointF(0.5, 0.5), 7.5, qRgb(255, 255, 255), 0.95);
    // divider after the button and a faint one at the right end
    for (const int x : {31, 250}) {
        vLine(img, x, 4, 19, darker(bottom, 0.35));
        vLine(img, x + 1, 4, 19, lighter(top, 0.18));
    }
    for (int i = 0; i < 2; ++i)
        put(img, 253, 9 + i * 5, lighter(top, 0.4));
    return img;
}

QImage fileWindow(const Style &s)
{
    QImage img = blank(kScreenW, kScreenH, s.fileTop);
    vGradient(img, img.rect(), s.fileTop, s.fileBottom);
    // Dots every eight pixels from (4,4), in relief against the top colour, then grain and one
    // large faint sparkle.
    const QRgb dots = relief(s.fileTop, 0.10);
    for (int y = 4; y < kScreenH; y += 8)
        for (int x = 4; x < kScreenW; x += 8)
            blendPut(img, x, y, dots, 0.8);
    grain(img, img.rect(), 0.018, s.seed);
    sparkle(img, QPointF(212, 158), 26, relief(s.fileBottom, 0.5), 0.08);
    return img;
}

QImage desktop(const Style &s)
{
    // Starts from desktopBG, which the scenery then paints over.
    QImage img = blank(kScreenW, kScreenH, s.desktopBG);
    scenery(img, s);
    return img;
}

QImage client(const Style &s)
{
    QImage img = blank(kScreenW, kScreenH, s.clientBG);
    vGradient(img, img.rect(), lighter(s.clientBG, 0.45), darker(s.clientBG, 0.03));
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
            if ((x - y + 512) % 6 == 0)
                blendPut(img, x, y, relief(s.clientBG, 0.3), 0.06);
    grain(img, img.rect(), 0.012, s.seed + 1);
    // the media bar uses the top sixteen rows: give them a gentle sheen
    vGradient(img, QRect(0, 0, kScreenW, 1), lighter(s.clientBG, 0.7), lighter(s.clientBG, 0.7));
    // Marks the bottom of the sixteen rows the media bar uses.
    hLine(img, 0, kScreenW - 1, 15, relief(s.clientBG, 0.06));
    return img;
}

QImage textWindow(const Style &s)
{
    QImage img = blank(kScreenW, kScreenH, s.textViewBG);
    vGradient(img, img.rect(), lighter(s.textViewBG, 0.4), s.textViewBG);
    grain(img, img.rect(), 0.012, s.seed + 2);
    // Ruled lines every 12 rows from row 13, and a margin line at column 9.
    for (int y = 13; y < kScreenH; y += 12)
        for (int x = 0; x < kScreenW; ++x)
            blendPut(img, x, y, s.paperLine, 0.75);
    for (int y = 0; y < kScreenH; ++y)
        blendPut(img, 9, y, s.accentLight, 0.5);
    return img;
}

QImage menuBackground(const Style &s, QSize size)
{
    QImage img = blank(size.width(), size.height(), s.clientBG);
    vGradient(img, img.rect(), lighter(s.clientBG, 0.5), s.clientBG);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if ((x + y) % 6 == 0)
                blendPut(img, x, y, relief(s.clientBG, 0.3), 0.05);
    // The sparkles scale with the requested size: at 65 wide their radii are about 14.3 and 5.2.
    sparkle(img, QPointF(size.width() * 0.75, size.height() * 0.72), size.width() * 0.22, s.accentLight, 0.25);
    sparkle(img, QPointF(size.width() * 0.3, size.height() * 0.3), size.width() * 0.08, s.accentLight, 0.2);
    return img;
}

QImage command(const Style &s, std::string_view file, QSize size)
{
    struct Label {
        std::string_view file;
        const char *text;
    };
    // File names are matched exactly and with case, so a name must appear here as it does in the
    // component list.
    static const Label labels[] = {
        {"ADD.bmp", "ADD"},       {"change.bmp", "CHANGE"},   {"COPY.bmp", "COPY"},
        {"DEFAUlT.bmp", "DEFAULT"}, {"DEL.bmp", "DEL"},       {"load.bmp", "LOAD"},
        {"MULITSV.bmp", "MULTISAVE"}, {"ok.bmp", "OK"},       {"save.bmp", "SAVE"},
        {"SETPATCH.bmp", "SETPATCH"}, {"wait.bmp", "WAIT"},
    };
    for (const Label &l : labels) {
        if (l.file == file)
            return labelButton(s, size, QString::fromLatin1(l.text));
    }
    QImage img;
    if (file == "check.bmp")
        img = checkBox(s, true);
    else if (file == "uncheck.bmp")
        img = checkBox(s, false);
    else if (file == "closebtn.bmp") {
        // The close button's red is moved 15% towards the skin's accent.
        const QRgb red = mix(paint::rgb(0xD94A4A), s.accent, 0.15);
        img = titleButton(lighter(red, 0.3), darker(red, 0.15), darker(red, 0.55));
        cross(img, qRgb(255, 255, 255), darker(red, 0.5));
    } else if (file == "miniBtn.bmp") {
        img = titleButton(lighter(s.accent, 0.3), s.accentDark, darker(s.accentDark, 0.45));
        // A white 6x2 bar with a shadow line under it.
        fill(img, QRect(4, 9, 6, 2), qRgb(255, 255, 255));
        hLine(img, 5, 10, 11, darker(s.accentDark, 0.4));
    } else if (file == "noclose.bmp") {
        // A grey button with a muted cross.
        const QRgb grey = mix(s.titleDBG, qRgb(160, 160, 160), 0.5);
        img = titleButton(lighter(grey, 0.35), grey, darker(grey, 0.45));
        cross(img, lighter(grey, 0.55), darker(grey, 0.2));
    } else if (file == "prgbara.bmp")
        img = progressFilled(s, size);
    else if (file == "prgbard.bmp")
        img = progressTrack(s, size);
    else if (file == "sb_bg.bmp")
        img = scrollTrack(s);
    else if (file == "sb_body.bmp")
        img = scrollThumb(s);
    else if (file == "sb_part.bmp")
        img = scrollEnd(s);
    else if (file == "sdspeed.bmp")
        img = speedGauge(s, size);
    else if (file == "titlea.bmp")
        img = titleBar(s, true);
    else if (file == "titled.bmp")
        img = titleBar(s, false);
    else
        qFatal("no drawing for command %s", std::string(file).c_str());
    // Runs on every command picture before cropping. When the drawn size differs from `size`, only
    // the top-left `size` part is kept.
    keepAwayFromKey(img);
    return img.size() == size ? img : img.copy(QRect(QPoint(0, 0), size));
}

QImage component(const Style &style, std::string_view file, QSize size)
{
    QImage img;
    // Only the menu background and command pictures are drawn to `size`; the other drawers make
    // fixed sizes, so asking for one at another size reaches the qFatal below.
    if (file == "logo.bmp")
        img = logo(style);
    else if (file == "qbmenu.bmp")
        img = menuBar(style, false);
    else if (file == "qbmenub.bmp")
        img = menuBar(style, true);
    else if (file == "c_file.bmp")
        img = fileWindow(style);
    else if (file == "desktop.bmp")
        img = desktop(style);
    else if (file == "client.bmp")
        img = client(style);
    else if (file == "c_text.bmp")
        img = textWindow(style);
    else if (file == "submenu.bmp")
        img = menuBackground(style, size);
    else if (file.substr(0, 4) == "ico/")
        img = icon(style, file);
    else
        img = command(style, file, size);
    if (img.size() != size)
        qFatal("%s drawn at the wrong size", std::string(file).c_str());
    return img;
}

} // namespace pictures
