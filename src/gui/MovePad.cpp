/*
 * Draws a 65-pixel square pad with four arrow triangles and a centre dot, and turns clicks into
 * move or centre signals. Each direction has a hidden ClickableLabel child laid over its zone.
 * setZonesActive shows or hides those labels and repaints. A visible label's click emits moved
 * with the direction at the same index in kDirections. Clicks that reach the pad itself are centre
 * actions, except on a zone's rectangle, which the pad only receives while its labels are hidden.
 */
#include "gui/MovePad.h"

#include "gui/Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// Up, down, left, right.
constexpr std::array<QRect, 4> kZones = {QRect(16, 0, 33, 17), QRect(16, 48, 33, 17), QRect(0, 16, 17, 33),
                                         QRect(48, 16, 17, 33)};
// Index-matched with kZones and with the zone names passed to the constructor, so the order must
// stay up, down, left, right.
constexpr std::array<editors::Direction, 4> kDirections = {editors::Direction::Up, editors::Direction::Down,
                                                            editors::Direction::Left, editors::Direction::Right};

// A triangle inset 3 pixels into the zone rectangle, pointing its way. For the up zone the inset
// rectangle runs 19..45 across and 3..13 down, so the apex is (32,3) and the base runs from
// (19,13) to (45,13). Any zone other than 0, 1 or 2 gets the right-pointing shape.
QPolygon arrow(int zone)
{
    const QRect r = kZones[std::size_t(zone)].adjusted(3, 3, -3, -3);
    const QPoint c = r.center();
    switch (zone) {
    case 0:
        return QPolygon({QPoint(c.x(), r.top()), QPoint(r.right(), r.bottom()), QPoint(r.left(), r.bottom())});
    case 1:
        return QPolygon({QPoint(c.x(), r.bottom()), QPoint(r.right(), r.top()), QPoint(r.left(), r.top())});
    case 2:
        return QPolygon({QPoint(r.left(), c.y()), QPoint(r.right(), r.top()), QPoint(r.right(), r.bottom())});
    default:
        return QPolygon({QPoint(r.right(), c.y()), QPoint(r.left(), r.top()), QPoint(r.left(), r.bottom())});
    }
}

} // namespace

MovePad::MovePad(QWidget *parent, const char *name, QPoint position, const std::array<const char *, 4> &zones)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(QRect(position, QSize(kSize, kSize)));
    setCursor(Qt::PointingHandCursor);
    for (int i = 0; i < 4; ++i) {
        auto *zone = new ClickableLabel(this);
        zone->setObjectName(QLatin1String(zones[std::size_t(i)]));
        zone->setGeometry(kZones[std::size_t(i)]);
        zone->hide();
        const editors::Direction direction = kDirections[std::size_t(i)];
        connect(zone, &ClickableLabel::clicked, this, [this, direction] { emit moved(direction); });
        m_zones[std::size_t(i)] = zone;
    }
}

void MovePad::nameAfter(const QString &subject)
{
    controls::nameAfter(this, "CMDPasCentrer", subject);
    const char *keys[] = {"CMDHabHaut", "CMDHabBas", "CMDHabGauche", "CMDHabDroite"};
    for (std::size_t i = 0; i < m_zones.size(); ++i)
        controls::nameAfter(m_zones[i], keys[i], subject);
}

void MovePad::setZonesActive(bool active)
{
    m_active = active;
    for (ClickableLabel *zone : m_zones)
        zone->setVisible(active);
    update();
}

void MovePad::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().button());
    painter.setPen(palette().mid().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Arrows and dot turn grey while the zones are inactive or the pad is disabled.
    const QColor ink = m_active && isEnabled() ? palette().buttonText().color() : palette().mid().color();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    for (int i = 0; i < 4; ++i)
        painter.drawPolygon(arrow(i));
    painter.drawEllipse(QPoint(32, 32), 5, 5);
}

void MovePad::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the pad, after a press inside it, is dropped, as is any button other than
    // the left one.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    for (const QRect &zone : kZones) {
        if (zone.contains(event->position().toPoint()))
            return; // an arrow of an inactive pad
    }
    emit centred();
}
