// File-type pictograms (32x32 on the key colour) and the game icons of the preview.
#include "SkinPictures.h"

#include "Paint.h"
#include "PixelFont.h"

#include <functional>

using namespace paint;

namespace pictures {

namespace {

// These fixed outline and paper colours are used whatever Style is passed in.
const QRgb kInk = paint::rgb(0x25232D);
const QRgb kPaper = paint::rgb(0xFAFAF6);

// Draws a shape once in ink, one pixel larger all round, then in its own colours.
using Shape = std::function<void(QImage &, int dx, int dy, bool inked)>;
// The four inked passes cover only left, right, up and down shifts, not diagonals, so the ring has
// one-pixel notches at convex corners. The final unshifted pass paints the shape's own colours
// over the centre.
void outlined(QImage &img, const Shape &shape)
{
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        shape(img, d.x(), d.y(), true);
    shape(img, 0, 0, false);
}

// These overloads let one lambda move rectangles and polygons alike for each pass of outlined. The
// polygon is taken by value, and its translated copy is returned.
QRect shifted(QRect r, int dx, int dy)
{
    return r.translated(dx, dy);
}

QPolygon shifted(QPolygon p, int dx, int dy)
{
    p.translate(dx, dy);
    return p;
}

void shadow(QImage &img, const QRect &r)
{
    const QRgb s = paint::rgb(0x8C8A98);
    hLine(img, r.left() + 2, r.right() + 2, r.bottom() + 2, s);
    vLine(img, r.right() + 2, r.top() + 2, r.bottom() + 2, s);
}

// Draws the tab and back panel outlined, then a paper sheet in rows 10 to 13, then the front panel
// over them. The front's ink border is built by hand: one extra row above and below comes from the
// adjusted fill, and the side columns at x 2 and 29 close it.
void folderShape(QImage &img, const Style &s)
{
    const QRect back(3, 8, 26, 18);
    shadow(img, back);
    outlined(img, [&](QImage &im, int dx, int dy, bool ink) {
        fill(im, shifted(QRect(4, 5, 10, 5), dx, dy), ink ? kInk : s.folderShade);
        fill(im, shifted(back, dx, dy), ink ? kInk : darker(s.folderColour, 0.15));
    });
    fill(img, QRect(6, 10, 20, 4), kPaper);
    hLine(img, 6, 25, 10, lighter(s.folderColour, 0.85));
    const QRect front(3, 13, 26, 13);
    fill(img, front.adjusted(0, -1, 0, 1), kInk);
    vGradient(img, front, lighter(s.folderColour, 0.35), s.folderColour);
    hLine(img, 3, 28, 13, lighter(s.folderColour, 0.6));
    hLine(img, 3, 28, 25, s.folderShade);
    vLine(img, 28, 13, 25, s.folderShade);
    fill(img, QRect(2, 12, 1, 15), kInk);
    fill(img, QRect(29, 12, 1, 15), kInk);
}

// Style is unused, so this icon looks the same in every style. It shows two mountains with small
// paper triangles as snowcaps, and a sun.
QImage iconPicture(const Style &)
{
    QImage img = blank(32, 32, kKey);
    const QRect frame(3, 5, 26, 22);
    shadow(img, frame);
    fill(img, frame, kInk);
    fill(img, frame.adjusted(1, 1, -1, -1), kPaper);
    const QRect photo(5, 7, 22, 18);
    vGradient(img, photo, paint::rgb(0x6EB8EE), paint::rgb(0xD2EEFB));
    ellipse(img, QRect(19, 9, 5, 5), paint::rgb(0xFFD040));
    polygon(img, QPolygon({QPoint(5, 24), QPoint(12, 13), QPoint(20, 24)}), paint::rgb(0x7384C9));
    polygon(img, QPolygon({QPoint(12, 13), QPoint(10, 16), QPoint(14, 16)}), kPaper);
    polygon(img, QPolygon({QPoint(11, 24), QPoint(20, 15), QPoint(27, 22), QPoint(27, 24)}), paint::rgb(0x3C4F94));
    polygon(img, QPolygon({QPoint(20, 15), QPoint(18, 17), QPoint(22, 17)}), kPaper);
    outline(img, photo, darker(kPaper, 0.25));
    return img;
}

QImage iconVideo(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    const QRect strip(2, 7, 28, 18);
    shadow(img, strip);
    fill(img, strip, kInk);
    fill(img, strip.adjusted(1, 1, -1, -1), paint::rgb(0x34323F));
    // x runs 4, 8, ..., 24, giving six sprocket holes along rows 9 and 21.
    for (int x = 4; x <= 26; x += 4) {
        fill(img, QRect(x, 9, 2, 2), paint::rgb(0xDADAE2));
        fill(img, QRect(x, 21, 2, 2), paint::rgb(0xDADAE2));
    }
    const QRect frame(5, 12, 22, 8);
    vGradient(img, frame, lighter(s.accent, 0.4), s.accent);
    outline(img, frame, kInk);
    // play mark: columns of 6, 4, 4, 2 and 2 pixels
    const int heights[] = {6, 4, 4, 2, 2};
    for (int i = 0; i < 5; ++i)
        vLine(img, 14 + i, 16 - heights[i] / 2, 15 + heights[i] / 2, kPaper);
    return img;
}

QImage iconGbaCartridge(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    const QRgb body = paint::rgb(0x9C9EAF);
    shadow(img, QRect(3, 10, 26, 17));
    // The narrower top tab and the wide body are outlined together, so their ink rings merge into
    // one silhouette.
    outlined(img, [&](QImage &im, int dx, int dy, bool ink) {
        fill(im, shifted(QRect(8, 7, 16, 4), dx, dy), ink ? kInk : body);
        fill(im, shifted(QRect(3, 10, 26, 17), dx, dy), ink ? kInk : body);
    });
    hLine(img, 8, 23, 7, lighter(body, 0.5));
    hLine(img, 3, 7, 10, lighter(body, 0.5));
    hLine(img, 24, 28, 10, lighter(body, 0.5));
    vLine(img, 28, 11, 26, darker(body, 0.25));
    const QRect label(6, 11, 20, 11);
    vGradient(img, label, lighter(s.accent, 0.25), s.accentDark);
    outline(img, label, darker(s.accentDark, 0.4));
    pixelfont::drawCentred(img, label.left(), label.width(), label.top() + 2, QStringLiteral("GBA"), kPaper);
    // x = 6, 8, ..., 24 gives ten contact strips in rows 24 and 25.
    for (int x = 6; x <= 25; x += 2)
        vLine(img, x, 24, 25, darker(body, 0.3));
    return img;
}

QImage iconDsCartridge(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    const QRgb body = paint::rgb(0x40424F);
    // The polygon cuts the top-right corner diagonally from (21,4) to (24,7). The shadow rectangle
    // matches the polygon's bounds, x 7 to 24 and y 4 to 28.
    const QPolygon shape({QPoint(7, 4), QPoint(21, 4), QPoint(24, 7), QPoint(24, 28), QPoint(7, 28)});
    shadow(img, QRect(7, 4, 18, 25));
    outlined(img, [&](QImage &im, int dx, int dy, bool ink) { polygon(im, shifted(shape, dx, dy), ink ? kInk : body); });
    hLine(img, 7, 20, 4, lighter(body, 0.35));
    vLine(img, 7, 4, 28, lighter(body, 0.25));
    const QRect label(9, 7, 13, 12);
    vGradient(img, label, kPaper, s.accentLight);
    outline(img, label, darker(body, 0.3));
    pixelfont::drawCentred(img, label.left(), label.width(), label.top() + 3, QStringLiteral("DS"), s.accentDark);
    // y = 21, 23, 25 gives three ridges below the label.
    for (int y = 21; y <= 26; y += 2)
        hLine(img, 10, 21, y, lighter(body, 0.22));
    return img;
}

QImage iconFolder(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    folderShape(img, s);
    return img;
}

// Draws an up arrow (a triangle head plus a stem) on the folder. Its outline uses folderShade
// instead of kInk, so it reads softer than the folder's own border.
QImage iconParentFolder(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    folderShape(img, s);
    const QPolygon head({QPoint(16, 14), QPoint(21, 19), QPoint(11, 19)});
    outlined(img, [&](QImage &im, int dx, int dy, bool ink) {
        const QRgb c = ink ? s.folderShade : kPaper;
        polygon(im, shifted(head, dx, dy), c);
        fill(im, shifted(QRect(14, 19, 4, 5), dx, dy), c);
    });
    return img;
}

QImage iconFloppy(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    const QRgb body = mix(s.accentDark, paint::rgb(0x505468), 0.3);
    // Same clipped-corner outline technique as the DS cartridge, with the cut at the top right
    // from (25,4) to (28,7).
    const QPolygon shape({QPoint(4, 4), QPoint(25, 4), QPoint(28, 7), QPoint(28, 28), QPoint(4, 28)});
    shadow(img, QRect(4, 4, 25, 25));
    outlined(img, [&](QImage &im, int dx, int dy, bool ink) { polygon(im, shifted(shape, dx, dy), ink ? kInk : body); });
    hLine(img, 4, 24, 4, lighter(body, 0.35));
    vLine(img, 4, 4, 28, lighter(body, 0.25));
    const QRect shutter(10, 4, 13, 9);
    fill(img, shutter, paint::rgb(0xC9CCD8));
    outline(img, shutter, kInk);
    fill(img, QRect(18, 6, 3, 5), paint::rgb(0x5A5C6A));
    const QRect label(8, 16, 17, 12);
    fill(img, label, kPaper);
    outline(img, label, kInk);
    // Three writing rules on the label, at y 19, 22 and 25.
    for (const int y : {19, 22, 25})
        hLine(img, 10, 22, y, mix(s.accent, paint::rgb(0xB8BCCB), 0.6));
    return img;
}

QImage iconText(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    const QPolygon page({QPoint(7, 3), QPoint(20, 3), QPoint(25, 8), QPoint(25, 28), QPoint(7, 28)});
    shadow(img, QRect(7, 3, 19, 26));
    outlined(img, [&](QImage &im, int dx, int dy, bool ink) { polygon(im, shifted(page, dx, dy), ink ? kInk : kPaper); });
    // The folded-corner triangle is filled and then edged with two ink lines.
    polygon(img, QPolygon({QPoint(20, 3), QPoint(20, 8), QPoint(25, 8)}), paint::rgb(0xD6D8E4));
    line(img, QPoint(20, 3), QPoint(20, 8), kInk);
    line(img, QPoint(20, 8), QPoint(25, 8), kInk);
    const QRgb rule = mix(s.accent, paint::rgb(0x8A8FA8), 0.5);
    // Rules fall at y 11, 14, ..., 26. The first and last end at x 17 and the four between at x
    // 22, so the text looks like paragraph starts and ends.
    for (int i = 0; i < 6; ++i) {
        const int y = 11 + i * 3;
        hLine(img, 10, i == 5 ? 17 : (i == 0 ? 17 : 22), y, rule);
    }
    return img;
}

QImage iconUnknown(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    const QRgb face = mix(s.accent, paint::rgb(0x6A6C80), 0.3);
    // The ellipses are layered: a grey one offset down-right as a shadow, the ink rim, a darker
    // ring, the face shifted up one pixel, then a highlight.
    ellipse(img, QRect(5, 5, 24, 24), paint::rgb(0x8C8A98));
    ellipse(img, QRect(3, 3, 25, 25), kInk);
    ellipse(img, QRect(4, 4, 23, 23), darker(face, 0.15));
    ellipse(img, QRect(5, 4, 21, 21), face);
    ellipse(img, QRect(7, 5, 9, 5), lighter(face, 0.35));
    const QString q = QStringLiteral("?");
    // The "?" is drawn at scale 2 and centred across the 23 px face starting at x 4. It is drawn
    // once offset by (1,1) in a dark tone as a drop shadow, then in paper on top.
    const int x = 4 + (23 - pixelfont::width(q, 2)) / 2;
    pixelfont::draw(img, x + 1, 9 + 1, q, darker(face, 0.5), 2);
    pixelfont::draw(img, x, 9, q, kPaper, 2);
    return img;
}

QImage iconSound(const Style &s)
{
    QImage img = blank(32, 32, kKey);
    const QRgb note = s.accentDark;
    // Both note heads, both stems and the slanted beam are outlined as one shape, so their ink
    // rings join.
    outlined(img, [&](QImage &im, int dx, int dy, bool ink) {
        const QRgb c = ink ? kInk : note;
        ellipse(im, shifted(QRect(4, 20, 9, 7), dx, dy), c);
        ellipse(im, shifted(QRect(17, 17, 9, 7), dx, dy), c);
        fill(im, shifted(QRect(11, 8, 2, 15), dx, dy), c);
        fill(im, shifted(QRect(24, 5, 2, 15), dx, dy), c);
        polygon(im, shifted(QPolygon({QPoint(11, 7), QPoint(25, 4), QPoint(25, 8), QPoint(11, 11)}), dx, dy), c);
    });
    // Two-pixel highlights on each note head, plus a lighter line along the beam.
    put(img, 6, 21, lighter(note, 0.6));
    put(img, 7, 21, lighter(note, 0.5));
    put(img, 19, 18, lighter(note, 0.6));
    put(img, 20, 18, lighter(note, 0.5));
    line(img, QPoint(12, 8), QPoint(24, 5), lighter(note, 0.4));
    return img;
}

} // namespace

// Chooses a drawing by exact path string. Any name not listed stops the program through qFatal, so
// every icon file requested must have a branch here. keepAwayFromKey runs on each result before it
// is returned.
QImage icon(const Style &style, std::string_view file)
{
    QImage img;
    if (file == "ico/bmp.bmp")
        img = iconPicture(style);
    else if (file == "ico/dpg.bmp")
        img = iconVideo(style);
    else if (file == "ico/gba.bmp")
        img = iconGbaCartridge(style);
    else if (file == "ico/nds.bmp")
        img = iconDsCartridge(style);
    else if (file == "ico/pth.bmp")
        img = iconFolder(style);
    else if (file == "ico/rph.bmp")
        img = iconParentFolder(style);
    else if (file == "ico/sav.bmp")
        img = iconFloppy(style);
    else if (file == "ico/txt.bmp")
        img = iconText(style);
    else if (file == "ico/unk.bmp")
        img = iconUnknown(style);
    else if (file == "ico/wav.bmp")
        img = iconSound(style);
    else
        qFatal("no drawing for icon %s", std::string(file).c_str());
    keepAwayFromKey(img);
    return img;
}

namespace {

// The game icons start from blank with 0 and cover the whole tile with a gradient, so they are not
// drawn on the key colour.
QImage puzzle()
{
    QImage img = blank(32, 32, 0);
    vGradient(img, img.rect(), paint::rgb(0x7A5BD6), paint::rgb(0x35256E));
    const QRgb piece = paint::rgb(0xF7C744);
    const QRgb edge = paint::rgb(0x7A4E0C);
    auto shape = [&](int dx, int dy, QRgb c) {
        fill(img, QRect(7 + dx, 11 + dy, 15, 14), c);
        ellipse(img, QRect(11 + dx, 5 + dy, 7, 7), c);
        ellipse(img, QRect(20 + dx, 14 + dy, 7, 7), c);
    };
    // This is the same four-shift outline as outlined, done inline because the lambda takes a
    // colour instead of an inked flag.
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        shape(d.x(), d.y(), edge);
    shape(0, 0, piece);
    ellipse(img, QRect(4, 15, 6, 6), paint::rgb(0x4A3596)); // a socket cut into the left side
    hLine(img, 8, 20, 12, lighter(piece, 0.55));
    ellipse(img, QRect(13, 6, 3, 2), lighter(piece, 0.6));
    vLine(img, 21, 12, 24, darker(piece, 0.2));
    return img;
}

QImage rocket()
{
    QImage img = blank(32, 32, 0);
    vGradient(img, img.rect(), paint::rgb(0x0C1230), paint::rgb(0x2A3470));
    // The fourteen star positions come from noise, with different second arguments for x and y,
    // scaled by the 32 px tile size.
    for (int i = 0; i < 14; ++i)
        put(img, int(noise(i, 7, 5) * 32), int(noise(i, 8, 5) * 32), paint::rgb(0xE8ECFF));
    const QRgb hull = paint::rgb(0xE9EAF2);
    const QRgb red = paint::rgb(0xE2483D);
    polygon(img, QPolygon({QPoint(15, 2), QPoint(19, 8), QPoint(12, 8)}), red);
    fill(img, QRect(12, 8, 8, 14), hull);
    vLine(img, 18, 8, 21, paint::rgb(0xB8BAC8));
    vLine(img, 19, 8, 21, paint::rgb(0x9EA0B0));
    ellipse(img, QRect(13, 10, 6, 6), paint::rgb(0x2F6FD6));
    put(img, 14, 11, paint::rgb(0xBFD8FF));
    polygon(img, QPolygon({QPoint(12, 16), QPoint(7, 24), QPoint(12, 22)}), red);
    polygon(img, QPolygon({QPoint(19, 16), QPoint(24, 24), QPoint(19, 22)}), red);
    fill(img, QRect(13, 22, 6, 2), paint::rgb(0x8A8C9C));
    // The larger orange flame is drawn first and a smaller yellow core is laid over it.
    polygon(img, QPolygon({QPoint(13, 24), QPoint(18, 24), QPoint(15, 31)}), paint::rgb(0xFF9F2E));
    polygon(img, QPolygon({QPoint(14, 24), QPoint(17, 24), QPoint(15, 28)}), paint::rgb(0xFFE27A));
    return img;
}

QImage racing()
{
    QImage img = blank(32, 32, 0);
    vGradient(img, QRect(0, 0, 32, 24), paint::rgb(0x3A98E6), paint::rgb(0xBCE4FF));
    fill(img, QRect(0, 24, 32, 8), paint::rgb(0x55586A));
    for (int x = 0; x < 32; x += 6)
        hLine(img, x, x + 2, 28, paint::rgb(0xF2F2F2));
    fill(img, QRect(7, 4, 2, 24), paint::rgb(0x3A3030));
    // A 6x4 checker of 3 px squares that alternates on (x + y) parity. Columns 2 and 3 are dropped
    // one pixel to suggest the flag waving.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const QRgb c = (x + y) % 2 == 0 ? paint::rgb(0x1C1C22) : paint::rgb(0xF8F8F8);
            const int wave = (x == 2 || x == 3) ? 1 : 0;
            fill(img, QRect(9 + x * 3, 4 + y * 3 + wave, 3, 3), c);
        }
    }
    return img;
}

QImage garden()
{
    QImage img = blank(32, 32, 0);
    vGradient(img, QRect(0, 0, 32, 25), paint::rgb(0xA6DCFA), paint::rgb(0xEFFAFF));
    fill(img, QRect(0, 25, 32, 7), paint::rgb(0x6FB35E));
    hLine(img, 0, 31, 25, paint::rgb(0x8FCB7A));
    fill(img, QRect(15, 14, 2, 12), paint::rgb(0x3E7F45));
    ellipse(img, QRect(17, 18, 7, 4), paint::rgb(0x4F9A52));
    ellipse(img, QRect(8, 20, 7, 4), paint::rgb(0x4F9A52));
    const QRgb petal = paint::rgb(0xF27BA8);
    // Five petals ring the centre, and the yellow disc drawn after covers their inner edges.
    for (const QPoint p : {QPoint(13, 3), QPoint(19, 7), QPoint(17, 13), QPoint(9, 13), QPoint(7, 7)})
        ellipse(img, QRect(p.x(), p.y(), 7, 7), petal);
    ellipse(img, QRect(12, 8, 8, 8), paint::rgb(0xFFD34E));
    put(img, 14, 10, paint::rgb(0xFFF2B0));
    return img;
}

} // namespace

// Each call draws every picture afresh and pairs it with its file name.
std::vector<GameIcon> gameIcons()
{
    return {
        {QStringLiteral("Puzzle.bmp"), puzzle()},
        {QStringLiteral("Rocket.bmp"), rocket()},
        {QStringLiteral("Racing.bmp"), racing()},
        {QStringLiteral("Garden.bmp"), garden()},
    };
}

} // namespace pictures
