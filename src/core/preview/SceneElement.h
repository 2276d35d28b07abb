#pragma once

#include <QImage>
#include <QLine>
#include <QRect>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <string_view>

// The pieces a preview scene is made of. Geometry is in DS pixels, origin at the top-left
// corner of the screen that holds the element.
namespace preview {

// The three windows that hold a scene.
enum class SceneWindow { Main, Editor, Photo };
inline constexpr int kSceneWindowCount = 3;

// Which windows have an element (M, C and P of the tables).
using WindowMask = std::uint8_t;
inline constexpr WindowMask kMain = 1;
inline constexpr WindowMask kEditor = 2;
inline constexpr WindowMask kPhoto = 4;
inline constexpr WindowMask kAllWindows = kMain | kEditor | kPhoto;

constexpr WindowMask maskOf(SceneWindow window)
{
    return WindowMask(1u << unsigned(window));
}

// The handheld's two screens, and the colour editor's text-window sample outside them.
enum class Screen { Top, Bottom, TextView };
inline constexpr int kScreenWidth = 256;
inline constexpr int kScreenHeight = 192;

enum class ElementKind {
    Picture,        // bitmap scaled to the rectangle
    ClippedPicture, // bitmap at 1:1 from its top-left corner, cut to the rectangle
    FilledRect,
    OutlineRect,    // one-pixel outline inside the rectangle, transparent inside
    FilledCircle,   // filled ellipse in the rectangle with a one-pixel black outline
    Text,           // one line, transparent background
    Line,           // one pixel wide, both ends included
};

enum class Align { Left, Centre, Right };

// One row of the element tables: the element as the program starts.
struct ElementDef {
    std::string_view name;    // e.g. "TFrameBright(7)"
    ElementKind kind;
    Screen screen;
    int x, y, w, h;           // lines: x1, y1, x2, y2; texts: w is the alignment width (0 = none)
    std::string_view caption; // texts, UTF-8
    Align align;
    bool shown;
    WindowMask windows;
    QRgb colour;              // fixed colour; colour-key elements take their key's default instead
};

// An element as it stands in one scene.
struct Element {
    const ElementDef *def = nullptr;
    Screen screen = Screen::Top;
    QRect rect;     // every kind but Line
    QLine line;     // Line only
    QRgb colour = 0xFF000000;
    QString caption;
    QImage picture; // a copy (implicitly shared) of the picture given last
    bool visible = true;

    ElementKind kind() const { return def->kind; }
};

} // namespace preview
