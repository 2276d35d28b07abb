#include "gui/CanvasView.h"

#include "skin/SkinModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>

namespace {

// The one local file a drag carries, or nothing.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

CanvasView::CanvasView(const SkinModel &model, int component, QWidget *parent)
    : QWidget(parent), m_model(model), m_component(component)
{
    setAcceptDrops(true);
    setFixedSize(m_model.canvas(m_component).image().size());
    connect(&m_model, &SkinModel::componentChanged, this, &CanvasView::canvasChanged);
}

void CanvasView::canvasChanged(int component)
{
    if (component != m_component)
        return;
    setFixedSize(m_model.canvas(m_component).image().size());
    update();
}

void CanvasView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_model.canvas(m_component).image());
}

void CanvasView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CanvasView::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    emit fileDropped(file);
}
