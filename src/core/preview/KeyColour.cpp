/*
 * Turns the text of a colour key into a colour, and picks between that colour and the key's table
 * default. keyColour chains the other three functions: a default text or an unreadable one falls
 * back to the key's default, and a name with no default gives opaque black.
 */
#include "preview/KeyColour.h"

#include "preview/SceneTables.h"
#include "skin/Color.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

namespace preview {

std::optional<QRgb> colourOfKeyText(const QString &text)
{
    QString working = text; // the conversion rewrites a "#" text; the key keeps what was typed
    const QString hexBgr = HexRgbToHexBgr(working);
    // Drops the first two characters of the converted text, so only the digits after the prefix
    // are read. A text that converts to nothing more than the prefix is no colour.
    const QStringView digits = QStringView(hexBgr).mid(2);
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        const char16_t u = c.unicode();
        const bool hex = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (!hex)
            return std::nullopt;
    }
    // The digit check above accepts any length, but toUInt still fails when the digits overflow an
    // unsigned int.
    bool ok = false;
    const ColorValue value = ColorValue(digits.toUInt(&ok, 16));
    if (!ok)
        return std::nullopt;
    const RgbBytes rgb = ColorToRgb(value);
    return qRgb(rgb.red, rgb.green, rgb.blue);
}

bool isDefaultKeyText(const QString &key, const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("-1"))
        return true;
    const int index = skin::settingKeyIndex(key.toStdString());
    return index >= 0 && skin::kSettingKeys[std::size_t(index)].group == skin::KeyGroup::Menu
           && text.size() == key.size() + 1 && text.startsWith(QLatin1Char(';')) && QStringView(text).mid(1) == key;
}

std::optional<QRgb> defaultKeyColour(const QString &key)
{
    const tables::KeyDefault *d = tables::keyDefault(key.toStdString());
    if (!d)
        return std::nullopt;
    return d->colour;
}

QRgb keyColour(const SkinModel &model, const QString &key)
{
    const QString text = model.setting(key);
    if (!isDefaultKeyText(key, text)) {
        if (const std::optional<QRgb> colour = colourOfKeyText(text))
            return *colour;
    }
    return defaultKeyColour(key).value_or(0xFF000000);
}

} // namespace preview
