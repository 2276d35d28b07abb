#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <string_view>
#include <vector>

class InterfaceTexts;
class SkinModel;

// Which colour key draws text over which in the shell's windows, and how well that text
// reads on the handheld: the WCAG 2 contrast ratio of the two colours as its 15-bit screen
// shows them.
namespace preview {

// The file names (FileSelectText) stand on the picture c_file.bmp, whose colour no key gives:
// FileSelectBG, said to be its ground, is in practice the selected name's colour over the
// cursors, and is checked there.
struct TextPair {
    std::string_view text;          // the key that colours the text
    std::string_view ground;        // the key of what the text is drawn on
    std::string_view textElement;   // one element of the scenes the text key colours ...
    std::string_view groundElement; // ... and the element behind it that shows the ground
};

// clang-format off
inline constexpr std::array kTextPairs = std::to_array<TextPair>({
    {"TitleA_Text", "TitleA_BG", "TTitleA_Text", "imgtitleaA"},
    {"TitleD_Text", "TitleD_BG", "TTitleD_Text", "imgtitledA"},
    {"ClientText", "ClientBG", "TClienttext(0)", "imgInfosA"},
    {"TextViewText", "TextViewBG", "TTextViewText", "imgC_TextA"},
    {"MWC_MenuSelectText", "MWC_MenuSelectBG", "TMWC_MenuSelectText", "TMWC_MenuSelectBG"},
    {"MWC_MenuSubSelectText", "MWC_MenuSubSelectBG", "TMWC_MenuSubSelectText", "TMWC_MenuSubSelectBG"},
    {"MWC_MenuSubText", "ClientBG", "TMWC_MenuSubText(0)", "ImgsubmenuA"},
    {"FileSelectBG", "FileSelectCursor", "TFileSelectBG(0)", "TFileSelectCursor"},
    {"FileSelectBG", "FileSelectPlay", "TFileSelectBG(1)", "TFileSelectPlay"},
});
// clang-format on

// Under this ratio a pair is reported as hard to read.
inline constexpr double kReadableRatio = 3.0;

// The WCAG 2 relative luminance of a colour (0 black to 1 white), and the ratio of two
// colours' luminances, lighter over darker (1 to 21), each taken as the handheld shows it.
double handheldLuminance(QRgb colour);
double contrastRatio(QRgb a, QRgb b);

struct PairContrast {
    const TextPair *pair = nullptr;
    double ratio = 1.0;
};

// Every pair of kTextPairs with the ratio of the skin's colours for its two keys.
std::vector<PairContrast> pairContrasts(const SkinModel &model);
// The pairs under kReadableRatio, in table order.
std::vector<PairContrast> unreadablePairs(const SkinModel &model);
// The ratio cut (never rounded up) to one decimal, so a pair under 3:1 never reads 3.0.
double cutRatio(double ratio);
// "ClientText on ClientBG 1.2:1".
QString contrastText(const PairContrast &contrast);
// The same in the interface texts (Code09602), and the count line above such lines.
QString contrastLine(const PairContrast &contrast, const InterfaceTexts &texts);
QString contrastSummary(std::size_t count, const InterfaceTexts &texts);

} // namespace preview
