#pragma once

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QWidget>

#include <vector>

class SkinModel;

// A component's picture on its wizard page: a live view of the document's canvas at 1:1,
// repainted when the canvas changes, never a copy of its own. Marks (the grey band of the
// hidden file-window rows, the information windows' outlines) are drawn over it and are no
// part of the picture. It takes picture files dropped on it, the arrow keys and mouse drags;
// what they do is the page controller's.
class CanvasView : public QWidget
{
    Q_OBJECT
public:
    struct Mark {
        QRect rect;
        QRgb colour;
        bool filled = false;
        bool visible = false;
    };

    CanvasView(QWidget *parent, const char *name, QPoint position, QSize size);

    void bind(const SkinModel &model, int component);
    int component() const { return m_component; }

    void setMarks(std::vector<Mark> marks);
    void setMarkVisible(int index, bool visible);

signals:
    void fileDropped(const QString &path);
    // An arrow key: the direction the picture should go, by one step or (fine) by one pixel.
    void arrowKey(QPoint direction, bool fine);
    // A mouse drag: how far the picture should follow the pointer since the last report,
    // between the press that starts it and the release that ends it.
    void dragged(QPoint delta);
    void dragStarted();
    void dragFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const SkinModel *m_model = nullptr;
    int m_component = -1;
    QSize m_canvasSize;
    std::vector<Mark> m_marks;
    bool m_dragging = false;
    QPoint m_last;
};
