#pragma once

#include <QString>

// Qt's own texts (the Yes and No buttons, the file dialog) in the language of the interface.
namespace qttranslations {

// Loads Qt's translations for the language a language file is named after; English, or a
// language without Qt translations on this system, leaves Qt's own English texts. Returns
// whether a translation is in use.
bool use(const QString &languageName);

} // namespace qttranslations
