#include "i18n/LanguageLocale.h"

namespace i18n {

namespace {

// Lower case without accents: "Français" and "Francais" compare equal.
QString plain(const QString &text)
{
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c.toLower();
    }
    return out.trimmed();
}

} // namespace

std::optional<QLocale::Language> languageOfName(const QString &name)
{
    const QString wanted = plain(name);
    if (wanted.isEmpty())
        return std::nullopt;
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = QLocale::Language(l);
        if (plain(QLocale::languageToString(language)) == wanted)
            return language;
        const QLocale locale(language);
        // Some native names carry the country ("español de España"): its first word will do.
        const QString native = plain(locale.nativeLanguageName());
        if (locale.language() == language && (native == wanted || native.section(QLatin1Char(' '), 0, 0) == wanted))
            return language;
    }
    return std::nullopt;
}

} // namespace i18n
