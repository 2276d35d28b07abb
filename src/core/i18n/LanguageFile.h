#pragma once

#include "i18n/InterfaceTexts.h"

#include <QHash>
#include <QStringList>

#include <optional>

// What one language file gives: the caption keys (every caption key of the table is
// present, empty when the file lacks it) and the message keys the file names.
struct LanguageFileContent {
    QHash<QString, QString> captions;
    QHash<QString, QString> messages;
};

namespace languagefile {

LanguageFileContent parse(const QStringList &lines);
// nullopt when the file cannot be opened.
std::optional<LanguageFileContent> read(const QString &path);
// Stores the message keys the file gave; the others keep their texts.
void applyMessages(InterfaceTexts &texts, const LanguageFileContent &content);

} // namespace languagefile
