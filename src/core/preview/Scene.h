#pragma once

#include "preview/SceneElement.h"

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <vector>

// One window's preview scene: the elements of the tables that this window has, in
// drawing order (front first), each with its current geometry, colour, caption, picture
// and visibility. Setters take an element name or index, report false for an element the
// scene lacks, and emit changed() only when something really changed.
namespace preview {

class Scene : public QObject
{
    Q_OBJECT

public:
    explicit Scene(SceneWindow window, QObject *parent = nullptr);

    SceneWindow window() const { return m_window; }

    // The picture the renderer makes: Main is the grey 273x401 backing with the screens at
    // (8, 8) and (8, 200); Editor the two screens one under the other (256x384); Photo the
    // two screens with the bottom one 287 rows below the top one (256x479, the band between
    // them left transparent for the console picture).
    QSize imageSize() const;
    QPoint screenOrigin(Screen screen) const;
    // The 256x192 area of a screen in the rendered picture; every element is cut to its own.
    QRect screenRect(Screen screen) const { return QRect(screenOrigin(screen), QSize(kScreenWidth, kScreenHeight)); }
    bool hasGreyBacking() const { return m_window == SceneWindow::Main; }

    // Shows the screens in the handheld's own colours ("Couleurs DS"): a display option of
    // the window, never part of the skin.
    bool handheldColours() const { return m_handheldColours; }
    void setHandheldColours(bool on);

    int count() const { return int(m_elements.size()); }
    const Element &element(int index) const { return m_elements[std::size_t(index)]; }
    // -1 when this scene has no element of that name.
    int indexOf(const QString &name) const { return m_index.value(name, -1); }
    bool has(const QString &name) const { return m_index.contains(name); }
    const Element *find(const QString &name) const;

    bool setColour(int index, QRgb colour);
    bool setCaption(int index, const QString &caption);
    bool setPicture(int index, const QImage &picture);
    bool setVisible(int index, bool visible);
    bool setRect(int index, const QRect &rect);
    bool setLine(int index, const QLine &line);
    // Moves an element to another screen at the same coordinates (the photo workshop's
    // display modes show the top screen's elements on the bottom screen).
    bool setScreen(int index, Screen screen);

    bool setColour(const QString &name, QRgb colour) { return setColour(indexOf(name), colour); }
    bool setCaption(const QString &name, const QString &caption) { return setCaption(indexOf(name), caption); }
    bool setPicture(const QString &name, const QImage &picture) { return setPicture(indexOf(name), picture); }
    bool setVisible(const QString &name, bool visible) { return setVisible(indexOf(name), visible); }
    bool setRect(const QString &name, const QRect &rect) { return setRect(indexOf(name), rect); }
    bool setLine(const QString &name, const QLine &line) { return setLine(indexOf(name), line); }

signals:
    void changed();

private:
    bool valid(int index) const { return index >= 0 && index < count(); }

    SceneWindow m_window;
    bool m_handheldColours = false;
    std::vector<Element> m_elements;
    QHash<QString, int> m_index;
};

} // namespace preview
