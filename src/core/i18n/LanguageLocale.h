#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace i18n {

// The language a language file is named after ("Francais", "Deutsch", "English", "Español"),
// matched against each language's English and native names regardless of case and accents;
// nullopt when the name is no language Qt knows.
std::optional<QLocale::Language> languageOfName(const QString &name);

} // namespace i18n
