/*
 * Builds a flat mock-up of the two 256x192 screens from a skin's pictures, its style colours and a
 * game icon, and lays that mock-up out on a contact sheet beside the skin's component pictures.
 * Each screen is painted onto its own black RGB32 image by a helper with fixed coordinates. The
 * helpers look pictures up by file name in the Pictures hash. A name the hash lacks gives a null
 * image, which drawScaled skips, so a skin with only some pictures still yields a picture.
 * twoScreens stacks the two screens, and contactSheet draws that stack at double size and wraps
 * the component pictures into rows to its right.
 */
#include "Scene.h"

#include "Paint.h"
#include "PixelFont.h"

#include "skin/SkinComponents.h"

#include <QPainter>

using namespace paint;

namespace scene {

namespace {

// QHash::value returns a default-constructed, null QImage for an absent name, so callers can test
// isNull or hand the result straight to drawScaled.
QImage picture(const Pictures &pictures, const QString &file)
{
    return pictures.value(file);
}

// Stretches the whole source into `where`, so a picture of any size fills the given rectangle. A
// null source leaves the target as it was.
void drawScaled(QImage &target, const QImage &source, const QRect &where)
{
    if (source.isNull())
        return;
    QPainter p(&target);
    p.drawImage(where, source);
}

// Draws `source` at (x, y), leaving out its key-coloured pixels.
void drawKeyed(QImage &target, const QImage &source, int x, int y)
{
    // Compares every source pixel with kKey exactly, so a pixel even one step off the key colour
    // is still drawn.
    for (int sy = 0; sy < source.height(); ++sy)
        for (int sx = 0; sx < source.width(); ++sx)
            if (source.pixel(sx, sy) != kKey)
                put(target, x + sx, y + sy, source.pixel(sx, sy));
}

void text(QImage &img, int x, int y, const QString &s, QRgb colour)
{
    // Every label lands two rows below the y it is given, and the coordinates in the screen
    // helpers are chosen with this offset in mind.
    pixelfont::draw(img, x, y + 2, s, colour);
}

// Later calls paint over earlier ones, so the order is: file window, icons, menu bar, scroll bar,
// file row, frame, and last the start menu and its open drop-down over the file window.
void topScreen(QImage &img, const Style &s, const Pictures &pics, const QImage &gameIcon)
{
    drawScaled(img, picture(pics, QStringLiteral("c_file.bmp")), QRect(0, 24, 256, 192));
    struct Placed {
        const char *icon;
        int x, y;
    };
    // Positions are relative to the file window; the loop adds 24 to each y for the menu bar above
    // it. The icons are keyed so that the file window shows around them.
    static const Placed icons[] = {
        {"rph", 16, 8},  {"pth", 80, 8},   {"pth", 136, 8},  {"nds", 16, 72},  {"gba", 80, 72},  {"sav", 136, 72},
        {"unk", 192, 72}, {"txt", 16, 120}, {"bmp", 80, 120}, {"wav", 136, 120}, {"dpg", 192, 120},
    };
    for (const Placed &p : icons)
        drawKeyed(img, picture(pics, QStringLiteral("ico/%1.bmp").arg(QLatin1String(p.icon))), p.x, 24 + p.y);
    drawScaled(img, picture(pics, QStringLiteral("qbmenu.bmp")), QRect(0, 0, 256, 24));
    // The track is stretched down the column at x 247, the two end parts go at y 42 and 164, and
    // the thumb is drawn last over the inner edges of both ends.
    drawScaled(img, picture(pics, QStringLiteral("sb_bg.bmp")), QRect(247, 24, 8, 167));
    drawScaled(img, picture(pics, QStringLiteral("sb_part.bmp")), QRect(247, 164, 8, 8));
    drawScaled(img, picture(pics, QStringLiteral("sb_part.bmp")), QRect(247, 42, 8, 8));
    drawScaled(img, picture(pics, QStringLiteral("sb_body.bmp")), QRect(247, 47, 8, 120));
    drawScaled(img, gameIcon, QRect(194, 30, 32, 32));
    // The play and cursor highlights are filled before the labels, so the last two labels, drawn
    // in fileSelectBG, stand on them.
    fill(img, QRect(121, 64, 60, 17), s.fileSelectPlay);
    fill(img, QRect(181, 64, 60, 17), s.fileSelectCursor);
    text(img, 4, 68, QStringLiteral(".../"), s.fileSelectText);
    text(img, 63, 68, QStringLiteral("HOMEBREWS"), s.fileSelectText);
    text(img, 124, 68, QStringLiteral("MEDIAS/"), s.fileSelectBG);
    text(img, 184, 68, QStringLiteral("PALOMIR"), s.fileSelectBG);
    outline(img, QRect(194, 30, 33, 33), s.icoSelect);
    // Bright on the left and top, dark on the right and bottom, so the file window looks raised.
    vLine(img, 0, 24, 191, s.frameBright);
    hLine(img, 0, 255, 24, s.frameBright);
    vLine(img, 255, 24, 191, s.frameDark);
    hLine(img, 0, 255, 191, s.frameDark);

    // the start menu with one drop-down open
    fill(img, QRect(32, 2, 39, 22), s.menuSelectBG);
    text(img, 34, 6, QStringLiteral("SAUVER"), s.menuSelectText);
    pixelfont::drawCentred(img, 85, 46, 8, QStringLiteral("AUTRES"), s.menuText);
    text(img, 148, 6, QStringLiteral("OPTIONS"), s.menuText);
    text(img, 219, 6, QStringLiteral("AIDE"), s.menuText);
    const QImage sub = picture(pics, QStringLiteral("submenu.bmp"));
    // When the skin has no submenu.bmp, the same 65x65 area is filled with clientBG so the
    // drop-down still shows.
    if (sub.isNull())
        fill(img, QRect(32, 24, 65, 65), s.clientBG);
    else
        drawScaled(img, sub, QRect(32, 24, 65, 65));
    // The strip and the highlight of the third entry are filled before the entry texts, so "512K"
    // in menuSubSelectText lies on the highlight and the check picture lies on the strip beside
    // it.
    fill(img, QRect(35, 24, 18, 65), s.menuLeftBG);
    fill(img, QRect(53, 55, 44, 17), s.menuSubSelectBG);
    text(img, 56, 26, QStringLiteral("4K"), s.menuSubText);
    text(img, 56, 40, QStringLiteral("64K"), s.menuSubText);
    text(img, 56, 56, QStringLiteral("512K"), s.menuSubSelectText);
    text(img, 56, 72, QStringLiteral("2M/4M"), s.menuSubText);
    drawScaled(img, picture(pics, QStringLiteral("check.bmp")), QRect(37, 56, 12, 12));
    ellipse(img, QRect(88, 60, 6, 6), s.menuSubFlag);
    hLine(img, 32, 97, 24, s.frameBright);
    vLine(img, 32, 24, 89, s.frameBright);
    hLine(img, 32, 97, 88, s.frameDark);
    vLine(img, 96, 24, 88, s.frameDark);
}

// Paints the bottom screen over the desktop picture: the file-info window (client area, title bar
// with close button, scroll bar), the status bar with its clock text, the info lines, the command
// buttons and the game icon, then the window frame.
void bottomScreen(QImage &img, const Style &s, const Pictures &pics, const QImage &gameIcon)
{
    drawScaled(img, picture(pics, QStringLiteral("desktop.bmp")), QRect(0, 0, 256, 192));
    const QImage client = picture(pics, QStringLiteral("client.bmp"));
    if (!client.isNull())
        drawScaled(img, client.copy(0, 0, 200, 90), QRect(23, 59, 206, 90));
    QImage title = picture(pics, QStringLiteral("titlea.bmp")).copy(0, 0, 214, 16);
    // The close button is keyed onto the cut title bar before the bar is placed, so the bar shows
    // through the button's key-coloured pixels.
    drawKeyed(title, picture(pics, QStringLiteral("closebtn.bmp")), 200, 0);
    drawScaled(img, title, QRect(23, 43, 214, 16));
    drawScaled(img, picture(pics, QStringLiteral("sb_bg.bmp")), QRect(229, 59, 8, 90));
    drawScaled(img, picture(pics, QStringLiteral("sb_part.bmp")), QRect(229, 136, 8, 8));
    drawScaled(img, picture(pics, QStringLiteral("sb_part.bmp")), QRect(229, 64, 8, 8));
    drawScaled(img, picture(pics, QStringLiteral("sb_body.bmp")), QRect(229, 69, 8, 70));
    drawScaled(img, picture(pics, QStringLiteral("titled.bmp")), QRect(0, 176, 256, 16));
    const QString date = QStringLiteral("2009/3/7 9:5:7 25.5C");
    // Right-aligns the clock text so that it ends at x 96 + 153 - 2 = 247. For example, text 100
    // pixels wide starts at x 147.
    text(img, 96 + 153 - pixelfont::width(date) - 2, 175, date, s.titleDText);
    const QString info = QStringLiteral("FILE INFO //MPCF/PALOMIR 1FILES");
    // The shadow goes one pixel right and below, and the text is drawn over it.
    text(img, 30, 43, info, s.titleAShadow);
    text(img, 29, 42, info, s.titleAText);
    text(img, 69, 64, QStringLiteral("SAVE SIZE:512.0K"), s.clientText);
    text(img, 69, 78, QStringLiteral("RELEASE NO.:UNK."), s.clientText);
    text(img, 29, 95, QStringLiteral("TYPE:SKIN"), s.clientText);
    text(img, 29, 109, QStringLiteral("ALIAS: PALOMI 1.NDS"), s.clientText);
    text(img, 29, 122, QStringLiteral("AUTHOR/SKIN NAME:"), s.clientText);
    text(img, 29, 134, QStringLiteral("PALOMIR"), s.clientText);
    drawScaled(img, picture(pics, QStringLiteral("SETPATCH.bmp")), QRect(179, 97, 48, 15));
    drawScaled(img, picture(pics, QStringLiteral("MULITSV.bmp")), QRect(170, 80, 57, 15));
    drawScaled(img, picture(pics, QStringLiteral("change.bmp")), QRect(192, 64, 35, 15));
    drawScaled(img, gameIcon, QRect(29, 61, 32, 32));
    hLine(img, 23, 237, 59, s.frameBright);
    vLine(img, 23, 59, 148, s.frameBright);
    hLine(img, 23, 237, 148, s.frameDark);
    vLine(img, 237, 59, 148, s.frameDark);
}

} // namespace

// Each screen starts black, so any area not covered by a picture stays black. The two draws
// together cover the whole 256x384 result.
QImage twoScreens(const Style &style, const Pictures &pictures, const QImage &gameIcon)
{
    QImage top(256, 192, QImage::Format_RGB32);
    top.fill(Qt::black);
    topScreen(top, style, pictures, gameIcon);
    QImage bottom(256, 192, QImage::Format_RGB32);
    bottom.fill(Qt::black);
    bottomScreen(bottom, style, pictures, gameIcon);
    QImage both(256, 384, QImage::Format_RGB32);
    QPainter p(&both);
    p.drawImage(0, 0, top);
    p.drawImage(0, 192, bottom);
    return both;
}

// The doubled mock-up takes 512x768 at (16,16). Pictures start in the column at 512 + 32 = 544, on
// a sheet 2144 wide. They go left to right in kComponents order with 16-pixel gaps and wrap to a
// new row when the next one would pass x 2128. With zoom 2, a 256x192 picture becomes 512x384, so
// three fit in a row: at x 544, 1072 and 1600, the last ending at 2112.
QImage contactSheet(const Style &style, const Pictures &pictures, const QImage &gameIcon, int zoom, int maxWidth)
{
    const QImage mock = twoScreens(style, pictures, gameIcon);
    const int pad = 16;
    const int columnX = mock.width() * 2 + 2 * pad;
    const int width = columnX + 1600;
    QImage sheet(width, 4000, QImage::Format_RGB32);
    sheet.fill(qRgb(0x80, 0x80, 0x80));
    QPainter p(&sheet);
    p.drawImage(QRect(pad, pad, mock.width() * 2, mock.height() * 2), mock);
    int x = columnX;
    int y = pad;
    int rowH = 0;
    for (const skin::ComponentInfo &c : skin::kComponents) {
        const QImage img = pictures.value(QString::fromLatin1(c.file.data(), qsizetype(c.file.size())));
        // Pictures absent from the skin and pictures wider than maxWidth are left out and take no
        // space.
        if (img.isNull() || img.width() > maxWidth)
            continue;
        const int w = img.width() * zoom;
        const int h = img.height() * zoom;
        if (x + w > width - pad) {
            x = columnX;
            y += rowH + pad;
            rowH = 0;
        }
        p.drawImage(QRect(x, y, w, h), img);
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    // The painter is ended before the sheet is copied, so every drawing is complete in the copy.
    p.end();
    // The height is cut to the end of the last row plus a margin, but never less than the doubled
    // mock-up with its margins (800) and never more than the 4000 rows drawn.
    return sheet.copy(0, 0, width, std::min(4000, std::max(y + rowH + pad, mock.height() * 2 + 2 * pad)));
}

} // namespace scene
