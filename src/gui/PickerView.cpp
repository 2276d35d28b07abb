/*
 * Shows a picture at 1:1 in a label and turns pointer moves and presses into signals; also paints
 * a scene's text window as a sample. Mouse tracking makes move events arrive with no button down,
 * and since the pixmap sits at the top-left, widget positions equal picture pixels.
 */
#include "gui/PickerView.h"

#include "preview/Scene.h"
#include "preview/SceneRenderer.h"

#include <QMouseEvent>
#include <QPainter>

PickerView::PickerView(QWidget *parent) : QLabel(parent)
{
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::CrossCursor);
}

void PickerView::showPicture(const QImage &picture)
{
    m_picture = picture;
    setPixmap(QPixmap::fromImage(picture));
}

void PickerView::mouseMoveEvent(QMouseEvent *event)
{
    emit pointerMoved(event->position());
    QLabel::mouseMoveEvent(event);
}

void PickerView::mousePressEvent(QMouseEvent *event)
{
    emit pressed();
    QLabel::mousePressEvent(event);
}

TextViewSample::TextViewSample(const preview::Scene &scene, QWidget *parent) : QWidget(parent), m_scene(scene)
{
    // Repaints whenever the scene changes; qOverload picks update() with no arguments from its
    // overloads.
    connect(&scene, &preview::Scene::changed, this, qOverload<>(&QWidget::update));
}

void TextViewSample::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The rendered text view is scaled into the widget's whole rectangle.
    painter.drawImage(rect(), preview::renderTextView(m_scene));
}
