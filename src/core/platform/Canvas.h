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
    const QImage &image() const
    {
        paintBlank();
        return m_image;
    }

    // Clears to the background and forgets the loaded picture.
    void clear();
    // Clears to the background, then draws `picture` at 1:1 at `offset`, cut at the edges.
    // The picture is kept as what this canvas loaded.
    void load(const QImage &picture, QPoint offset = {});
    bool hasLoadedPicture() const { return !m_loaded.isNull(); }
    const QImage &loadedPicture() const { return m_loaded; }

    // Draws on top of what is there; a later background change wipes it.
    void draw(const QImage &picture, QPoint offset);
    // Direct pixel access for compositing; counts as drawing.
    QImage &drawable()
    {
        paintBlank();
        return m_image;
    }

    // Repaints the background and the loaded picture; drawn content is lost.
    void setBackground(QRgb background);
    // Only prgbara and prgbard change size; the loaded picture is drawn again.
    void resize(QSize size);

    FileResult saveBmp(const QString &path) const;

    // The same size, background, loaded picture and pixels. A blank never painted equals a
    // blank painted.
    friend bool operator==(const Canvas &a, const Canvas &b);

    // The pictures this canvas holds (what it shows and what it loaded), for counting memory.
    template <typename F>
    void forEachPicture(F &&f) const
    {
        if (!m_image.isNull())
            f(m_image);
        if (!m_loaded.isNull())
            f(m_loaded);
    }

private:
    void repaint();
    // A canvas showing only its background is painted when first looked at: most canvases
    // of a new document are loaded before anyone looks, and never need their blank.
    void paintBlank() const;

    QSize m_size;
    QRgb m_background = 0xFF000000;
    mutable QImage m_image; // null while the canvas is blank and unpainted
    QImage m_loaded;
    QPoint m_offset;
};
