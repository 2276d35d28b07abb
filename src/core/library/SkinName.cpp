/*
 * Checks a proposed skin name before it is used as a folder name. skinNameProblem runs its tests
 * in a fixed order and returns the first one that fails. skinNameRefusal turns that result into a
 * French message, or into "" when the name passes. charactersOutsideWindows1252 is used for the
 * last test and again to list the offending characters in its message.
 */
#include "library/SkinName.h"

#include "platform/Windows1252.h"

#include <array>

namespace library {

namespace {

constexpr QStringView kReserved = u"<>:\"/\\|?*";

QChar firstReserved(const QString &name)
{
    for (const QChar c : name) {
        if (kReserved.contains(c))
            return c;
    }
    return {};
}

// Names that FAT and Windows keep for devices, whatever their case and whatever follows
// a dot ("nul.txt" is the device too).
constexpr std::array<QStringView, 6> kDeviceNames = {u"CON", u"NUL", u"AUX", u"PRN", u"CONIN$", u"CONOUT$"};
constexpr std::array<QStringView, 2> kNumberedDevices = {u"COM", u"LPT"};

// Takes the text before the first dot and drops its trailing spaces, then compares it to the
// device names regardless of case. For example, "nul.txt" gives "nul", which matches NUL, and
// "COM1.log" gives "COM1", which is three letters and a port digit.
bool isDeviceName(const QString &name)
{
    // With no dot, indexOf gives -1 and left takes the whole name.
    QStringView stem = QStringView(name).left(name.indexOf(QLatin1Char('.')));
    while (stem.endsWith(QLatin1Char(' '))) // Windows drops them: "CON .txt" is CON
        stem.chop(1);
    for (QStringView device : kDeviceNames) {
        if (stem.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    }
    for (QStringView device : kNumberedDevices) {
        // Windows counts the superscript digits ¹ ² ³ as port numbers too.
        if (stem.size() == 4 && stem.startsWith(device, Qt::CaseInsensitive)
            && ((stem[3] >= u'1' && stem[3] <= u'9') || stem[3] == u'\u00B9' || stem[3] == u'\u00B2' || stem[3] == u'\u00B3'))
            return true;
    }
    return false;
}

// Control characters shown by code, since they have no glyph.
QString codeOf(QChar c)
{
    // The code is padded to four hex digits and upper-cased, so a tab becomes "U+0009" and a line
    // feed "U+000A".
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString charactersOutsideWindows1252(const QString &name)
{
    QString outside;
    // A character fails when it does not come back unchanged after encoding and decoding. Each
    // failing character is kept once, in first-seen order.
    for (const char32_t code : name.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (win1252::decode(win1252::encode(character)) != character && !outside.contains(character))
            outside += character;
    }
    return outside;
}

// Order decides which problem is reported: "." and ".." are caught here before the trailing-dot
// test, and control characters before reserved ones.
SkinNameProblem skinNameProblem(const QString &name)
{
    if (name.isEmpty())
        return SkinNameProblem::Empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return SkinNameProblem::DotName;
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return SkinNameProblem::ControlCharacter;
    }
    if (!firstReserved(name).isNull())
        return SkinNameProblem::ReservedCharacter;
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return SkinNameProblem::TrailingDotOrSpace;
    if (isDeviceName(name))
        return SkinNameProblem::DeviceName;
    if (!charactersOutsideWindows1252(name).isEmpty())
        return SkinNameProblem::NotWindows1252;
    return SkinNameProblem::None;
}

QString skinNameRefusal(const QString &name, const InterfaceTexts &texts)
{
    const QString start = QStringLiteral("Le nom « %1 » ne peut pas servir de nom de dossier : ");
    switch (skinNameProblem(name)) {
    case SkinNameProblem::None:
        return {};
    case SkinNameProblem::Empty:
        return QStringLiteral("La skin n'a pas de nom : donnez-lui un titre avant de l'enregistrer.");
    case SkinNameProblem::DotName:
        return start.arg(name) + QStringLiteral("il désigne un dossier existant.");
    case SkinNameProblem::ControlCharacter: {
        // Control characters have no glyph, so each is shown as '?' and only the first one is
        // named by its code.
        QString shown = name;
        QChar bad;
        for (QChar &c : shown) {
            if (c.category() == QChar::Other_Control) {
                if (bad.isNull())
                    bad = c;
                c = QLatin1Char('?');
            }
        }
        return start.arg(shown) + QStringLiteral("il contient un caractère de contrôle (%1).").arg(codeOf(bad));
    }
    case SkinNameProblem::ReservedCharacter:
        return start.arg(name)
            + QStringLiteral("il contient le caractère « %1 » (interdits : < > : \" / \\ | ? *).").arg(firstReserved(name));
    case SkinNameProblem::TrailingDotOrSpace:
        return start.arg(name) + QStringLiteral("il se termine par un point ou une espace.");
    case SkinNameProblem::DeviceName:
        return start.arg(name)
            + QStringLiteral("Windows et la carte le réservent à un périphérique (CON, NUL, AUX, PRN, CONIN$, CONOUT$, COM1 à COM9, LPT1 à LPT9).");
    case SkinNameProblem::NotWindows1252: {
        QStringList shown;
        // Splitting by code point keeps a character outside the Basic Multilingual Plane whole in
        // the space-separated list.
        for (const char32_t code : charactersOutsideWindows1252(name).toUcs4())
            shown << QString::fromUcs4(&code, 1);
        return texts.text(QStringLiteral("Code01063")) + QLatin1Char(' ') + shown.join(QLatin1Char(' ')) + QStringLiteral(" (")
            + name + QLatin1Char(')');
    }
    }
    return {};
}

} // namespace library
