#include "gui/TabControl.h"

#include <QResizeEvent>

namespace {

// A page holding one surface as large as the tab control, shifted so that its origin
// lies on the control's top-left corner; the part under the tab strip stays hidden.
class TabPage : public QWidget
{
public:
    TabPage(QTabWidget *tabs)
        : m_tabs(tabs), m_surface(new QWidget(this))
    {
        m_surface->setObjectName(QStringLiteral("surface"));
    }

    QWidget *surface() const { return m_surface; }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        align();
    }
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        align();
    }

private:
    void align() { m_surface->setGeometry(QRect(-mapTo(m_tabs, QPoint(0, 0)), m_tabs->size())); }

    QTabWidget *m_tabs;
    QWidget *m_surface;
};

} // namespace

TabControl::TabControl(QWidget *parent, const char *name, const QRect &geometry, const QStringList &captions)
    : QTabWidget(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(geometry);
    for (const QString &caption : captions)
        addTab(new TabPage(this), caption);
}

QWidget *TabControl::surface(int index) const
{
    const auto *page = dynamic_cast<TabPage *>(widget(index));
    return page ? page->surface() : nullptr;
}
