/*
 * Paints one component's canvas of the skin model at 1:1, with optional marks over it, and turns
 * file drops, arrow keys and left-button drags into signals for a page controller. bind() ties the
 * view to the model's componentChanged signal, filtered by component index, and each change
 * repaints the view and may resize it. Until bind() is called the view paints only black. A drag
 * runs from the left-button press (dragStarted), through the movement reports (dragged), to the
 * left-button release (dragFinished).
 */
#include "gui/CanvasView.h"

#include "gui/FileDrops.h"
#include "skin/SkinModel.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

CanvasView::CanvasView(QWidget *parent, const char *name, QPoint position, QSize size)
    : QWidget(parent)
{
    setObjectName(QLatin1String(name));
    setGeometry(QRect(position, size));
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rect black first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasView::bind(const SkinModel &model, int component)
{
    // Rebinding cuts the old model's connections, so the old model no longer repaints or resizes
    // this view.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = &model;
    m_component = component;
    // Kept so that later size changes can resize the view by the difference.
    m_canvasSize = model.canvas(component).image().size();
    connect(&model, &SkinModel::componentChanged, this, [this](int index) {
        if (index != m_component)
            return;
        // A canvas that changes size (the progress bars) takes the view along.
        const QSize size = m_model->canvas(m_component).image().size();
        if (size != m_canvasSize) {
            // Any margin around the canvas is kept: a 120x40 view over a 100x20 canvas becomes
            // 170x40 when the canvas grows to 150x20.
            resize(this->size() + (size - m_canvasSize));
            m_canvasSize = size;
        }
        update();
    });
    update();
}

void CanvasView::setMarks(std::vector<Mark> marks)
{
    m_marks = std::move(marks);
    update();
}

void CanvasView::setMarkVisible(int index, bool visible)
{
    // Out-of-range indexes are ignored, and an unchanged flag skips the repaint.
    if (index < 0 || index >= int(m_marks.size()) || m_marks[std::size_t(index)].visible == visible)
        return;
    m_marks[std::size_t(index)].visible = visible;
    update();
}

void CanvasView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black shows wherever the view is larger than the canvas.
    painter.fillRect(rect(), Qt::black);
    if (m_model)
        painter.drawImage(QPoint(), m_model->canvas(m_component).image());
    for (const Mark &mark : m_marks) {
        if (!mark.visible)
            continue;
        if (mark.filled) {
            painter.fillRect(mark.rect, QColor(mark.colour));
        } else {
            painter.setPen(QColor(mark.colour));
            painter.setBrush(Qt::NoBrush);
            // Shrunk by one pixel so the outline lies inside the mark's rect and does not spill
            // past its right and bottom edges.
            painter.drawRect(mark.rect.adjusted(0, 0, -1, -1));
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight().color(), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CanvasView::dragEnterEvent(QDragEnterEvent *event)
{
    // A disabled view, or data with no local file, refuses the drag.
    if (isEnabled() && !firstLocalFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CanvasView::dropEvent(QDropEvent *event)
{
    const QString path = firstLocalFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    emit fileDropped(path);
}

void CanvasView::keyPressEvent(QKeyEvent *event)
{
    QPoint direction;
    switch (event->key()) {
    case Qt::Key_Up:
        direction = QPoint(0, -1);
        break;
    case Qt::Key_Down:
        direction = QPoint(0, 1);
        break;
    case Qt::Key_Left:
        direction = QPoint(-1, 0);
        break;
    case Qt::Key_Right:
        direction = QPoint(1, 0);
        break;
    default:
        // Other keys go to the base class, which passes them on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    emit arrowKey(direction, event->modifiers() & Qt::ShiftModifier);
}

void CanvasView::mousePressEvent(QMouseEvent *event)
{
    // Clicking gives the view focus, so the arrow keys reach it and the dotted focus outline
    // shows.
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_last = event->position().toPoint();
        emit dragStarted();
    }
}

void CanvasView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    const QPoint now = event->position().toPoint();
    const QPoint delta = now - m_last;
    // m_last moves only when a delta is reported, so the reported deltas add up to the pointer's
    // whole travel.
    if (delta.isNull())
        return;
    m_last = now;
    emit dragged(delta);
}

void CanvasView::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing any other button leaves the drag running.
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        emit dragFinished();
    }
}
