#include "platform/Canvas.h"

#include "platform/Bmp.h"
#include "platform/Picture.h"

#include <QPainter>

#include <cstring>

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
    paintBlank();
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

bool operator==(const Canvas &a, const Canvas &b)
{
    if (a.m_size != b.m_size || a.m_background != b.m_background || a.m_offset != b.m_offset
        || !picture::same(a.m_loaded, b.m_loaded))
        return false;
    // Two blanks not yet painted are the same blank.
    if (a.m_image.isNull() && b.m_image.isNull())
        return true;
    return picture::same(a.image(), b.image());
}

FileResult Canvas::saveBmp(const QString &path) const
{
    return bmp::save24(image(), path);
}

void Canvas::repaint()
{
    // A picture that fills the canvas exactly is the canvas: shared, not copied (a later
    // drawing detaches it).
    if (!m_loaded.isNull() && m_offset.isNull() && m_loaded.size() == m_size && m_loaded.format() == QImage::Format_RGB32) {
        m_image = m_loaded;
        return;
    }
    m_image = QImage();
    if (m_loaded.isNull())
        return;
    paintBlank();
    if (m_loaded.format() != QImage::Format_RGB32) {
        draw(m_loaded, m_offset);
        return;
    }
    // RGB32 onto RGB32 is a copy of the rows that overlap, byte for byte as the painter's
    // Source mode makes it, without setting up a painter for every canvas.
    const QRect cut = QRect(m_offset, m_loaded.size()).intersected(m_image.rect());
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        const uchar *from = m_loaded.constScanLine(y - m_offset.y()) + std::size_t(cut.left() - m_offset.x()) * 4;
        std::memcpy(m_image.scanLine(y) + std::size_t(cut.left()) * 4, from, std::size_t(cut.width()) * 4);
    }
}

void Canvas::paintBlank() const
{
    if (!m_image.isNull() || m_size.isEmpty())
        return;
    m_image = QImage(m_size, QImage::Format_RGB32);
    m_image.fill(m_background);
}
