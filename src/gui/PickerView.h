#pragma once

#include <QLabel>
#include <QPointF>

// The simple viewer of the colour picker: shows a picture at 1:1 from its top-left corner
// and reports the pointer over it in picture pixels, with or without a button down.
class PickerView : public QLabel
{
    Q_OBJECT
public:
    explicit PickerView(QWidget *parent = nullptr);

    void showPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

signals:
    void pointerMoved(QPointF position);
    void pressed();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
};

// The page-3 sample: the editor scene's text window as the renderer paints it.
namespace preview {
class Scene;
}
class TextViewSample : public QWidget
{
    Q_OBJECT
public:
    TextViewSample(const preview::Scene &scene, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const preview::Scene &m_scene;
};
