#pragma once

#include "editors/ComponentEditing.h"

#include <QWidget>

#include <array>

class ClickableLabel;

// The 65x65 four-way move pad. Its four click zones (named after the design, e.g.
// CmdHautLogo) are hidden while inactive; a click elsewhere on the pad is its centre
// action. A click on an arrow of an inactive pad does nothing: only its centre resets.
class MovePad : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSize = 65;

    // `zones`: the names of the up, down, left and right zones.
    MovePad(QWidget *parent, const char *name, QPoint position, const std::array<const char *, 4> &zones);

    void setZonesActive(bool active);
    // The pad ("Centrer logo.bmp") and its four arrows named after `subject`.
    void nameAfter(const QString &subject);
    bool zonesActive() const { return m_active; }

signals:
    void moved(editors::Direction direction);
    void centred();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::array<ClickableLabel *, 4> m_zones{};
    bool m_active = false;
};
