#pragma once

#include <QProcessEnvironment>
#include <QString>

#include <optional>

class InterfaceTexts;

// One language per run: the messages and reports of palomir-skin, the core's texts included,
// come from one of the editor's language files, never a mix.
namespace clilanguage {

enum class Language { French, English };

// `forced` (--language: fr or en, or a language file's name) when given, else the locale:
// the first of LC_ALL, LC_MESSAGES and LANG that is set; French for "fr...", English
// otherwise. An unknown `forced` value gives nothing.
std::optional<Language> choose(const QString &forced, const QProcessEnvironment &environment);

// The language file's name for the editor's options ("Francais", "English").
QString fileName(Language language);

// Sets the run's language; its texts are read from the language file once, on first use.
void use(Language language);
Language current();

// The message texts of the run: the language file's over the built-in ones.
const InterfaceTexts &texts();

} // namespace clilanguage
