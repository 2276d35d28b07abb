#pragma once

#include <QWidget>

class SkinModel;

// Shows one component canvas of the document at 1:1 and follows it: it repaints (and takes
// the canvas's size) whenever the canvas changes, and holds no copy of its own. A picture
// file dropped on it is offered to whoever imports pictures for that component.
class CanvasView : public QWidget
{
    Q_OBJECT
public:
    CanvasView(const SkinModel &model, int component, QWidget *parent = nullptr);

    int component() const { return m_component; }

signals:
    void fileDropped(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void canvasChanged(int component);

    const SkinModel &m_model;
    int m_component;
};
