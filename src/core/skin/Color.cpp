#include "skin/Color.h"

namespace {

void appendByte(QString &out, quint8 byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += QLatin1Char(kDigits[byte >> 4]);
    out += QLatin1Char(kDigits[byte & 0x0F]);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Reads hexadecimal digits up to the first other character; nothing read gives 0.
quint8 readPair(QStringView pair)
{
    int value = 0;
    for (const QChar c : pair) {
        const int d = hexDigit(c);
        if (d < 0)
            break;
        value = value * 16 + d;
    }
    return quint8(value);
}

struct Pairs {
    QStringView red, green, blue;

    RgbBytes read() const { return {readPair(red), readPair(green), readPair(blue)}; }
};

// HexRgb: one leading "#" goes; red is the first two characters, green 3-4, blue the last two.
Pairs hexRgbPairs(QStringView text)
{
    if (text.startsWith(QLatin1Char('#')))
        text = text.mid(1);
    return {text.left(2), text.mid(2, 2), text.right(2)};
}

// HexBgr: one trailing "&" goes, and the "00" of the eight-digit form "&H00BBGGRR";
// then red is the last two characters, green 5-6, blue 3-4. Only eight digits lose their
// "00": a six-digit text whose blue is 00 ("&H00FF80") keeps it and reads as 80FF00.
// `storage` keeps the shortened text alive for the views.
Pairs hexBgrPairs(const QString &hexBgr, QString &storage)
{
    storage = hexBgr;
    if (storage.endsWith(QLatin1Char('&')))
        storage.chop(1);
    if (storage.size() == 10 && storage.startsWith(QLatin1String("&H00")))
        storage.remove(2, 2);
    const QStringView text(storage);
    return {text.right(2), text.mid(4, 2), text.mid(2, 2)};
}

} // namespace

QString RgbToHexRgb(RgbBytes rgb)
{
    QString out;
    out.reserve(6);
    appendByte(out, rgb.red);
    appendByte(out, rgb.green);
    appendByte(out, rgb.blue);
    return out;
}

QString RgbToHexBgr(RgbBytes rgb)
{
    QString out = QStringLiteral("&H");
    appendByte(out, rgb.blue);
    appendByte(out, rgb.green);
    appendByte(out, rgb.red);
    return out;
}

ColorValue RgbToColor(RgbBytes rgb)
{
    return ColorValue(rgb.red) | (ColorValue(rgb.green) << 8) | (ColorValue(rgb.blue) << 16);
}

RgbBytes ColorToRgb(ColorValue value)
{
    return {quint8(value % 256), quint8((value / 256) % 256), quint8((value / 65536) % 256)};
}

QString ColorToHexRgb(ColorValue value)
{
    return RgbToHexRgb(ColorToRgb(value));
}

QString ColorToHexBgr(ColorValue value)
{
    return RgbToHexBgr(ColorToRgb(value));
}

QString HexRgbToHexBgr(QString &hexRgb)
{
    // The "#" itself never stays in the caller's text, even when fewer than six characters follow.
    if (hexRgb.startsWith(QLatin1Char('#')))
        hexRgb = hexRgb.mid(1).right(6);
    const QStringView text(hexRgb);
    QString out = QStringLiteral("&H");
    out.append(text.right(2)).append(text.mid(2, 2)).append(text.left(2));
    return out;
}

RgbBytes HexRgbToRgb(const QString &hexRgb)
{
    return hexRgbPairs(hexRgb).read();
}

ColorValue HexRgbToColor(const QString &hexRgb)
{
    return RgbToColor(HexRgbToRgb(hexRgb));
}

RgbBytes HexBgrToRgb(const QString &hexBgr)
{
    QString storage;
    return hexBgrPairs(hexBgr, storage).read();
}

ColorValue HexBgrToColor(const QString &hexBgr)
{
    return RgbToColor(HexBgrToRgb(hexBgr));
}

QString HexBgrToHexRgb(const QString &hexBgr)
{
    QString storage;
    const Pairs pairs = hexBgrPairs(hexBgr, storage);
    QString out = pairs.red.toString();
    out.append(pairs.green).append(pairs.blue);
    return out;
}
