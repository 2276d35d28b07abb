/*
 * Holds the run's language and its message texts in two file-level variables. choose picks a
 * language from a forced name or the locale, and use stores it. texts builds the texts on its
 * first call and keeps them until use switches to another language. use should come before the
 * first texts call, since texts reads whatever language is stored then, English by default.
 */
#include "CliLanguage.h"

#include "app/AppPaths.h"
#include "i18n/InterfaceTexts.h"
#include "i18n/LanguageFile.h"

#include <QFileInfo>

namespace clilanguage {

namespace {

Language g_language = Language::English;
std::optional<InterfaceTexts> g_texts;

} // namespace

std::optional<Language> choose(const QString &forced, const QProcessEnvironment &environment)
{
    if (!forced.isEmpty()) {
        // The value is lowered first, so "FR" and "English" match too. Any other word, e.g. "de",
        // gives nullopt rather than a default.
        const QString value = forced.toLower();
        if (value == QLatin1String("fr") || value == QLatin1String("francais") || value == QLatin1String("français")
            || value == QLatin1String("french"))
            return Language::French;
        if (value == QLatin1String("en") || value == QLatin1String("english"))
            return Language::English;
        return std::nullopt;
    }
    // Only the first variable that is set decides: LC_ALL=C with LANG=fr_FR gives English.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(name));
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("fr")) ? Language::French : Language::English;
    }
    return Language::English;
}

QString fileName(Language language)
{
    return language == Language::French ? QStringLiteral("Francais") : QStringLiteral("English");
}

void use(Language language)
{
    // Dropping the cached texts only on a real change means a repeated use of the same language
    // does not read the file again.
    if (language != g_language)
        g_texts.reset();
    g_language = language;
}

Language current()
{
    return g_language;
}

const InterfaceTexts &texts()
{
    if (!g_texts) {
        InterfaceTexts texts = InterfaceTexts::builtIn();
        // The user's copy of the language files where the editor made one, else the bundled.
        const AppPaths paths = AppPaths::forApplication();
        const QString name = fileName(g_language) + QStringLiteral(".ini");
        QString file = paths.languageFile(fileName(g_language));
        if (!QFileInfo(file).isFile())
            file = paths.installedDataFolder() + QStringLiteral("Language/") + name;
        // When neither file can be read, the built-in texts are kept unchanged.
        if (const std::optional<LanguageFileContent> content = languagefile::read(file))
            languagefile::applyMessages(texts, *content);
        g_texts = texts;
    }
    return *g_texts;
}

} // namespace clilanguage
