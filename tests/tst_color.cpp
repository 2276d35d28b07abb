/*
 * Tests the colour conversions between byte triples, packed colour values, plain six-digit RGB hex
 * (optionally with "#") and the "&H" BGR hex form. A table-driven slot sends each conversion by
 * name through a text dispatcher and checks both the returned text and what the caller's input
 * string holds afterwards, because one conversion edits its argument. A second slot checks that a
 * fixed set of colours survives every chain of conversions unchanged.
 */
#include "skin/Color.h"

#include <QtTest>

namespace {

// Writes a byte triple as decimal "r,g,b" so that byte results compare as plain text in the data
// table.
QString rgbText(RgbBytes rgb)
{
    return QStringLiteral("%1,%2,%3").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

RgbBytes parseRgb(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    // A missing or non-numeric part reads as 0 because toUInt returns 0 on failure, and a number
    // above 255 wraps in the quint8 cast, e.g. "300" becomes 44.
    return {quint8(parts.value(0).toUInt()), quint8(parts.value(1).toUInt()), quint8(parts.value(2).toUInt())};
}

// Every conversion, its input and output written as text: colour values in decimal,
// byte triples as "r,g,b". `text` is the caller's variable, which only HexRgbToHexBgr may change.
QString convert(const QString &op, QString &text)
{
    // Each op string is the name of the function it calls, so a table row names the conversion it
    // tests; `text` is passed by reference so HexRgbToHexBgr's change reaches the caller.
    if (op == "RgbToHexRgb")
        return RgbToHexRgb(parseRgb(text));
    if (op == "RgbToHexBgr")
        return RgbToHexBgr(parseRgb(text));
    if (op == "RgbToColor")
        return QString::number(RgbToColor(parseRgb(text)));
    if (op == "ColorToRgb")
        return rgbText(ColorToRgb(text.toUInt()));
    if (op == "ColorToHexRgb")
        return ColorToHexRgb(text.toUInt());
    if (op == "ColorToHexBgr")
        return ColorToHexBgr(text.toUInt());
    if (op == "HexRgbToHexBgr")
        return HexRgbToHexBgr(text);
    if (op == "HexRgbToColor")
        return QString::number(HexRgbToColor(text));
    if (op == "HexRgbToRgb")
        return rgbText(HexRgbToRgb(text));
    if (op == "HexBgrToColor")
        return QString::number(HexBgrToColor(text));
    if (op == "HexBgrToRgb")
        return rgbText(HexBgrToRgb(text));
    if (op == "HexBgrToHexRgb")
        return HexBgrToHexRgb(text);
    // qFatal ends the run, so a misspelt op in the table stops the test instead of comparing
    // against a value no conversion produced.
    qFatal("unknown conversion %s", qPrintable(op));
}

} // namespace

class TstColor : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void roundTrips();
};

void TstColor::conversions_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("callerAfter"); // the caller's text afterwards

    // `row` fills all four columns; `same` below is for conversions that leave the caller's text
    // exactly as given.
    auto row = [](const char *name, const char *op, const QString &in, const QString &out, const QString &after) {
        QTest::newRow(name) << QString::fromLatin1(op) << in << out << after;
    };
    auto same = [&](const char *name, const char *op, const QString &in, const QString &out) {
        row(name, op, in, out, in);
    };

    // Bytes to text: two upper-case digits per byte, leading zero kept.
    same("rgb->hexrgb 10,0,255", "RgbToHexRgb", "10,0,255", "0A00FF");
    // The "&H" form lists the bytes blue, green, red, so 10,0,255 gives FF, 00, 0A.
    same("rgb->hexbgr 10,0,255", "RgbToHexBgr", "10,0,255", "&HFF000A");
    same("rgb->hexbgr black", "RgbToHexBgr", "0,0,0", "&H000000");
    // Red is the low byte: 0 + 128*256 + 255*65536 = 16744448.
    same("rgb->color", "RgbToColor", "0,128,255", "16744448");

    // Splitting a colour value: red low byte; the top byte never shows.
    same("color->hexrgb 16744448", "ColorToHexRgb", "16744448", "0080FF");
    same("color->hexbgr 16744448", "ColorToHexBgr", "16744448", "&HFF8000");
    same("color->rgb", "ColorToRgb", "16744448", "0,128,255");
    // 0xFF123456 has red 0x56, green 0x34 and blue 0x12, giving "563412"; the 0xFF top byte is
    // dropped.
    same("color->hexrgb top byte ignored", "ColorToHexRgb", QString::number(0xFF123456u), "563412");

    // HexRgb to HexBgr, in place for "#".
    row("hexrgb->hexbgr #80FF00", "HexRgbToHexBgr", "#80FF00", "&H00FF80", "80FF00");
    same("hexrgb->hexbgr lower case kept", "HexRgbToHexBgr", "80ff00", "&H00ff80");
    // With a "#", only the last six characters survive in the caller, so "#1280FF00" leaves
    // "80FF00".
    row("hexrgb->hexbgr # long keeps last six", "HexRgbToHexBgr", "#1280FF00", "&H00FF80", "80FF00");
    same("hexrgb->hexbgr empty", "HexRgbToHexBgr", "", "&H");
    same("hexrgb->hexbgr one char", "HexRgbToHexBgr", "A", "&HAA");
    // The expected values take the last two characters, then characters three and four, then the
    // first two: "ABCD" gives CD, CD, AB, and "A" gives A, nothing, A.
    same("hexrgb->hexbgr four chars", "HexRgbToHexBgr", "ABCD", "&HCDCDAB");
    row("hexrgb->hexbgr # alone", "HexRgbToHexBgr", "#", "&H", "");
    // "#ABC" leaves "ABC" in the caller, which yields BC, C and AB.
    row("hexrgb->hexbgr # short", "HexRgbToHexBgr", "#ABC", "&HBCCAB", "ABC");

    // HexRgb to numbers: pairs read up to the first non-digit, empty reads as 0.
    same("hexrgb->color #FFFFFF", "HexRgbToColor", "#FFFFFF", "16777215");
    // The red pair "zz" has no leading hex digit, so it reads as 0, as do the other two pairs.
    same("hexrgb->color zz0000", "HexRgbToColor", "zz0000", "0");
    same("hexrgb->rgb mixed case", "HexRgbToRgb", "0a80fF", "10,128,255");
    same("hexrgb->rgb digit then junk", "HexRgbToRgb", "1z0000", "1,0,0");
    same("hexrgb->rgb empty", "HexRgbToRgb", "", "0,0,0");
    same("hexrgb->rgb # alone", "HexRgbToRgb", "#", "0,0,0");
    // Red reads the first two characters, green characters three and four, and blue the last two,
    // so the single "A" supplies both red and blue.
    same("hexrgb->rgb one char", "HexRgbToRgb", "A", "10,0,10");
    same("hexrgb->rgb minus one", "HexRgbToRgb", "-1", "0,0,0");
    // Only the first "#" goes; the second one starts the red pair, which then reads as 0.
    same("hexrgb->rgb only one # removed", "HexRgbToRgb", "##FFFFFF", "0,255,255");

    // HexBgr inputs in all accepted forms.
    same("hexbgr->hexrgb &H00FF8000&", "HexBgrToHexRgb", "&H00FF8000&", "0080FF");
    same("hexbgr->hexrgb &HFF8000", "HexBgrToHexRgb", "&HFF8000", "0080FF");
    same("hexbgr->hexrgb &HFF8000&", "HexBgrToHexRgb", "&HFF8000&", "0080FF");
    same("hexbgr->hexrgb &H00FF8000", "HexBgrToHexRgb", "&H00FF8000", "0080FF");
    // Six digits whose blue is 00 keep their blue (the eight-digit form is not required).
    same("hexbgr->hexrgb six digits blue 00", "HexBgrToHexRgb", "&H00FF80", "80FF00");
    // With two leading digits, the eight-digit form keeps the same blue 00.
    same("hexbgr->hexrgb eight digits blue 00", "HexBgrToHexRgb", "&H0000FF80", "80FF00");
    same("hexbgr->color", "HexBgrToColor", "&HFF8000", "16744448");
    same("hexbgr->rgb", "HexBgrToRgb", "&H00FF8000&", "0,128,255");
    same("hexbgr->rgb lower case", "HexBgrToRgb", "&Hff8000", "0,128,255");
    same("hexbgr->hexrgb empty", "HexBgrToHexRgb", "", "");
    same("hexbgr->hexrgb & alone", "HexBgrToHexRgb", "&", "");
    same("hexbgr->hexrgb &H alone", "HexBgrToHexRgb", "&H", "&H");
    same("hexbgr->rgb &H alone", "HexBgrToRgb", "&H", "0,0,0");
    // The single pair "FF" serves both as the first pair (blue) and as the last pair (red), giving
    // 255,0,255.
    same("hexbgr->rgb short", "HexBgrToRgb", "&HFF", "255,0,255");
}

void TstColor::conversions()
{
    QFETCH(QString, op);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QFETCH(QString, callerAfter);

    // The copy lets convert change `caller` while `input` stays as the table gave it.
    QString caller = input;
    QCOMPARE(convert(op, caller), expected);
    // This catches the in-place change: only the HexRgbToHexBgr rows with "#" expect a different
    // string.
    QCOMPARE(caller, callerAfter);
}

// Every notation carries a colour through unchanged, whatever its bytes.
void TstColor::roundTrips()
{
    // Black, white, each single channel, a mixed value, three distinct bytes that reveal any
    // channel swap, and a mid grey.
    const QList<ColorValue> values = {0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FF80, 0x0A0B0C, 0x808080};
    for (const ColorValue value : values) {
        const RgbBytes rgb = ColorToRgb(value);
        QCOMPARE(RgbToColor(rgb), value);
        QCOMPARE(HexRgbToColor(ColorToHexRgb(value)), value);
        // HexRgbToColor must also accept the "#"-prefixed form.
        QCOMPARE(HexRgbToColor(QLatin1Char('#') + ColorToHexRgb(value)), value);
        QCOMPARE(HexBgrToColor(ColorToHexBgr(value)), value);
        QCOMPARE(HexBgrToRgb(RgbToHexBgr(rgb)), rgb);
        QCOMPARE(HexBgrToHexRgb(RgbToHexBgr(rgb)), RgbToHexRgb(rgb));
        // Held in a named variable because HexRgbToHexBgr may change its argument in place.
        QString text = RgbToHexRgb(rgb);
        QCOMPARE(HexBgrToHexRgb(HexRgbToHexBgr(text)), RgbToHexRgb(rgb));
        // The Windows "&H" form read as a number is the colour value.
        QCOMPARE(ColorToHexBgr(value).mid(2).toUInt(nullptr, 16), value);
    }
}

QTEST_GUILESS_MAIN(TstColor)
#include "tst_color.moc"
