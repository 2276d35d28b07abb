/*
 * Applies the colour editor's edits to SkinModel settings and does the number work of its mixer
 * and picker. A key edit checks the name against the colour rows table, which compile-time asserts
 * tie to the settings table, and stores the text unchanged; setSettingText first refuses text that
 * Windows-1252 cannot hold. The channel boxes and the picker both turn doubles into ints through
 * roundHalfToEven, which refuses non-finite values and values beyond int before any cast.
 */
#include "editors/ColourEditor.h"

#include "editors/ColourKeyRows.h"
#include "platform/Windows1252.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace editors {

namespace {

// Each row must name a setting, and no two rows the same key; with the size assert below, the rows
// and the setting keys are equal in number.
constexpr bool everyRowIsASetting()
{
    for (const ColourKeyRow &row : kColourKeyRows) {
        if (skin::settingKeyIndex(row.key) < 0)
            return false;
        for (const ColourKeyRow &other : kColourKeyRows) {
            if (&other != &row && other.key == row.key)
                return false;
        }
    }
    return true;
}
static_assert(everyRowIsASetting(), "the rows name each colour setting once");
static_assert(kColourKeyRows.size() == skin::kSettingKeys.size());

bool isColourKey(const QString &key)
{
    // The table is searched by string_view, so the key is converted to a std::string first.
    return colourKeyRow(key.toStdString()) != nullptr;
}

} // namespace

bool setColourKey(SkinModel &model, const QString &key, const QString &text)
{
    if (!isColourKey(key))
        return false;
    // The static_asserts make every colour key a setting, so the result of setSetting is not
    // needed here.
    model.setSetting(key, text);
    return true;
}

EditReport setSettingText(SkinModel &model, const QString &name, const QString &text)
{
    EditReport report;
    // skin.ini is Windows-1252: a character it cannot hold would be written as "?".
    if (const QString lost = win1252::unencodable(text); !lost.isEmpty()) {
        report.error = QStringLiteral("%1: Windows-1252 cannot hold %2").arg(name, lost);
        return report;
    }
    if (!model.setSetting(name, text))
        report.error = QStringLiteral("unknown key '%1'").arg(name);
    return report;
}

bool leaveColourKey(SkinModel &model, const QString &key)
{
    // Only MWC_ICOSelect has a fallback; every other key returns false untouched.
    if (key != QLatin1String(skin::kIcoSelectKey.data(), qsizetype(skin::kIcoSelectKey.size())))
        return false;
    if (!model.setting(key).isEmpty())
        return false;
    // The result is setSetting's, so true only when the stored text changed to the fallback.
    return model.setSetting(key, QString::fromLatin1(skin::kIcoSelectFallback.data(),
                                                     qsizetype(skin::kIcoSelectFallback.size())));
}

bool dropMixerColour(SkinModel &model, const QString &key, const QString &mixerText)
{
    // The mixer text goes through the same key check as a typed box, with no check of its
    // contents.
    return setColourKey(model, key, mixerText);
}

bool ColourMixer::setChannel(int index, int value)
{
    if (index < 0 || index >= 3 || value < 0 || value > 255)
        return false;
    m_channels[index] = value;
    return true;
}

std::optional<int> roundHalfToEven(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double below = std::floor(value);
    // Checked before any conversion: casting a double an int cannot hold is undefined.
    if (below < double(std::numeric_limits<int>::min()) || below + 1.0 > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    const double fraction = value - below;
    double rounded = below;
    // Trace: 12.5 has floor 12 and fraction 0.5; 12 is even, so 12. 13.5 gives 14. For -2.5 the
    // floor is -3, fmod(-3, 2) is -1, so -2.
    if (fraction > 0.5)
        rounded = below + 1.0;
    else if (fraction == 0.5)
        rounded = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    return int(rounded);
}

std::optional<int> channelOfText(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    QLocale c = QLocale::c();
    // With group separators refused, "1,000" does not parse and reads as 0.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double number = c.toDouble(text.trimmed(), &ok);
    // "nan" and "inf" read as numbers; they count as unreadable.
    if (!ok || !std::isfinite(number))
        number = 0.0;
    // Out-of-range values are answered before rounding: -3 gives 0 and 300 gives 255. 254.5
    // reaches rounding and gives 254.
    if (number <= 0.0)
        return 0;
    if (number >= 255.0)
        return 255;
    return std::clamp(roundHalfToEven(number).value_or(0), 0, 255);
}

std::optional<QRgb> pickerSample(const QImage &shown, QPointF position)
{
    const std::optional<int> x = roundHalfToEven(position.x());
    const std::optional<int> y = roundHalfToEven(position.y());
    // Each coordinate is rounded half to even, so (3.5, 2.5) samples pixel (4, 2); QImage::valid
    // rejects a pixel outside the image.
    if (!x || !y || !shown.valid(*x, *y))
        return std::nullopt;
    // The alpha byte is forced to 255, so the sampled colour is opaque whatever the image's alpha.
    return shown.pixel(*x, *y) | 0xFF000000u;
}

QImage viewerPicture(const SkinModel &model, const QString &entry)
{
    // Each entry is a component's file name; componentIndex maps it to the canvas, and copy()
    // gives a picture that later canvas edits do not change.
    for (std::string_view file : kViewerEntries) {
        if (entry == QLatin1String(file.data(), qsizetype(file.size())))
            return model.canvas(skin::componentIndex(file)).image().copy();
    }
    return {};
}

} // namespace editors
