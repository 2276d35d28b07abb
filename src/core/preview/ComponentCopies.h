#pragma once

#include "preview/SceneElement.h"

#include <array>
#include <string_view>

// Which component canvas gives which picture of the scenes (or of a hidden work buffer) the
// moment a load or an edit puts a new picture into it. The other pictures follow at the
// next refresh of all pictures. Both the skin loader and the compositor read this one table.
namespace preview {

// What a copy shows, taken from the component just placed.
enum class CopyOf {
    Canvas,   // the canvas as a save would write it
    Source,   // as loaded: the picture at its own size (an edit gives the canvas)
    InfoBody, // the canvas's top-left 200x90, on black (the information window's body)
    MediaBar, // the canvas's top 16 rows, on black
    MenuCrop, // the source at (0, 0) in 65x65 of the menu background colour
};

struct ComponentCopy {
    std::string_view file;    // as in skin::kComponents
    std::string_view element; // a scene element, or a work buffer when `windows` is 0
    int item;                 // member of a control array ("imgcheckA2(2)"), -1 for none
    WindowMask windows;
    CopyOf of;
};

inline constexpr WindowMask kWorkBuffer = 0;

// In the order a load gives them. The colour editor's text-window picture is named imgC_TextA.
// clang-format off
inline constexpr auto kComponentCopies = std::to_array<ComponentCopy>({
    {"logo.bmp", "Imglogo", -1, kPhoto, CopyOf::Canvas},
    {"qbmenu.bmp", "imgQBMenuA", -1, kEditor | kPhoto, CopyOf::Canvas},
    {"c_file.bmp", "imgC_FileA", -1, kEditor | kPhoto, CopyOf::Canvas},
    {"desktop.bmp", "imgDesktopA", -1, kEditor | kPhoto, CopyOf::Canvas},
    {"client.bmp", "imgInfos", -1, kWorkBuffer, CopyOf::InfoBody},
    {"client.bmp", "ImgMediaBarreTemp", -1, kWorkBuffer, CopyOf::MediaBar},
    {"client.bmp", "imgInfosA", -1, kAllWindows, CopyOf::InfoBody},
    {"client.bmp", "imgclient", -1, kPhoto, CopyOf::Canvas},
    {"client.bmp", "ImgMediaBarre", -1, kMain | kPhoto, CopyOf::MediaBar},
    {"c_text.bmp", "imgC_TextA", -1, kEditor, CopyOf::Source},
    {"c_text.bmp", "imgc_textA", -1, kPhoto, CopyOf::Source},
    {"submenu.bmp", "ImgsubmenuTemp2", -1, kWorkBuffer, CopyOf::MenuCrop},
    {"submenu.bmp", "ImgsubmenuA", -1, kAllWindows, CopyOf::MenuCrop},
    {"ADD.bmp", "ImgADDA", -1, kMain | kPhoto, CopyOf::Canvas},
    {"check.bmp", "imgcheckA", -1, kAllWindows, CopyOf::Canvas},
    {"check.bmp", "imgcheckA2", 0, kPhoto, CopyOf::Canvas},
    {"check.bmp", "imgcheckA2", 1, kPhoto, CopyOf::Canvas},
    {"check.bmp", "imgcheckA2", 3, kPhoto, CopyOf::Canvas},
    {"check.bmp", "imgcheckA2", 4, kPhoto, CopyOf::Canvas},
    {"COPY.bmp", "ImgCOPY", -1, kMain | kPhoto, CopyOf::Canvas},
    {"DEFAUlT.bmp", "ImgDefaultA", -1, kMain | kPhoto, CopyOf::Canvas},
    {"DEFAUlT.bmp", "ImgDefaultA2", -1, kPhoto, CopyOf::Canvas},
    {"DEL.bmp", "ImgDELA", -1, kMain | kPhoto, CopyOf::Canvas},
    {"save.bmp", "ImgSaveA", -1, kPhoto, CopyOf::Canvas},
    {"uncheck.bmp", "imgcheckA2", 2, kPhoto, CopyOf::Canvas},
    {"uncheck.bmp", "imgcheckA2", 5, kPhoto, CopyOf::Canvas},
    {"uncheck.bmp", "imgcheckA2", 6, kPhoto, CopyOf::Canvas},
    {"uncheck.bmp", "imgcheckA2", 7, kPhoto, CopyOf::Canvas},
    {"uncheck.bmp", "imgcheckA2", 8, kPhoto, CopyOf::Canvas},
});
// clang-format on

} // namespace preview
