#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

class InterfaceTexts;

// The home page's quick diagnosis of a skin folder: which of its usual files it lacks.
namespace library {

// The 44 files the diagnosis looks for, in the order it lists them, as it shows them.
// They are tested regardless of case ("ICO/bmp.bmp" finds "ico/bmp.bmp"). qbmenub.bmp and
// the preview pictures are left out; submenu.bmp is in, although a skin may lack it.
inline constexpr std::array<std::string_view, 44> kDiagnosticFiles = {
    "ADD.bmp",      "c_file.bmp",   "c_text.bmp",   "change.bmp",   "check.bmp",    "client.bmp",
    "closebtn.bmp", "COPY.bmp",     "DEFAUlT.bmp",  "DEL.bmp",      "desktop.bmp",  "load.bmp",
    "logo.bmp",     "miniBtn.bmp",  "MULITSV.bmp",  "noclose.bmp",  "ok.bmp",       "prgbara.bmp",
    "prgbard.bmp",  "save.bmp",     "sb_bg.bmp",    "sb_body.bmp",  "sb_part.bmp",  "qbmenu.bmp",
    "sdspeed.bmp",  "SETPATCH.bmp", "shutdown.mp3", "SKIN.INI",     "startup.mp3",  "submenu.bmp",
    "titlea.bmp",   "titled.bmp",   "uncheck.bmp",  "wait.bmp",     "ICO/bmp.bmp",  "ICO/dpg.bmp",
    "ICO/gba.bmp",  "ICO/nds.bmp",  "ICO/pth.bmp",  "ICO/rph.bmp",  "ICO/sav.bmp",  "ICO/txt.bmp",
    "ICO/unk.bmp",  "ICO/wav.bmp",
};

// The files of kDiagnosticFiles that `folder` lacks, in list order.
QStringList missingSkinFiles(const QString &folder);

// The lines of the diagnostic list for `folder`: `item` + " (" + `caption` + ")", the
// count line (Code01058 " = " count " " Code01059 " " Ligne11002), then one line per
// missing file. `caption` is the list's header label ("Ma Collection", "Ma Micro SD").
QStringList FillDiagnosticList(const QString &folder, const QString &item, const QString &caption,
                               const InterfaceTexts &texts);

} // namespace library
