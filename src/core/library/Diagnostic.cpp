/*
 * Checks a skin folder for each file of kDiagnosticFiles and turns the result into the diagnostic
 * list's lines: the header, the count line, then the missing names.
 */
#include "library/Diagnostic.h"

#include "i18n/InterfaceTexts.h"
#include "platform/FolderLookup.h"

namespace library {

QStringList missingSkinFiles(const QString &folder)
{
    QStringList missing;
    // No folder is no skin: never look in the working folder.
    const bool noFolder = folder.isEmpty();
    for (std::string_view file : kDiagnosticFiles) {
        const QString name = QString::fromLatin1(file.data(), qsizetype(file.size()));
        // With no folder every file counts as missing, so the count line shows 44.
        if (noFolder || !folderlookup::fileExists(folder, name))
            missing.append(name);
    }
    return missing;
}

QStringList FillDiagnosticList(const QString &folder, const QString &item, const QString &caption,
                               const InterfaceTexts &texts)
{
    const QStringList missing = missingSkinFiles(folder);
    QStringList lines;
    lines << item + QStringLiteral(" (") + caption + QLatin1Char(')');
    // The count is of missing files only: a folder lacking submenu.bmp and startup.mp3 gives " = 2
    // " between the two texts.
    lines << texts.text(QStringLiteral("Code01058")) + QStringLiteral(" = ") + QString::number(missing.size())
            + QLatin1Char(' ') + texts.text(QStringLiteral("Code01059")) + QLatin1Char(' ')
            + texts.text(QStringLiteral("Ligne11002"));
    lines << missing;
    return lines;
}

} // namespace library
