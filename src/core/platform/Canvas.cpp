#include "platform/Canvas.h"

#include "platform/Bmp.h"

#include <QPainter>

Canvas::Canvas(QSize size, QRgb background)
    : m_size(size), m_background(background | 0xFF000000u)
{
    repaint();
}

void Canvas::clear()
{
    m_loaded = QImage();
    m_offset = {};
    repaint();
}

void Canvas::load(const QImage &picture, QPoint offset)
{
    m_loaded = picture.convertToFormat(QImage::Format_RGB32);
    m_offset = offset;
    repaint();
}

void Canvas::draw(const QImage &picture, QPoint offset)
{
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(offset, picture);
}

void Canvas::setBackground(QRgb background)
{
    m_background = background | 0xFF000000u;
    repaint();
}

void Canvas::resize(QSize size)
{
    m_size = size;
    repaint();
}

FileResult Canvas::saveBmp(const QString &path) const
{
    return bmp::save24(m_image, path);
}

void Canvas::repaint()
{
    // A picture that fills the canvas exactly is the canvas: shared, not copied (a later
    // drawing detaches it). Pictures are loaded as RGB32, whose unused byte Qt keeps at 0xFF.
    if (!m_loaded.isNull() && m_offset.isNull() && m_loaded.size() == m_size && m_loaded.format() == QImage::Format_RGB32) {
        m_image = m_loaded;
        return;
    }
    m_image = QImage(m_size, QImage::Format_RGB32);
    m_image.fill(m_background);
    if (m_loaded.isNull())
        return;
    if (m_loaded.format() != QImage::Format_RGB32) {
        draw(m_loaded, m_offset);
        return;
    }
    // RGB32 onto RGB32 is a copy of the rows that overlap, as the painter's Source mode
    // would make it (the unused byte set), without setting up a painter for every canvas.
    const QRect cut = QRect(m_offset, m_loaded.size()).intersected(m_image.rect());
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(m_loaded.constScanLine(y - m_offset.y())) + (cut.left() - m_offset.x());
        auto *to = reinterpret_cast<QRgb *>(m_image.scanLine(y)) + cut.left();
        for (int x = 0; x < cut.width(); ++x)
            to[x] = from[x] | 0xFF000000u;
    }
}
