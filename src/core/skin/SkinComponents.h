/*
 * Describes each of the 42 files a skin folder holds as one row of a fixed table, giving its exact
 * name, pixel size, kind, the control that shows it, its fallback file and its load-report
 * indicator. The kind decides the colour a fresh canvas is filled with, through canvasBackground.
 * componentIndex turns a file name back into its row. The remaining constants name the icon
 * folder, the two sounds, the two spellings of the skin.ini and the report indicators that belong
 * to no picture.
 */
#pragma once

#include <QRgb>

#include <array>
#include <string_view>

// The files of a skin folder and the canvases that hold them. Every loop over components
// reads these tables; no list of names is typed twice.
namespace skin {

// The kind picks a canvas's starting colour in canvasBackground; the rows in kComponents are
// grouped by it.
enum class ComponentKind { Screen, MenuBar, MenuBackground, Icon, Command };

// One row per skin file; a row's position in kComponents is the index componentIndex returns.
struct ComponentInfo {
    std::string_view file;       // name inside the skin folder, exact case ("ico/" for icons)
    // Width and height are the canvas size in pixels, for example 256 by 192 for a screen or 32 by
    // 32 for an icon.
    int width;
    int height;
    ComponentKind kind;
    std::string_view control;    // the control that shows the canvas
    // A fallback need not be the same file: qbmenub.bmp falls back to qbmenu.bmp, while
    // submenu.bmp has no fallback at all.
    std::string_view defaultFile; // taken from the default folder when missing ("" = none)
    std::string_view indicator;  // the load report's indicator
};

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kKeyGreen = 0xFF00FF00; // transparent in command bitmaps, icons and compositions
constexpr QRgb kWhite = 0xFFFFFFFF;

// Icons and command bitmaps start as key green, so pixels nobody paints stay transparent. The menu
// background starts white, and screens and menu bars fall to the default case and start black.
constexpr QRgb canvasBackground(ComponentKind kind)
{
    switch (kind) {
    case ComponentKind::Icon:
    case ComponentKind::Command:
        return kKeyGreen;
    case ComponentKind::MenuBackground:
        return kWhite;
    default:
        return kBlack;
    }
}

// 256 is the width kComponents gives prgbara.bmp and prgbard.bmp.
constexpr int kProgressLargeWidth = 256;
constexpr int kProgressSmallWidth = 16;

// Screens and menu bars, then the menu background, the ten icons, and the 24 command
// bitmaps in the order a save writes them.
inline constexpr std::array<ComponentInfo, 42> kComponents = {{
    {"logo.bmp", 256, 192, ComponentKind::Screen, "Imglogo", "logo.bmp", "Rlogo"},
    {"qbmenu.bmp", 256, 24, ComponentKind::MenuBar, "imgQBMenu", "qbmenu.bmp", "Rqbmenu"},
    {"qbmenub.bmp", 256, 24, ComponentKind::MenuBar, "imgQBMenub", "qbmenu.bmp", "Rqbmenub"},
    {"c_file.bmp", 256, 192, ComponentKind::Screen, "ImgCFile", "c_file.bmp", "Rc_file"},
    {"desktop.bmp", 256, 192, ComponentKind::Screen, "ImgDesktop", "desktop.bmp", "Rdesktop"},
    {"client.bmp", 256, 192, ComponentKind::Screen, "imgclient", "client.bmp", "Rclient"},
    {"c_text.bmp", 256, 192, ComponentKind::Screen, "imgc_text", "c_text.bmp", "Rc_text"},
    {"submenu.bmp", 170, 170, ComponentKind::MenuBackground, "Imgsubmenu", "", "Rsubmenu"},
    {"ico/bmp.bmp", 32, 32, ComponentKind::Icon, "imgbmp", "ico/bmp.bmp", "Rbmp"},
    {"ico/dpg.bmp", 32, 32, ComponentKind::Icon, "imgdpg", "ico/dpg.bmp", "Rdpg"},
    {"ico/gba.bmp", 32, 32, ComponentKind::Icon, "imggba", "ico/gba.bmp", "Rgba"},
    {"ico/nds.bmp", 32, 32, ComponentKind::Icon, "imgnds", "ico/nds.bmp", "Rnds"},
    {"ico/pth.bmp", 32, 32, ComponentKind::Icon, "imgpth", "ico/pth.bmp", "Rpth"},
    {"ico/rph.bmp", 32, 32, ComponentKind::Icon, "imgrph", "ico/rph.bmp", "Rrph"},
    {"ico/sav.bmp", 32, 32, ComponentKind::Icon, "imgsav", "ico/sav.bmp", "Rsav"},
    {"ico/txt.bmp", 32, 32, ComponentKind::Icon, "imgtxt", "ico/txt.bmp", "Rtxt"},
    {"ico/unk.bmp", 32, 32, ComponentKind::Icon, "imgunk", "ico/unk.bmp", "Runk"},
    {"ico/wav.bmp", 32, 32, ComponentKind::Icon, "imgwav", "ico/wav.bmp", "Rwav"},
    {"ADD.bmp", 24, 15, ComponentKind::Command, "imgadd", "ADD.bmp", "RADD"},
    {"change.bmp", 35, 15, ComponentKind::Command, "imgchange", "change.bmp", "Rchange"},
    {"check.bmp", 12, 12, ComponentKind::Command, "imgcheck", "check.bmp", "Rcheck"},
    {"closebtn.bmp", 14, 14, ComponentKind::Command, "imgclosebtn", "closebtn.bmp", "Rclosebtn"},
    {"COPY.bmp", 28, 15, ComponentKind::Command, "imgcopy", "COPY.bmp", "RCOPY"},
    {"DEFAUlT.bmp", 40, 15, ComponentKind::Command, "imgdefault", "DEFAUlT.bmp", "RDEFAUlT"},
    {"DEL.bmp", 24, 15, ComponentKind::Command, "imgdel", "DEL.bmp", "RDEL"},
    {"load.bmp", 25, 15, ComponentKind::Command, "imgload", "load.bmp", "Rload"},
    {"miniBtn.bmp", 14, 14, ComponentKind::Command, "imgminiBtn", "miniBtn.bmp", "RminiBtn"},
    {"MULITSV.bmp", 57, 15, ComponentKind::Command, "imgmulitsv", "MULITSV.bmp", "RMULITSV"},
    {"noclose.bmp", 14, 14, ComponentKind::Command, "imgnoclose", "noclose.bmp", "Rnoclose"},
    {"ok.bmp", 25, 15, ComponentKind::Command, "imgok", "ok.bmp", "Rok"},
    {"prgbara.bmp", 256, 16, ComponentKind::Command, "imgprgbara", "prgbara.bmp", "Rprgbara"},
    {"prgbard.bmp", 256, 16, ComponentKind::Command, "imgprgbard", "prgbard.bmp", "Rprgbard"},
    {"save.bmp", 25, 15, ComponentKind::Command, "imgsave", "save.bmp", "Rsave"},
    {"sb_bg.bmp", 8, 8, ComponentKind::Command, "imgsb_bg", "sb_bg.bmp", "Rsb_bg"},
    {"sb_body.bmp", 8, 8, ComponentKind::Command, "imgsb_body", "sb_body.bmp", "Rsb_body"},
    {"sb_part.bmp", 8, 8, ComponentKind::Command, "imgsb_part", "sb_part.bmp", "Rsb_part"},
    {"sdspeed.bmp", 118, 22, ComponentKind::Command, "imgsdspeed", "sdspeed.bmp", "Rsdspeed"},
    {"SETPATCH.bmp", 48, 15, ComponentKind::Command, "imgsetpatch", "SETPATCH.bmp", "RSETPATCH"},
    {"titlea.bmp", 256, 16, ComponentKind::Command, "imgtitlea", "titlea.bmp", "Rtitlea"},
    {"titled.bmp", 256, 16, ComponentKind::Command, "imgtitled", "titled.bmp", "Rtitled"},
    {"uncheck.bmp", 12, 12, ComponentKind::Command, "imguncheck", "uncheck.bmp", "Runcheck"},
    {"wait.bmp", 25, 15, ComponentKind::Command, "imgwait", "wait.bmp", "Rwait"},
}};

// Searches the table in order and compares names exactly, case included, so "DEFAUlT.bmp" must be
// spelled with its lower-case l. Any name not in the table, such as "Logo.bmp" or "skin.ini",
// gives -1. Because the function is constexpr, it can also run at compile time.
constexpr int componentIndex(std::string_view file)
{
    for (std::size_t i = 0; i < kComponents.size(); ++i) {
        if (kComponents[i].file == file)
            return int(i);
    }
    return -1;
}

// The folder part of every icon's file name ("ico/nds.bmp").
inline constexpr std::string_view kIconFolder = "ico";
inline constexpr std::string_view kStartupSound = "startup.mp3";
inline constexpr std::string_view kShutdownSound = "shutdown.mp3";
inline constexpr std::string_view kSkinIni = "skin.ini";
// kSkinIni is the spelling looked for, and kSkinIniWritten the upper-case spelling written. The
// reader accepts a SKIN.INI as the folder's skin.ini.
inline constexpr std::string_view kSkinIniWritten = "SKIN.INI";

// Indicators of the load report beyond one per picture file.
inline constexpr std::array<std::string_view, 6> kOtherIndicators = {
    "Rstartup", "Rshutdown", "Rskin", "RPLM", "RURL", "RPreview"};

} // namespace skin
