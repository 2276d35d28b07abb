/*
 * Installs Qt's own translator for the chosen interface language, and keeps at most one installed
 * at a time through a function-local pointer.
 */
#include "gui/QtTranslations.h"

#include "i18n/LanguageLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace qttranslations {

bool use(const QString &languageName)
{
    // One translator for the whole application, owned by it.
    static QPointer<QTranslator> current;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    // The old translator goes before any other test, so a change to English, or to a language with
    // no Qt file, brings back Qt's English texts.
    if (current) {
        QCoreApplication::removeTranslator(current);
        delete current;
    }
    const std::optional<QLocale::Language> language = i18n::languageOfName(languageName);
    if (!language || *language == QLocale::English)
        return false;
    auto *translator = new QTranslator(app);
    if (!translator->load(QLocale(*language), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    current = translator;
    return true;
}

} // namespace qttranslations
