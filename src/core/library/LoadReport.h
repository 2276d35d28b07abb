#pragma once

#include <QString>

#include <array>
#include <string_view>

class InterfaceTexts;

// The load report's rows: one file-name label and one indicator per skin file, grouped in
// frames as on the card. The report window and the command line's check both read these
// tables, in this order: frame by frame, each frame's left column top to bottom, then its
// right column.
namespace library {

enum class ReportFrame { Images, Commandes, Icones, Audio, Autres };
enum class ReportColumn { Left, Right };

struct ReportFrameInfo {
    ReportFrame frame;
    std::string_view name;    // "Images", as the command line prints it
    std::string_view control; // the frame; its caption is the interface text of the same key
    int x, y, width, height;  // inside the report's main frame
};

inline constexpr std::array<ReportFrameInfo, 5> kReportFrames = {{
    {ReportFrame::Images, "Images", "STitre32", 8, 72, 369, 121},
    {ReportFrame::Commandes, "Commandes", "STitre33", 8, 200, 369, 313},
    {ReportFrame::Icones, "Icones", "STitre34", 384, 48, 369, 145},
    {ReportFrame::Audio, "Audio", "STitre35", 384, 200, 369, 49},
    {ReportFrame::Autres, "Autres", "STitre36", 384, 256, 369, 73},
}};

struct ReportRow {
    ReportFrame frame;
    ReportColumn column;
    int line;                   // 0 for the top row of its column
    std::string_view label;     // the file-name label's fixed caption
    std::string_view indicator; // the indicator, named as in SkinModel::indicatorNames()
};

// Places inside a frame: labels 145x20 at x 8 (left) or 192 (right), their indicator 17x20
// at the label's x + 152, rows 24 pixels apart from 16 below the frame's top.
struct ReportRowGeometry {
    static constexpr int kLabelWidth = 145;
    static constexpr int kLabelHeight = 20;
    static constexpr int kIndicatorOffset = 152;
    static constexpr int kIndicatorWidth = 17;
    static constexpr int kIndicatorHeight = 20;
    static constexpr int kRowPitch = 24;
    static constexpr int kFirstRowY = 16;

    static constexpr int labelX(ReportColumn column) { return column == ReportColumn::Left ? 8 : 192; }
    static constexpr int indicatorX(ReportColumn column) { return labelX(column) + kIndicatorOffset; }
    static constexpr int y(int line) { return kFirstRowY + line * kRowPitch; }
};

inline constexpr std::array<ReportRow, 48> kReportRows = {{
    {ReportFrame::Images, ReportColumn::Left, 0, "logo.bmp", "Rlogo"},
    {ReportFrame::Images, ReportColumn::Left, 1, "qbmenu.bmp", "Rqbmenu"},
    {ReportFrame::Images, ReportColumn::Left, 2, "qbmenub.bmp", "Rqbmenub"},
    {ReportFrame::Images, ReportColumn::Left, 3, "c_file.bmp", "Rc_file"},
    {ReportFrame::Images, ReportColumn::Right, 0, "desktop.bmp", "Rdesktop"},
    {ReportFrame::Images, ReportColumn::Right, 1, "client.bmp", "Rclient"},
    {ReportFrame::Images, ReportColumn::Right, 2, "c_text.bmp", "Rc_text"},
    {ReportFrame::Images, ReportColumn::Right, 3, "submenu.bmp", "Rsubmenu"},

    {ReportFrame::Commandes, ReportColumn::Left, 0, "ADD.bmp", "RADD"},
    {ReportFrame::Commandes, ReportColumn::Left, 1, "change.bmp", "Rchange"},
    {ReportFrame::Commandes, ReportColumn::Left, 2, "check.bmp", "Rcheck"},
    {ReportFrame::Commandes, ReportColumn::Left, 3, "closebtn.bmp", "Rclosebtn"},
    {ReportFrame::Commandes, ReportColumn::Left, 4, "COPY.bmp", "RCOPY"},
    {ReportFrame::Commandes, ReportColumn::Left, 5, "DEFAUlT.bmp", "RDEFAUlT"},
    {ReportFrame::Commandes, ReportColumn::Left, 6, "DEL.bmp", "RDEL"},
    {ReportFrame::Commandes, ReportColumn::Left, 7, "load.bmp", "Rload"},
    {ReportFrame::Commandes, ReportColumn::Left, 8, "miniBtn.bmp", "RminiBtn"},
    {ReportFrame::Commandes, ReportColumn::Left, 9, "MULITSV.bmp", "RMULITSV"},
    {ReportFrame::Commandes, ReportColumn::Left, 10, "noclose.bmp", "Rnoclose"},
    {ReportFrame::Commandes, ReportColumn::Left, 11, "ok.bmp", "Rok"},
    {ReportFrame::Commandes, ReportColumn::Right, 0, "prgbara.bmp", "Rprgbara"},
    {ReportFrame::Commandes, ReportColumn::Right, 1, "prgbard.bmp", "Rprgbard"},
    {ReportFrame::Commandes, ReportColumn::Right, 2, "save.bmp", "Rsave"},
    {ReportFrame::Commandes, ReportColumn::Right, 3, "sb_bg.bmp", "Rsb_bg"},
    {ReportFrame::Commandes, ReportColumn::Right, 4, "sb_body.bmp", "Rsb_body"},
    {ReportFrame::Commandes, ReportColumn::Right, 5, "sb_part.bmp", "Rsb_part"},
    {ReportFrame::Commandes, ReportColumn::Right, 6, "sdspeed.bmp", "Rsdspeed"},
    {ReportFrame::Commandes, ReportColumn::Right, 7, "SETPATCH.bmp", "RSETPATCH"},
    {ReportFrame::Commandes, ReportColumn::Right, 8, "titlea.bmp", "Rtitlea"},
    {ReportFrame::Commandes, ReportColumn::Right, 9, "titled.bmp", "Rtitled"},
    {ReportFrame::Commandes, ReportColumn::Right, 10, "uncheck.bmp", "Runcheck"},
    {ReportFrame::Commandes, ReportColumn::Right, 11, "wait.bmp", "Rwait"},

    {ReportFrame::Icones, ReportColumn::Left, 0, "pth.bmp", "Rpth"},
    {ReportFrame::Icones, ReportColumn::Left, 1, "nds.bmp", "Rnds"},
    {ReportFrame::Icones, ReportColumn::Left, 2, "sav.bmp", "Rsav"},
    {ReportFrame::Icones, ReportColumn::Left, 3, "txt.bmp", "Rtxt"},
    {ReportFrame::Icones, ReportColumn::Left, 4, "dpg.bmp", "Rdpg"},
    {ReportFrame::Icones, ReportColumn::Right, 0, "rph.bmp", "Rrph"},
    {ReportFrame::Icones, ReportColumn::Right, 1, "gba.bmp", "Rgba"},
    {ReportFrame::Icones, ReportColumn::Right, 2, "unk.bmp", "Runk"},
    {ReportFrame::Icones, ReportColumn::Right, 3, "bmp.bmp", "Rbmp"},
    {ReportFrame::Icones, ReportColumn::Right, 4, "wav.bmp", "Rwav"},

    {ReportFrame::Audio, ReportColumn::Left, 0, "startup.mp3", "Rstartup"},
    {ReportFrame::Audio, ReportColumn::Right, 0, "shutdown.mp3", "Rshutdown"},

    {ReportFrame::Autres, ReportColumn::Left, 0, "skin.ini", "Rskin"},
    {ReportFrame::Autres, ReportColumn::Left, 1, "PLM version", "RPLM"},
    {ReportFrame::Autres, ReportColumn::Right, 0, "URL", "RURL"},
    {ReportFrame::Autres, ReportColumn::Right, 1, "Preview", "RPreview"},
}};

// The rows are kept in reading order, with lines counted from 0 in each column, so a
// plain loop over kReportRows is the report's order.
constexpr bool reportRowsInOrder()
{
    for (std::size_t i = 0; i < kReportFrames.size(); ++i) {
        if (kReportFrames[i].frame != ReportFrame(i))
            return false;
    }
    for (std::size_t i = 0; i < kReportRows.size(); ++i) {
        const ReportRow &row = kReportRows[i];
        const bool startsColumn = i == 0 || kReportRows[i - 1].frame != row.frame || kReportRows[i - 1].column != row.column;
        if (startsColumn ? row.line != 0 : row.line != kReportRows[i - 1].line + 1)
            return false;
        if (i > 0) {
            const ReportRow &before = kReportRows[i - 1];
            if (before.frame > row.frame || (before.frame == row.frame && before.column > row.column))
                return false;
        }
    }
    return true;
}
static_assert(reportRowsInOrder());

constexpr const ReportFrameInfo &reportFrameInfo(ReportFrame frame)
{
    return kReportFrames[std::size_t(frame)];
}

// A Yes/No question: its title and its lines joined by "\n".
struct ReportQuestion {
    QString title;
    QString text;
};

// The last part of a skin's folder ("/skins/Blue/" gives "Blue").
QString skinFolderName(const QString &sourceFolder);

// Asked after a skin was opened from a folder, offering the report window: the short form
// when the folder's name equals the title exactly (case included), the long form naming
// both otherwise.
ReportQuestion openedSkinQuestion(const QString &folderName, const QString &title, const InterfaceTexts &texts);

// Asked by the home page's button that opens the report window.
ReportQuestion resultWindowQuestion(const InterfaceTexts &texts);

} // namespace library
