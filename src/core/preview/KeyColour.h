#pragma once

#include <QRgb>
#include <QString>

#include <optional>

class SkinModel;

// The colour a colour key's text stands for, as the scenes show it.
namespace preview {

// The text converted by the slicing rule ("&H" + last two + characters 3-4 + first two
// characters, after a leading "#" is cut to the last six) and read as a hexadecimal number:
// "FF8000" is FF8000, "12" is 121200. Nothing when the slices are not all hexadecimal
// digits ("ZZZZZZ", "#").
std::optional<QRgb> colourOfKeyText(const QString &text);

// "-1", the empty text, and for the nine menu keys ";" followed by the key's own name.
bool isDefaultKeyText(const QString &key, const QString &text);

// The key's default colour; nothing for a name that is no colour key.
std::optional<QRgb> defaultKeyColour(const QString &key);

// The colour a colour key of the skin stands for: its text's colour, or its default when the
// text is a default text or no colour; black for a name that is no colour key.
QRgb keyColour(const SkinModel &model, const QString &key);

} // namespace preview
