#pragma once

#include "platform/SafeFile.h"

#include <QImage>
#include <QPoint>
#include <QSize>

// A picture buffer of fixed size with a background colour. What it *loaded* (a picture at
// an offset) stays when the background changes; what was *drawn into* it since is wiped.
class Canvas
{
public:
    Canvas() = default;
    Canvas(QSize size, QRgb background);

    QSize size() const { return m_size; }
    QRgb background() const { return m_background; }
    const QImage &image() const { return m_image; }

    // Clears to the background and forgets the loaded picture.
    void clear();
    // Clears to the background, then draws `picture` at 1:1 at `offset`, cut at the edges.
    // The picture is kept as what this canvas loaded.
    void load(const QImage &picture, QPoint offset = {});
    bool hasLoadedPicture() const { return !m_loaded.isNull(); }
    const QImage &loadedPicture() const { return m_loaded; }
    QPoint loadedOffset() const { return m_offset; }

    // Draws on top of what is there; a later background change wipes it.
    void draw(const QImage &picture, QPoint offset);
    // Direct pixel access for compositing; counts as drawing.
    QImage &drawable() { return m_image; }

    // Repaints the background and the loaded picture; drawn content is lost.
    void setBackground(QRgb background);
    // Only prgbara and prgbard change size; the loaded picture is drawn again.
    void resize(QSize size);

    FileResult saveBmp(const QString &path) const;

private:
    void repaint();

    QSize m_size;
    QRgb m_background = 0xFF000000;
    QImage m_image;
    QImage m_loaded;
    QPoint m_offset;
};
