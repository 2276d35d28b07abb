#pragma once

#include <QString>

#include <cstddef>

// A default window rectangle of skin.ini, held as the four texts of its section: position
// of the top-left corner and size, in pixels of the 256x192 screen. "-1" means the
// shell's default; nothing is validated.
struct WindowRect {
    QString x;
    QString y;
    QString w;
    QString h;

    // In the order of skin::kWindowRectFields: x, y, w, h.
    QString &field(std::size_t index) { return index == 0 ? x : index == 1 ? y : index == 2 ? w : h; }
    const QString &field(std::size_t index) const { return const_cast<WindowRect *>(this)->field(index); }

    friend bool operator==(const WindowRect &, const WindowRect &) = default;
};
