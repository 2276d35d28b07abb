/*
 * Builds one window's element list from the shared tables and keeps each element's current state.
 * The constructor copies every table element whose window mask includes this window, in table
 * order, and indexes it by name. It then gives key-coloured elements their keys' defaults. Every
 * setter checks the index, stores only a real change and then emits changed(). Colours and
 * pictures are first made opaque, so equal values compare equal.
 */
#include "preview/Scene.h"

#include "preview/SceneTables.h"

namespace preview {

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The pictures are shown opaque, whatever format they came in.
QImage opaque(const QImage &picture)
{
    if (picture.isNull() || picture.format() == QImage::Format_RGB32)
        return picture;
    return picture.convertToFormat(QImage::Format_RGB32);
}

// Image pixels and key green are compared as 32-bit values, so colours are kept opaque.
QRgb opaque(QRgb colour)
{
    // Setting 0x00112233 and then 0xFF112233 gives the same colour here, so the second set emits
    // nothing.
    return colour | 0xFF000000u;
}

} // namespace

Scene::Scene(SceneWindow window, QObject *parent)
    : QObject(parent), m_window(window)
{
    const WindowMask mine = maskOf(window);
    for (const ElementDef &def : tables::kElements) {
        if (!(def.windows & mine))
            continue;
        Element e;
        e.def = &def;
        e.screen = def.screen;
        if (def.kind == ElementKind::Line)
            e.line = QLine(def.x, def.y, def.w, def.h);
        else
            e.rect = QRect(def.x, def.y, def.w, def.h);
        e.colour = opaque(def.colour);
        e.caption = fromUtf8(def.caption);
        e.visible = def.shown;
        // On a duplicate name the later element wins the lookup, while both stay in the list.
        m_index.insert(fromUtf8(def.name), int(m_elements.size()));
        m_elements.push_back(std::move(e));
    }
    // Elements coloured by a key start with the key's default.
    for (const tables::KeyTarget &target : tables::kKeyTargets) {
        // Every target key needs a table default here, since the result is dereferenced without a
        // check.
        const QRgb colour = tables::keyDefault(target.key)->colour;
        const QString element = fromUtf8(target.element);
        if (target.first < 0) {
            // Names this scene lacks make setColour return false and are skipped.
            setColour(element, colour);
            continue;
        }
        for (int i = target.first; i <= target.last; ++i)
            setColour(QStringLiteral("%1(%2)").arg(element).arg(i), colour);
    }
}

QSize Scene::imageSize() const
{
    switch (m_window) {
    case SceneWindow::Main:
        return QSize(273, 401);
    case SceneWindow::Editor:
        return QSize(kScreenWidth, 2 * kScreenHeight);
    case SceneWindow::Photo:
        break;
    }
    // Photo: the bottom screen starts 287 rows below the top one, so the height is 287 plus one
    // screen's 192 rows.
    return QSize(kScreenWidth, 287 + kScreenHeight);
}

QPoint Scene::screenOrigin(Screen screen) const
{
    const QPoint margin = m_window == SceneWindow::Main ? QPoint(8, 8) : QPoint(0, 0);
    switch (screen) {
    case Screen::Top:
    case Screen::TextView:
        return margin;
    case Screen::Bottom:
        break;
    }
    // Main's bottom screen lands at (8, 8) + (0, 192) = (8, 200).
    return margin + QPoint(0, m_window == SceneWindow::Photo ? 287 : kScreenHeight);
}

const Element *Scene::find(const QString &name) const
{
    const int i = indexOf(name);
    return valid(i) ? &m_elements[std::size_t(i)] : nullptr;
}

bool Scene::setColour(int index, QRgb colour)
{
    if (!valid(index))
        return false;
    Element &e = m_elements[std::size_t(index)];
    colour = opaque(colour);
    if (e.colour != colour) {
        e.colour = colour;
        emit changed();
    }
    return true;
}

bool Scene::setCaption(int index, const QString &caption)
{
    if (!valid(index))
        return false;
    Element &e = m_elements[std::size_t(index)];
    if (e.caption != caption) {
        e.caption = caption;
        emit changed();
    }
    return true;
}

bool Scene::setPicture(int index, const QImage &picture)
{
    if (!valid(index))
        return false;
    Element &e = m_elements[std::size_t(index)];
    // Sharing the same data means the same picture; anything else counts as a change
    // (comparing pixels on every refresh would cost more than a repaint).
    const QImage shown = opaque(picture);
    if (e.picture.isNull() && shown.isNull())
        return true;
    // A picture that is not Format_RGB32 is converted on each call into a new image with its own
    // cache key, so passing it again still counts as a change.
    if (!e.picture.isNull() && !shown.isNull() && e.picture.cacheKey() == shown.cacheKey())
        return true;
    e.picture = shown;
    emit changed();
    return true;
}

void Scene::setHandheldColours(bool on)
{
    if (m_handheldColours == on)
        return;
    m_handheldColours = on;
    emit changed();
}

bool Scene::setVisible(int index, bool visible)
{
    if (!valid(index))
        return false;
    Element &e = m_elements[std::size_t(index)];
    if (e.visible != visible) {
        e.visible = visible;
        emit changed();
    }
    return true;
}

bool Scene::setRect(int index, const QRect &rect)
{
    if (!valid(index))
        return false;
    Element &e = m_elements[std::size_t(index)];
    if (e.rect != rect) {
        e.rect = rect;
        emit changed();
    }
    return true;
}

bool Scene::setLine(int index, const QLine &line)
{
    if (!valid(index))
        return false;
    Element &e = m_elements[std::size_t(index)];
    if (e.line != line) {
        e.line = line;
        emit changed();
    }
    return true;
}

bool Scene::setScreen(int index, Screen screen)
{
    if (!valid(index))
        return false;
    Element &e = m_elements[std::size_t(index)];
    if (e.screen != screen) {
        e.screen = screen;
        emit changed();
    }
    return true;
}

} // namespace preview
