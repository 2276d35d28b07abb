/*
 * Builds the Yes/No questions that offer the report window from interface texts; both end with the
 * same two offer lines.
 */
#include "library/LoadReport.h"

#include "i18n/DialogTitle.h"
#include "i18n/InterfaceTexts.h"

#include <QDir>
#include <QStringList>

namespace library {

namespace {

QString text(const InterfaceTexts &texts, const char *key)
{
    return texts.text(QString::fromLatin1(key));
}

QString offerLines(const InterfaceTexts &texts)
{
    return text(texts, "Code01051") + QLatin1Char('\n') + text(texts, "Code01052");
}

} // namespace

QString skinFolderName(const QString &sourceFolder)
{
    QString folder = QDir::fromNativeSeparators(sourceFolder);
    // Trailing slashes are dropped first so that "/skins/Blue/" still ends at "Blue"; a path
    // without "/" is returned whole, since lastIndexOf gives -1.
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
}

ReportQuestion openedSkinQuestion(const QString &folderName, const QString &title, const InterfaceTexts &texts)
{
    QStringList lines;
    lines << text(texts, "Code01050") + QStringLiteral(" <> ") + title + QStringLiteral(" <>") << QString();
    // The comparison is exact: a folder "blue" against the title "Blue" still takes the long form
    // naming both.
    if (folderName != title) {
        lines << text(texts, "Code01053") << QString();
        lines << text(texts, "Code01054") + QLatin1Char(' ') + folderName;
        lines << text(texts, "Code01055") + QLatin1Char(' ') + title << QString();
    }
    lines << offerLines(texts);
    // The empty entries become blank lines between the groups once the lines are joined by "\n".
    return {dialogTitle(TitlePrefix::Palomir, text(texts, "Code01049")), lines.join(QLatin1Char('\n'))};
}

ReportQuestion resultWindowQuestion(const InterfaceTexts &texts)
{
    return {dialogTitle(TitlePrefix::Palomir, text(texts, "Code01048")), offerLines(texts)};
}

} // namespace library
