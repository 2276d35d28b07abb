#pragma once

#include "editors/EditReport.h"
#include "skin/Color.h"

#include <QImage>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

class SkinModel;

// The colour editor's actions on the document, and the arithmetic of its mixer and picker.
// The window, `palomir-skin edit` and the tests all go through these.
namespace editors {

// --- Key boxes ----------------------------------------------------------------------------

// A key box's text typed or set: stored exactly as given (the scenes follow the document).
// False, and nothing stored, for a name that is no colour key.
bool setColourKey(SkinModel &model, const QString &key, const QString &text);

// Any setting box typed (the 32 keys, the skin information boxes, the menu background
// line): stored exactly as given. Refused for a name that is no setting.
EditReport setSettingText(SkinModel &model, const QString &name, const QString &text);

// Leaving the MWC_ICOSelect box: an empty text becomes "000000" (the selection frames turn
// black). Any other key, or a text that is not empty, is left as it is. True when it changed.
bool leaveColourKey(SkinModel &model, const QString &key);

// A row's "+" button: the mixer's text, unchecked, into the key's box.
bool dropMixerColour(SkinModel &model, const QString &key, const QString &mixerText);

// --- Mixer --------------------------------------------------------------------------------

// The R/G/B mixer: three channels 0 to 255. Lives for the whole run, not in the document.
class ColourMixer
{
public:
    int channel(int index) const { return index >= 0 && index < 3 ? m_channels[index] : 0; }
    // False for a value outside 0..255 or a bad index (the slider refuses it).
    bool setChannel(int index, int value);
    RgbBytes rgb() const { return {quint8(m_channels[0]), quint8(m_channels[1]), quint8(m_channels[2])}; }
    // The mixer box `TailleSC`: RRGGBB, upper case.
    QString hexRgb() const { return RgbToHexRgb(rgb()); }
    QRgb colour() const { return qRgb(m_channels[0], m_channels[1], m_channels[2]); }

private:
    int m_channels[3] = {0, 0, 0};
};

// A channel box's text read for its slider; both mixers (the colour editor's and the photo
// workshop's) use this one rule. Nothing for an empty text. Otherwise the trimmed text is read
// as a number in the C locale (a fraction and an exponent allowed); anything that is no finite
// number counts as 0; the number is rounded to the nearest integer, a half going to the even
// neighbour (12.5 gives 12), and kept within 0..255. The box's text is never rewritten while
// it is typed: only when the user is done does it show the value read.
std::optional<int> channelOfText(const QString &text);

// Half to even, for finite values in a range an int holds; nothing for any other value.
std::optional<int> roundHalfToEven(double value);

// --- Picker -------------------------------------------------------------------------------

// The colour of the picture's pixel under the pointer (viewer pixels, each coordinate rounded
// half to even); nothing when that pixel lies outside the picture shown.
std::optional<QRgb> pickerSample(const QImage &shown, QPointF position);

// The picker's entries ("c_file.bmp", ...) and the component each one copies into the viewer.
inline constexpr std::array<std::string_view, 6> kViewerEntries = {
    "c_file.bmp", "c_text.bmp", "client.bmp", "desktop.bmp", "logo.bmp", "qbmenu.bmp"};
// A copy of the entry's canvas as it stands; a null image for an unknown entry.
QImage viewerPicture(const SkinModel &model, const QString &entry);

} // namespace editors
