// The console pictures of the photo workshop: a folding handheld seen from the front,
// open flat, with its two screen openings exactly where the preview scene is placed.
#include "Console.h"

#include "Paint.h"
#include "PixelFont.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace paint;

namespace console {

namespace {

// setAlphaF takes a fraction from 0 to 1, so a = 0.55 gives an alpha of about 140 out of 255.
QColor alpha(QRgb c, double a)
{
    QColor q(c);
    q.setAlphaF(float(a));
    return q;
}

// Paints a rounded panel with a top-to-bottom gradient and a 2 px trim outline, then strokes a
// second outline 3 px inside. The inner radius is reduced by 3 so its corners stay parallel to the
// outer ones (26 becomes 23), which means radius should stay above 3.
void glossyBody(QPainter &p, const QRectF &r, double radius, const ConsoleColour &c)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(mix(c.body, c.shine, 0.55)));
    g.setColorAt(0.12, QColor(mix(c.body, c.shine, 0.18)));
    g.setColorAt(0.6, QColor(c.body));
    g.setColorAt(1.0, QColor(darker(c.body, 0.18)));
    p.setPen(QPen(QColor(c.trim), 2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    // a thin highlight just inside the upper edge
    p.setPen(QPen(alpha(c.shine, 0.55), 1.2));
    // Without clearing the brush, the inset highlight pass would fill over the gradient just
    // painted.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(3, 3, -3, -3), radius - 3, radius - 3);
}

void bezel(QPainter &p, const QRect &screen, const ConsoleColour &c)
{
    // The frame extends 9 px past the screen on every side, so a 256x192 opening gets a 274x210
    // frame. Its middle is later covered by the black opening, leaving only the border visible.
    const QRectF frame = QRectF(screen).adjusted(-9, -9, 9, 9);
    QLinearGradient g(frame.topLeft(), frame.bottomRight());
    g.setColorAt(0.0, QColor(darker(c.body, 0.45)));
    g.setColorAt(1.0, QColor(darker(c.body, 0.25)));
    p.setPen(QPen(QColor(darker(c.trim, 0.3)), 1));
    p.setBrush(g);
    p.drawRoundedRect(frame, 6, 6);
    p.setPen(QPen(alpha(c.shine, 0.25), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame.adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
}

void speaker(QPainter &p, QPointF centre, const ConsoleColour &c)
{
    p.setPen(Qt::NoPen);
    // Holes on a 7 px grid, 7 rows by 5 columns. The sum test skips only the four corners where
    // |row| is 3 and |col| is 2, leaving 31 holes.
    for (int row = -3; row <= 3; ++row) {
        for (int col = -2; col <= 2; ++col) {
            if (std::abs(row) + std::abs(col) > 4)
                continue;
            const QPointF d = centre + QPointF(col * 7.0, row * 7.0);
            p.setBrush(alpha(darker(c.body, 0.6), 0.9));
            p.drawEllipse(d, 1.8, 1.8);
            p.setBrush(alpha(c.shine, 0.25));
            // A small pale dot, offset down and right inside each hole, reads as a glint.
            p.drawEllipse(d + QPointF(0.6, 0.8), 0.9, 0.9);
        }
    }
}

// Draws a domed button with a radial gradient whose focus sits up and to the left. An optional
// letter is drawn with pixelfont, which writes to the image directly, so the painter is ended
// first and begun again afterwards.
void roundButton(QPainter &p, QPointF centre, double r, const ConsoleColour &c, const QString &letter, QImage &image)
{
    p.setPen(QPen(QColor(darker(c.trim, 0.2)), 1.5));
    QRadialGradient g(centre - QPointF(r * 0.35, r * 0.4), r * 1.5);
    g.setColorAt(0.0, QColor(lighter(c.buttons, 0.35)));
    g.setColorAt(1.0, QColor(darker(c.buttons, 0.25)));
    p.setBrush(g);
    p.drawEllipse(centre, r, r);
    if (!letter.isEmpty()) {
        p.end();
        // The ink depends on the button's grey level: light buttons (above 128) get dark letters
        // and dark buttons get light ones. The letter is centred on x by half its pixel width and
        // raised 3 px.
        const QRgb ink = qGray(c.buttons) > 128 ? darker(c.buttons, 0.55) : lighter(c.buttons, 0.6);
        pixelfont::draw(image, int(centre.x()) - pixelfont::width(letter) / 2, int(centre.y()) - 3, letter, ink);
        p.begin(&image);
        // Antialiasing is switched on again here because begin() resets the painter's settings.
        p.setRenderHint(QPainter::Antialiasing, true);
    }
}

} // namespace

// Layers are painted strictly back to front, so each later shape covers earlier ones. The QPainter
// lives in an inner scope so it has ended before the START and SELECT labels are written straight
// into the image's pixels.
QImage draw(const ConsoleColour &c)
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    // backdrop: a soft studio grey with a vignette
    vGradient(img, img.rect(), paint::rgb(0xE4E6EA), paint::rgb(0xC2C6CE));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, true);
        // The radius is 0.75 of the width (405 px). Transparent out to 60% of it, it then darkens
        // to alpha 40 toward the corners.
        QRadialGradient v(QPointF(kWidth / 2.0, kHeight / 2.0), kWidth * 0.75);
        v.setColorAt(0.6, QColor(0, 0, 0, 0));
        v.setColorAt(1.0, QColor(0, 0, 0, 40));
        p.fillRect(img.rect(), v);
        // drop shadow
        for (int i = 0; i < 10; ++i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 7));
            p.drawRoundedRect(QRectF(14 - i * 0.6, 14 - i * 0.4, 516 + i * 1.2, 530 + i * 1.0), 30, 30);
        }

        // The lid covers y 6 to 264 and the base y 284 to 539. The hinge bar at y 256 to 296
        // bridges the gap. The base is painted before the hinge and the lid after it, so the lid
        // covers the hinge's top edge.
        const QRectF lid(18, 6, 504, 258);
        const QRectF base(18, 284, 504, 255);
        glossyBody(p, base, 26, c);
        // hinge
        QLinearGradient h(QPointF(0, 258), QPointF(0, 296));
        h.setColorAt(0.0, QColor(darker(c.body, 0.35)));
        h.setColorAt(0.35, QColor(mix(c.body, c.shine, 0.45)));
        h.setColorAt(0.7, QColor(c.body));
        h.setColorAt(1.0, QColor(darker(c.body, 0.4)));
        p.setPen(QPen(QColor(c.trim), 1.5));
        p.setBrush(h);
        p.drawRoundedRect(QRectF(36, 256, 468, 40), 16, 16);
        glossyBody(p, lid, 26, c);

        // The bezels go down first, and the black openings painted at the end cover their centres.
        bezel(p, QRect(kTopScreen, kScreenSize), c);
        bezel(p, QRect(kBottomScreen, kScreenSize), c);
        speaker(p, QPointF(78, 136), c);
        speaker(p, QPointF(462, 136), c);

        // microphone and power light on the hinge
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(darker(c.body, 0.6)));
        p.drawEllipse(QPointF(270, 276), 2.2, 2.2);
        p.setBrush(QColor(0x4C, 0xC2, 0x8A));
        p.drawEllipse(QPointF(486, 276), 3, 3);
        p.setBrush(alpha(qRgb(255, 255, 255), 0.6));
        p.drawEllipse(QPointF(485.3, 275.2), 1, 1);

        // shoulder buttons peeking above the lower half
        p.setPen(QPen(QColor(c.trim), 1));
        p.setBrush(QColor(darker(c.buttons, 0.2)));
        p.drawRoundedRect(QRectF(30, 298, 70, 6), 3, 3);
        p.drawRoundedRect(QRectF(440, 298, 70, 6), 3, 3);

        // direction pad
        const QPointF pad(80, 392);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(darker(c.body, 0.5), 0.35));
        p.drawEllipse(pad, 40, 40);
        // The cross is two overlapping bars. simplified() merges them into one outline so the
        // stroke does not draw the inner edges where the bars meet.
        QPainterPath cross;
        cross.addRoundedRect(QRectF(pad.x() - 10, pad.y() - 31, 20, 62), 3, 3);
        cross.addRoundedRect(QRectF(pad.x() - 31, pad.y() - 10, 62, 20), 3, 3);
        cross.setFillRule(Qt::WindingFill);
        QLinearGradient pg(pad - QPointF(30, 30), pad + QPointF(30, 30));
        pg.setColorAt(0.0, QColor(lighter(c.buttons, 0.3)));
        pg.setColorAt(1.0, QColor(darker(c.buttons, 0.35)));
        p.setPen(QPen(QColor(darker(c.trim, 0.2)), 1.5));
        p.setBrush(pg);
        p.drawPath(cross.simplified());
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(darker(c.buttons, 0.5), 0.5));
        p.drawEllipse(pad, 5, 5);
        for (int i = 0; i < 4; ++i) {
            // For i = 0, 1, 2, 3 this gives the offsets up (0,-22), right (22,0), down (0,22) and
            // left (-22,0).
            const QPointF d = QPointF(i == 0 ? 0 : i == 1 ? 22 : i == 2 ? 0 : -22, i == 0 ? -22 : i == 2 ? 22 : 0);
            p.setBrush(alpha(darker(c.buttons, 0.45), 0.7));
            QPolygonF tri;
            const QPointF tip = pad + d * 1.05;
            // n is the unit direction, since each offset is 22 long, and side is perpendicular to
            // it. Each triangle has its apex 4 px past the tip, 23.1 px from the centre, and a
            // base 8 px wide set 2 px behind the tip.
            const QPointF n = d / 22.0;
            const QPointF side(-n.y(), n.x());
            tri << tip + n * 4 << tip - n * 2 + side * 4 << tip - n * 2 - side * 4;
            p.drawPolygon(tri);
        }

        // face buttons
        const QPointF abxy(460, 392);
        p.setPen(Qt::NoPen);
        p.setBrush(alpha(darker(c.body, 0.5), 0.3));
        p.drawEllipse(abxy, 42, 42);
        roundButton(p, abxy + QPointF(0, -23), 11, c, QStringLiteral("X"), img);
        roundButton(p, abxy + QPointF(23, 0), 11, c, QStringLiteral("A"), img);
        roundButton(p, abxy + QPointF(0, 23), 11, c, QStringLiteral("B"), img);
        roundButton(p, abxy + QPointF(-23, 0), 11, c, QStringLiteral("Y"), img);
        // These two unlabelled buttons sit beside the START and SELECT text drawn after the
        // painter closes, at x 462 and y 467 and 493.
        roundButton(p, QPointF(450, 470), 5.5, c, QString(), img);
        roundButton(p, QPointF(450, 496), 5.5, c, QString(), img);

        // the screen openings themselves
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(QRect(kTopScreen, kScreenSize));
        p.drawRect(QRect(kBottomScreen, kScreenSize));
    }
    // The label colour uses the same grey-level contrast rule as the button letters, here based on
    // the body colour.
    const QRgb label = qGray(c.body) > 128 ? darker(c.body, 0.5) : lighter(c.body, 0.45);
    pixelfont::draw(img, 462, 467, QStringLiteral("START"), label);
    pixelfont::draw(img, 462, 493, QStringLiteral("SELECT"), label);
    return img;
}

} // namespace console
