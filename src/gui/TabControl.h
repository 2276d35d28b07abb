#pragma once

#include <QStringList>
#include <QTabWidget>

// A tab control whose pages are laid out in the coordinates of the whole control, tab
// strip included, as the windows were designed: a control placed at (8, 32) on a page
// stands 32 pixels below the control's top edge whatever the height of the strip.
class TabControl : public QTabWidget
{
    Q_OBJECT
public:
    TabControl(QWidget *parent, const char *name, const QRect &geometry, const QStringList &captions);

    // The widget to put page `index`'s controls on.
    QWidget *surface(int index) const;
};
