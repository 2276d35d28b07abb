/*
 * Measures how well each text colour in kTextPairs reads on its ground. Each key's colour is
 * looked up in the skin and passed through handheldColour, then turned into WCAG relative
 * luminance and compared as a ratio. Pairs under kReadableRatio are collected, and their lines
 * show the ratio cut to one decimal.
 */
#include "preview/TextContrast.h"

#include "i18n/InterfaceTexts.h"
#include "platform/StringView.h"
#include "preview/HandheldColours.h"
#include "preview/KeyColour.h"
#include "preview/SceneTables.h"

#include <cmath>

namespace preview {

namespace {

double linear(int channel)
{
    const double c = channel / 255.0;
    // Uses the sRGB transfer curve, mapping a channel of 0-255 to linear light; low values are
    // linear, so channel 10 gives 10 / 255 / 12.92 ≈ 0.003.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

constexpr bool pairKeysExist()
{
    for (const TextPair &p : kTextPairs) {
        if (!tables::keyDefault(p.text) || !tables::keyDefault(p.ground) || tables::elementIndex(p.textElement) < 0
            || tables::elementIndex(p.groundElement) < 0)
            return false;
    }
    return true;
}
// The build fails if a table entry names a key with no default, or an element the scene tables
// lack.
static_assert(pairKeysExist());

} // namespace

double handheldLuminance(QRgb colour)
{
    const QRgb shown = handheldColour(colour);
    return 0.2126 * linear(qRed(shown)) + 0.7152 * linear(qGreen(shown)) + 0.0722 * linear(qBlue(shown));
}

double contrastRatio(QRgb a, QRgb b)
{
    const double la = handheldLuminance(a);
    const double lb = handheldLuminance(b);
    // The 0.05 keeps the ratio finite for black: luminances 1 and 0 give 1.05 / 0.05 = 21, and
    // equal luminances give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<PairContrast> pairContrasts(const SkinModel &model)
{
    std::vector<PairContrast> out;
    out.reserve(kTextPairs.size());
    for (const TextPair &pair : kTextPairs)
        out.push_back({&pair, contrastRatio(keyColour(model, fromView(pair.text)), keyColour(model, fromView(pair.ground)))});
    return out;
}

std::vector<PairContrast> unreadablePairs(const SkinModel &model)
{
    std::vector<PairContrast> out;
    for (const PairContrast &c : pairContrasts(model)) {
        if (c.ratio < kReadableRatio)
            out.push_back(c);
    }
    return out;
}

double cutRatio(double ratio)
{
    // The 1e-9 stops floating-point error from flooring an exact tenth down a step; 2.99 still
    // gives floor(29.9) / 10 = 2.9.
    return std::floor(ratio * 10.0 + 1e-9) / 10.0;
}

QString contrastText(const PairContrast &contrast)
{
    return QStringLiteral("%1 on %2 %3:1")
        .arg(fromView(contrast.pair->text), fromView(contrast.pair->ground), QString::number(cutRatio(contrast.ratio), 'f', 1));
}

QString contrastLine(const PairContrast &contrast, const InterfaceTexts &texts)
{
    return texts.text(QStringLiteral("Code09602"))
        .arg(fromView(contrast.pair->text), fromView(contrast.pair->ground), QString::number(cutRatio(contrast.ratio), 'f', 1));
}

QString contrastSummary(std::size_t count, const InterfaceTexts &texts)
{
    return count == 0 ? texts.text(QStringLiteral("Code09600"))
                      : texts.text(QStringLiteral("Code09601")).arg(QString::number(count));
}

} // namespace preview
