/*
 * Draws the program's own pictures: the home page background, two forum banners, a logo at any
 * size and a 32x32 game icon. Most take their colours from defaultStyle(); the banners use fixed
 * colours. Each picture is built in steps on one image with the paint helpers, the pixel font and
 * local helpers, and later steps draw over earlier ones, so call order decides what shows on top.
 * bevelText turns pixel-font text into a mask and paints shadow, outline, gradient fill and shine
 * from it.
 */
#include "ProgramPictures.h"

#include "Paint.h"
#include "PixelFont.h"
#include "SkinPictures.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace paint;

namespace programpictures {

namespace {

// --- Bevelled letters -----------------------------------------------------------------------

struct Ink {
    QRgb top, middle, bottom; // fill, top to bottom of the letters
    QRgb ring;                // outline
    // Colour of the drop shadow; shadowAlpha is the weight passed to blendPut, where 0 leaves the
    // background and 1 covers it.
    QRgb shadow;
    double shadowAlpha;
};

// Letters of the pixel font at `scale`, their top-left corner at (x, y): a drop shadow,
// an outline `ring` pixels wide, a three-stop vertical gradient, lit upper and left
// edges, a darker lower edge and a shine band across the upper third.
void bevelText(QImage &img, const QString &text, int x, int y, int scale, int ring, const Ink &ink)
{
    const int w = pixelfont::width(text, scale);
    const int h = pixelfont::kHeight * scale;
    // The margin is larger than ring, so the growth loop below, which writes without bounds
    // checks, stays inside the mask. Scale 4 with ring 1 gives pad 7.
    const int pad = ring + scale + 2;
    const int mw = w + 2 * pad;
    const int mh = h + 2 * pad;
    std::vector<char> mask(size_t(mw) * mh, 0);
    // forEachPixel reports each font pixel's top-left corner, and the whole scale x scale block is
    // marked.
    pixelfont::forEachPixel(text, pad, pad, scale, [&](int px, int py) {
        for (int dy = 0; dy < scale; ++dy)
            for (int dx = 0; dx < scale; ++dx)
                mask[size_t(py + dy) * mw + px + dx] = 1;
    });
    // Anything outside the mask counts as unlit, so edge tests at the border need no special case.
    auto lit = [&](int mx, int my) { return mx >= 0 && my >= 0 && mx < mw && my < mh && mask[size_t(my) * mw + mx]; };

    // The outline: every pixel within `ring` of a letter, corners slightly cut.
    std::vector<char> grown(mask);
    // The +1 fills the corners at ring 1, where (1, 1) gives 2 <= 2. At ring 2 it cuts them, since
    // (2, 2) gives 8 > 5 while (2, 1) gives 5 <= 5.
    for (int my = 0; my < mh; ++my)
        for (int mx = 0; mx < mw; ++mx)
            if (lit(mx, my))
                for (int dy = -ring; dy <= ring; ++dy)
                    for (int dx = -ring; dx <= ring; ++dx)
                        if (dx * dx + dy * dy <= ring * ring + 1)
                            grown[size_t(my + dy) * mw + mx + dx] = 1;

    const int ox = x - pad;
    const int oy = y - pad;
    // The shadow falls drop pixels right and drop + 1 down (scale 4 gives 2 and 3). It is drawn
    // first, so the outline and fill cover it where they overlap.
    const int drop = std::max(1, (scale + 1) / 2);
    for (int my = 0; my < mh; ++my)
        for (int mx = 0; mx < mw; ++mx)
            if (grown[size_t(my) * mw + mx])
                blendPut(img, ox + mx + drop, oy + my + drop + 1, ink.shadow, ink.shadowAlpha);
    // Outline pixels are the grown mask minus the letters themselves.
    for (int my = 0; my < mh; ++my)
        for (int mx = 0; mx < mw; ++mx)
            if (grown[size_t(my) * mw + mx] && !lit(mx, my))
                put(img, ox + mx, oy + my, ink.ring);

    // Highlight depth and rim width grow with scale: scale 6 gives edge 2 and rim 1.
    const int edge = std::max(1, scale / 3);
    const int rim = std::max(1, scale / 6);
    for (int my = 0; my < mh; ++my) {
        // t is the row's place within the letter height, clamped so padding rows get the end
        // colours. h is at least 7, so h - 1 is never zero.
        const double t = std::clamp((my - pad) / double(h - 1), 0.0, 1.0);
        const QRgb c = t < 0.5 ? mix(ink.top, ink.middle, t * 2) : mix(ink.middle, ink.bottom, (t - 0.5) * 2);
        for (int mx = 0; mx < mw; ++mx) {
            if (!lit(mx, my))
                continue;
            QRgb p = c;
            // The tests run in order, so a pixel at the top of a stroke stays highlighted even
            // when it also sits on the bottom or left edge.
            if (!lit(mx, my - edge) || !lit(mx, my - 1))
                p = lighter(c, 0.55);
            else if (!lit(mx, my + rim))
                p = darker(c, 0.25);
            else if (!lit(mx - rim, my))
                p = lighter(c, 0.2);
            put(img, ox + mx, oy + my, p);
        }
    }
    // The shine starts a third of the way down the letters and is rim rows deep; it blends white
    // only over letter pixels already drawn.
    const int band = pad + h / 3;
    for (int my = band; my < band + rim; ++my)
        for (int mx = 0; mx < mw; ++mx)
            if (lit(mx, my))
                blendPut(img, ox + mx, oy + my, qRgb(255, 255, 255), 0.35);
}

Ink titleInk(const Style &s)
{
    // The fill runs titleGlow, accentLight, accent from top to bottom; the shadow is a darkened
    // sky at half strength.
    return {s.titleGlow, s.accentLight, s.accent, darker(s.accentDark, 0.35), darker(s.sky0, 0.6), 0.5};
}

// Faint diagonal pinstripes, as on the default skin's sky.
void pinstripes(QImage &img, const QRect &r, QRgb colour, double alpha)
{
    // Pixels where x + y is a multiple of 7 form diagonal lines seven pixels apart along each row.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if ((x + y) % 7 == 0)
                blendPut(img, x, y, colour, alpha);
}

void softLine(QImage &img, QPointF a, QPointF b, QRgb colour, double alpha, double width = 1.0)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QColor c(colour);
    c.setAlphaF(float(alpha));
    // Antialiased, with round caps and the colour at `alpha`; the painter ends on return.
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

void diamonds(QImage &img, QPointF centre, double first, double step, int count, QRgb colour, double alpha)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double r = first + i * step;
        QColor c(colour);
        // Each outer ring is fainter: with count 5 and alpha 0.11, the rings get 0.11, 0.092,
        // 0.073, 0.055 and 0.037.
        c.setAlphaF(float(alpha * (1.0 - i / double(count + 1))));
        p.setPen(QPen(c, 2));
        p.drawPolygon(QPolygonF({centre + QPointF(0, -r), centre + QPointF(r, 0), centre + QPointF(0, r),
                                 centre + QPointF(-r, 0)}));
    }
}

// A soft elliptic halo, strongest at its centre and fading out to its edge.
void glow(QImage &img, const QRectF &r, QRgb colour, double alpha)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(r.center());
    // The painter is moved to the centre and stretched horizontally by width / height, so the
    // circle of radius height / 2 drawn below fills r as an ellipse.
    p.scale(r.width() / r.height(), 1.0);
    QRadialGradient g(QPointF(0, 0), r.height() / 2);
    QColor c(colour);
    c.setAlphaF(float(alpha));
    g.setColorAt(0.0, c);
    c.setAlphaF(float(alpha * 0.45));
    // Alpha falls from full at the centre to 45% at 0.55 of the radius and to nothing at the rim.
    g.setColorAt(0.55, c);
    c.setAlphaF(0.0f);
    g.setColorAt(1.0, c);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r.height() / 2, r.height() / 2);
}

// A bright star: a lit pixel with a faint cross around it.
void crossStar(QImage &img, int x, int y, QRgb colour, double alpha)
{
    blendPut(img, x, y, colour, alpha);
    // The four neighbours get 45% of the centre's alpha.
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        blendPut(img, x + d.x(), y + d.y(), colour, alpha * 0.45);
}

// --- Home picture -----------------------------------------------------------------------------

// Where the home page's controls lie over the picture, in the picture's own pixels.
const QRect kBannerArea(8, 8, 204, 67);
// The banner area has the banners' 204 x 67 size.
const QRect kLinkAreas[] = {QRect(8, 88, 121, 21), QRect(8, 184, 233, 29), QRect(8, 224, 193, 29)};

bool underText(int x, int y)
{
    // Link areas get a 4-pixel margin and the banner a 2-pixel one.
    for (const QRect &r : kLinkAreas)
        if (r.adjusted(-4, -4, 4, 4).contains(x, y))
            return true;
    return kBannerArea.adjusted(-2, -2, 2, 2).contains(x, y);
}

void crescent(QImage &img, QPointF centre, double radius, const Style &s)
{
    const double halo = radius * 2.6;
    // The halo square reaches 2.6 radii from the centre on each side.
    glow(img, QRectF(centre.x() - halo, centre.y() - halo, 2 * halo, 2 * halo), s.accentLight, 0.16);
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.28), radius * 0.86, radius * 0.86);
    // A smaller disc shifted right and up is cut from the full one, which leaves a crescent on the
    // lower-left side.
    const QPainterPath moon = disc.subtracted(bite);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The fill runs from the disc's upper-left corner towards its lower right, from lightened
    // titleGlow to accentLight.
    QLinearGradient fillGradient(centre - QPointF(radius, radius), centre + QPointF(radius * 0.3, radius));
    fillGradient.setColorAt(0.0, QColor(lighter(s.titleGlow, 0.5)));
    fillGradient.setColorAt(1.0, QColor(s.accentLight));
    p.setPen(Qt::NoPen);
    p.setBrush(fillGradient);
    p.drawPath(moon);
}

// --- Forum banners ----------------------------------------------------------------------------

// A speech bubble with its tail at the lower left (or right) corner.
void bubble(QImage &img, const QRectF &r, bool tailLeft, QRgb fillColour, QRgb edge)
{
    QPainterPath path;
    // The corner radius is 35% of the height.
    path.addRoundedRect(r, r.height() * 0.35, r.height() * 0.35);
    // The tail's base sits 22% of the width in from the chosen side; its tip is one pixel in from
    // that side and 6 pixels below the bubble.
    const double baseX = tailLeft ? r.left() + r.width() * 0.22 : r.right() - r.width() * 0.22;
    const double tipX = tailLeft ? r.left() + 1 : r.right() - 1;
    QPainterPath tail;
    tail.moveTo(baseX - 4, r.bottom() - 2);
    tail.lineTo(tipX, r.bottom() + 6);
    tail.lineTo(baseX + 4, r.bottom() - 2);
    tail.closeSubpath();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(edge), 1.2));
    p.setBrush(QColor(fillColour));
    // Uniting the paths lets the 1.2-pixel edge run round body and tail as one outline, with no
    // line across the tail's base.
    p.drawPath(path.united(tail));
}

void bubbleDots(QImage &img, const QRectF &r, QRgb colour)
{
    // Three 3.2-pixel dots, 6 pixels apart, centred in r.
    for (int i = -1; i <= 1; ++i)
        softEllipse(img, QRectF(r.center().x() + i * 6 - 1.6, r.center().y() - 1.6, 3.2, 3.2), colour);
}

// A little "go" chevron, the banner being a link.
void chevron(QImage &img, QPointF centre, double size, QRgb colour)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The stroke width is 38% of size; round caps and joins soften the point.
    p.setPen(QPen(QColor(colour), size * 0.38, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({centre + QPointF(-size * 0.3, -size * 0.6), centre + QPointF(size * 0.35, 0),
                              centre + QPointF(-size * 0.3, size * 0.6)}));
}

void drawText(QImage &img, int x, int y, const QString &text, QRgb colour, QRgb shadow, int scale)
{
    // The shadow is one image pixel down and right at any scale and is drawn first, so the text
    // covers it.
    pixelfont::draw(img, x + 1, y + 1, text, shadow, scale);
    pixelfont::draw(img, x, y, text, colour, scale);
}

// The light style: silvery page, a bright blue rounded header.
QImage proSilverBanner()
{
    const QRgb blueTop = rgb(0x6ACEFF), blue = rgb(0x12A3EB), blueDark = rgb(0x0076B1);
    const QRgb navy = rgb(0x105289);
    // The fill colour is overwritten at once by the gradient.
    QImage img = blank(204, 67, 0);
    vGradient(img, img.rect(), rgb(0xF7FAFC), rgb(0xC4D8E8));
    outline(img, img.rect(), rgb(0x8FA9BF));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient g(0, 3, 0, 23);
        g.setColorAt(0.0, QColor(blueTop));
        g.setColorAt(0.5, QColor(blue));
        g.setColorAt(1.0, QColor(blueDark));
        p.setPen(QPen(QColor(darker(blueDark, 0.25)), 1));
        p.setBrush(g);
        // Half-pixel coordinates put the 1-pixel border on pixel centres, so it stays one pixel
        // wide.
        p.drawRoundedRect(QRectF(3.5, 3.5, 197, 19), 6, 6);
    }
    hLine(img, 9, 194, 5, lighter(blueTop, 0.5));
    drawText(img, 10, 7, QStringLiteral("PALOMIR"), rgb(0xFFFFFF), darker(blueDark, 0.35), 2);
    const QString tag = QStringLiteral("QBX1 SKINS");
    // The tag is right-aligned so that it ends at x = 192.
    drawText(img, 193 - pixelfont::width(tag), 10, tag, rgb(0xE4F6FF), darker(blueDark, 0.3), 1);

    bubble(img, QRectF(22.5, 27.5, 27, 17), false, blue, darker(blueDark, 0.2));
    bubble(img, QRectF(7.5, 34.5, 29, 19), true, rgb(0xFFFFFF), navy);
    bubbleDots(img, QRectF(7.5, 34.5, 29, 19), navy);

    bevelText(img, QStringLiteral("FORUM"), 60, 30, 4, 1,
              {rgb(0x7FD0FA), blue, darker(blueDark, 0.1), darker(navy, 0.35), rgb(0x0B2F4A), 0.3});

    // A darker disc, one pixel larger all round, sits under the gradient disc drawn next and
    // leaves a dark rim.
    softEllipse(img, QRectF(172.5, 33.5, 22, 22), darker(blueDark, 0.25));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        QLinearGradient g(0, 34, 0, 55);
        g.setColorAt(0.0, QColor(blueTop));
        g.setColorAt(1.0, QColor(blueDark));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QRectF(173.5, 34.5, 20, 20));
    }
    chevron(img, QPointF(184.5, 44.5), 8, rgb(0xFFFFFF));
    return img;
}

// The darker classic style: blue-grey page, a steel-blue side panel, square button.
QImage subSilverBanner()
{
    const QRgb steel = rgb(0x006699), steelDark = rgb(0x0A3652), slate = rgb(0x1B4F72);
    const QRgb grey = rgb(0x98AAB1);
    QImage img = blank(204, 67, 0);
    vGradient(img, img.rect(), rgb(0xE3E8EC), rgb(0xA8B7C3));
    // Every fourth row from 30 down on the right is redrawn with the gradient's colour from a
    // little further down, which gives faint ruled lines.
    for (int y = 30; y < 66; y += 4)
        hLine(img, 58, 202, y, mix(rgb(0xE3E8EC), rgb(0xA8B7C3), y / 66.0 + 0.04));
    outline(img, img.rect(), darker(grey, 0.3));

    const QRect side(1, 1, 54, 65);
    vGradient(img, side, lighter(steel, 0.18), steelDark);
    pinstripes(img, side, rgb(0xFFFFFF), 0.06);
    // A dark line and then a light one make a groove between the panel and the page.
    vLine(img, side.right() + 1, 1, 65, darker(steelDark, 0.4));
    vLine(img, side.right() + 2, 1, 65, rgb(0xF4F7F9));
    hLine(img, 1, side.right(), 1, lighter(steel, 0.45));
    bubble(img, QRectF(20.5, 12.5, 27, 17), false, rgb(0x8DBBD8), steelDark);
    bubble(img, QRectF(6.5, 20.5, 29, 19), true, rgb(0xFFFFFF), steelDark);
    bubbleDots(img, QRectF(6.5, 20.5, 29, 19), steel);
    // A dark plate behind the tag, which is centred across the panel by its width.
    fill(img, QRect(side.left() + 11, 50, side.width() - 22, 11), darker(steelDark, 0.25));
    const QString tag = QStringLiteral("QBX1");
    drawText(img, side.left() + (side.width() - pixelfont::width(tag)) / 2, 52, tag, rgb(0xDCEBF5), darker(steelDark, 0.5), 1);

    drawText(img, 65, 7, QStringLiteral("PALOMIR"), slate, rgb(0xFFFFFF), 2);
    const QString skins = QStringLiteral("SKINS");
    drawText(img, 196 - pixelfont::width(skins), 11, skins, darker(grey, 0.35), rgb(0xF4F7F9), 1);
    hLine(img, 63, 198, 24, darker(grey, 0.15));
    hLine(img, 63, 198, 25, rgb(0xF4F7F9));

    bevelText(img, QStringLiteral("FORUM"), 65, 31, 4, 1,
              {rgb(0xFFFFFF), rgb(0xC9D6DF), rgb(0x8AA0B0), darker(steelDark, 0.3), rgb(0x06202F), 0.3});

    const QRect go(175, 34, 21, 21);
    vGradient(img, go, rgb(0xF2F5F7), rgb(0xB4C3CE));
    outline(img, go, darker(grey, 0.45));
    hLine(img, go.left() + 1, go.right() - 1, go.top() + 1, rgb(0xFFFFFF));
    // go.center() is (185, 44), and the half-pixel shift puts the chevron on that pixel's centre.
    chevron(img, QPointF(go.center()) + QPointF(0.5, 0.5), 8, slate);
    return img;
}

} // namespace

QImage home()
{
    const Style &s = defaultStyle();
    QImage img = blank(442, 417, s.sky1);
    // The three-stop gradient reaches sky1 at 66% of the height.
    vGradient3(img, img.rect(), s.sky0, s.sky1, s.sky2, 0.66);
    pinstripes(img, img.rect(), s.accentLight, 0.04);

    // The skin's emblem, faint, behind the thumbnails on the right.
    diamonds(img, QPointF(346, 200), 26, 30, 5, s.accentLight, 0.11);

    // Stars thin out towards the hills and keep clear of the text.
    for (int y = 0; y < 330; ++y) {
        // fade goes from 1 at the top to near 0 at row 329. At the top about 0.45% of pixels
        // become dots and 0.022% become crosses, with fewer further down.
        const double fade = 1.0 - y / 330.0;
        for (int x = 0; x < img.width(); ++x) {
            if (underText(x, y))
                continue;
            // Swapping x and y and using another seed gives each dot its own brightness, from 0.3
            // up to 0.8 at the top.
            const double n = noise(x, y, 23);
            if (n > 1.0 - 0.0045 * fade)
                blendPut(img, x, y, s.titleGlow, 0.3 + 0.5 * fade * noise(y, x, 7));
            else if (n < 0.00022 * fade)
                crossStar(img, x, y, s.titleGlow, 0.9);
        }
    }

    // A crescent moon and a small constellation in the quiet band between the links.
    crescent(img, QPointF(214, 134), 17, s);
    const QPointF stars[] = {{24, 150}, {52, 129}, {86, 140}, {112, 124}, {128, 152}, {160, 164}};
    // Consecutive stars are joined, plus one fainter link from the third star to the fifth.
    for (size_t i = 0; i + 1 < std::size(stars); ++i)
        softLine(img, stars[i], stars[i + 1], s.accentLight, 0.22);
    softLine(img, stars[2], stars[4], s.accentLight, 0.14);
    for (const QPointF &st : stars)
        pictures::sparkle(img, st, 3.2, s.titleGlow, 0.9);

    // Hills at the bottom, like the start screen's.
    softEllipse(img, QRectF(-170, 372, 600, 180), s.accent, 0.20);
    // The hills extend past the image's edges, and the painter clips them.
    softEllipse(img, QRectF(150, 362, 460, 170), s.accent, 0.16);
    softEllipse(img, QRectF(-60, 392, 560, 120), s.accentDark, 0.22);

    // The program's name in the lower left, under the links.
    const int scale = 6;
    const QString title = QStringLiteral("PALOMIR");
    const int titleW = pixelfont::width(title, scale);
    // The title is centred in the left 256 pixels, under the links.
    const int titleX = (256 - titleW) / 2;
    const int titleY = 284;
    glow(img, QRectF(titleX - 30, titleY - 30, titleW + 60, 112), s.titleGlow, 0.14);
    bevelText(img, title, titleX, titleY, scale, 2, titleInk(s));
    const QString subtitle = QStringLiteral("QBX1 SKIN EDITOR");
    const int subW = pixelfont::width(subtitle);
    const int subX = (256 - subW) / 2;
    // At scale 6 the letters are 42 pixels high, so the subtitle starts at row 340.
    const int subY = titleY + pixelfont::kHeight * scale + 14;
    for (int i = 0; i < 3; ++i) {
        // Three dots on each side of the subtitle, 5 pixels apart, fade outwards through 0.8, 0.55
        // and 0.3 at the font's middle row.
        blendPut(img, subX - 10 - i * 5, subY + 3, s.titleGlow, 0.8 - i * 0.25);
        blendPut(img, subX + subW + 9 + i * 5, subY + 3, s.titleGlow, 0.8 - i * 0.25);
    }
    pixelfont::drawShadowed(img, subX, subY, subtitle, s.titleGlow, darker(s.sky0, 0.5));
    pictures::sparkle(img, QPointF(titleX - 6, titleY - 4), 8, s.titleGlow, 0.9);
    pictures::sparkle(img, QPointF(titleX + titleW + 8, titleY + 46), 9, s.titleGlow, 0.85);
    pictures::sparkle(img, QPointF(titleX + titleW - 10, titleY - 12), 4, s.titleGlow, 0.7);
    return img;
}

QImage banner(bool subSilver)
{
    // Chooses one of the two fixed-colour banners; both are 204 x 67.
    return subSilver ? subSilverBanner() : proSilverBanner();
}

QImage logo(int size)
{
    const Style &s = defaultStyle();
    // k scales the 48-pixel design to size.
    const double k = size / 48.0;

    // The tile: a night sky in the skin's colours with a bevelled "P".
    QImage tile = blank(size, size, s.sky0);
    vGradient3(tile, tile.rect(), s.sky0, s.accentDark, s.accent, 0.55);
    pinstripes(tile, tile.rect(), s.accentLight, 0.06);
    // Noise is sampled on the 48-pixel grid, so the dots keep the same layout at every size.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (noise(x * 48 / size, y * 48 / size, 31) > 0.985)
                blendPut(tile, x, y, s.titleGlow, 0.6);
    glow(tile, QRectF(size * 0.08, size * 0.1, size * 0.84, size * 0.8), s.titleGlow, 0.22);
    // Size 48 gives scale 4 and ring 2; size 16 gives scale 1 (from 1.33) and ring 2 from the
    // minimum.
    const int scale = std::max(1, int(std::lround(4 * k)));
    const QString letter = QStringLiteral("P");
    const int letterW = pixelfont::width(letter, scale);
    const int letterH = pixelfont::kHeight * scale;
    // The letter is centred, then moved up and left by int(k) pixels.
    bevelText(tile, letter, (size - letterW) / 2 - int(k), (size - letterH) / 2 - int(k), scale,
              std::max(2, int(std::lround(2 * k))), titleInk(s));
    pictures::sparkle(tile, QPointF(size * 0.74, size * 0.27), size * 0.13, s.titleGlow, 0.95);
    pictures::sparkle(tile, QPointF(size * 0.24, size * 0.78), size * 0.06, s.titleGlow, 0.8);

    // The RGB32 tile becomes the brush of a rounded rectangle on a transparent image, so the
    // corners outside the rectangle stay transparent.
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double pen = std::max(1.0, k);
    // Insetting by half the pen keeps the stroke inside the image; the pen is at least 1 pixel
    // wide.
    const QRectF outer(pen / 2, pen / 2, size - pen, size - pen);
    const double radius = size * 0.2;
    p.setPen(QPen(QColor(darker(s.accentDark, 0.45)), pen));
    p.setBrush(QBrush(tile));
    p.drawRoundedRect(outer, radius, radius);
    QColor rim(s.accentLight);
    rim.setAlphaF(0.45f);
    p.setPen(QPen(rim, pen));
    p.setBrush(Qt::NoBrush);
    // A half-transparent light rim sits one pen width inside the outer one, its radius reduced to
    // match.
    p.drawRoundedRect(outer.adjusted(pen, pen, -pen, -pen), radius - pen, radius - pen);
    return img;
}

QImage gameIcon()
{
    const Style &s = defaultStyle();
    QImage img = blank(32, 32, lighter(s.titleGlow, 0.35));
    const QRgb body = s.accentDark;
    const QRgb ink = darker(s.accentDark, 0.55);
    const QPolygon card({QPoint(5, 3), QPoint(22, 3), QPoint(26, 7), QPoint(26, 28), QPoint(5, 28)});
    // shadow, outline, body
    polygon(img, card.translated(2, 2), mix(s.titleGlow, s.sky1, 0.35));
    // The card is drawn in ink shifted a pixel each way, then the body is drawn over it, which
    // leaves a one-pixel ink outline; the shadow before it is offset by 2.
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        polygon(img, card.translated(d), ink);
    polygon(img, card, body);
    hLine(img, 5, 21, 3, lighter(body, 0.35));
    vLine(img, 5, 3, 28, lighter(body, 0.25));
    vLine(img, 26, 8, 28, darker(body, 0.3));
    // the label: the program's letters on its sky
    const QRect label(7, 6, 18, 13);
    vGradient(img, label, s.accent, s.sky0);
    outline(img, label, ink);
    // Ink goes first, one pixel down and right, then the text in titleGlow as the face over that
    // shadow.
    pixelfont::draw(img, label.left() + 2, label.top() + 4, QStringLiteral("PLM"), ink);
    pixelfont::draw(img, label.left() + 1, label.top() + 3, QStringLiteral("PLM"), s.titleGlow);
    // grip ridges
    for (int y = 21; y <= 26; y += 2)
        hLine(img, 8, 23, y, lighter(body, 0.22));
    return img;
}

} // namespace programpictures
