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
    m_image = QImage(m_size, QImage::Format_RGB32);
    m_image.fill(m_background);
    if (!m_loaded.isNull())
        draw(m_loaded, m_offset);
}
