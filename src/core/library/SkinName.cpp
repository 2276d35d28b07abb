#include "library/SkinName.h"

#include "platform/Windows1252.h"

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

// Control characters shown by code, since they have no glyph.
QString codeOf(QChar c)
{
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString charactersOutsideWindows1252(const QString &name)
{
    QString outside;
    for (const char32_t code : name.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        if (win1252::decode(win1252::encode(character)) != character && !outside.contains(character))
            outside += character;
    }
    return outside;
}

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
    case SkinNameProblem::NotWindows1252: {
        QStringList shown;
        for (const char32_t code : charactersOutsideWindows1252(name).toUcs4())
            shown << QString::fromUcs4(&code, 1);
        return texts.text(QStringLiteral("Code01063")) + QLatin1Char(' ') + shown.join(QLatin1Char(' ')) + QStringLiteral(" (")
            + name + QLatin1Char(')');
    }
    }
    return {};
}

} // namespace library
