/*
 * Checks the default skin folder at start-up and turns a failed check into one message.
 * checkDefaultSkinFolder first tests that the folder exists, then requires skin.ini and the two
 * sounds to be found through folderlookup::find and readable, then asks QImageReader for each
 * expected picture's size. Every failing name goes into damaged in that order.
 * reportDefaultSkinFolder builds its text from that list and hands it to showStartupProblem.
 */
#include "app/DefaultSkinCheck.h"

#include "platform/StringView.h"
#include "app/ErrorDetected.h"
#include "platform/FolderLookup.h"
#include "platform/Services.h"
#include "skin/SkinComponents.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace startup {

namespace {

// The files of the default folder that the program relies on.
QStringList expectedFiles()
{
    // Each component's default file appears once, in kComponents order. Components with an empty
    // default file are skipped, and a file shared by several components is listed only once.
    QStringList files;
    for (const auto &component : skin::kComponents) {
        const QString name = fromView(component.defaultFile);
        if (!name.isEmpty() && !files.contains(name))
            files.append(name);
    }
    // The console picture is appended after the component files, without the duplicate check.
    files.append(QStringLiteral("DS Lite Black.jpg"));
    return files;
}

} // namespace

DefaultSkinCheck checkDefaultSkinFolder(const QString &folder)
{
    DefaultSkinCheck check;
    check.folderFound = QFileInfo(folder).isDir();
    // A missing folder returns at once with damaged empty, so the report says "was not found" and
    // names no files.
    if (!check.folderFound)
        return check;
    for (std::string_view other : {skin::kSkinIni, skin::kStartupSound, skin::kShutdownSound}) {
        const QString path = folderlookup::find(folder, fromView(other));
        if (path.isEmpty() || !QFileInfo(path).isReadable())
            check.damaged.append(fromView(other));
    }
    for (const QString &name : expectedFiles()) {
        const QString path = folderlookup::find(folder, name);
        QImageReader reader(path);
        // An empty path means find located nothing. A valid size needs the picture's header to be
        // decoded, so a file that exists but is no readable picture also counts as damaged.
        if (path.isEmpty() || !reader.canRead() || !reader.size().isValid())
            check.damaged.append(name);
    }
    return check;
}

void reportDefaultSkinFolder(Services &services, const QString &folder, const DefaultSkinCheck &check)
{
    if (check.ok())
        return;
    QString text = QStringLiteral("the default skin folder ");
    text += check.folderFound ? QStringLiteral("is damaged:\n") : QStringLiteral("was not found:\n");
    text += QDir::toNativeSeparators(folder) + QLatin1Char('\n');
    if (!check.damaged.isEmpty()) {
        // At most four names are shown. With seven damaged files the text lists the first four and
        // adds " and 3 more".
        constexpr int kShown = 4;
        text += QStringLiteral("\nMissing or unreadable: ") + check.damaged.mid(0, kShown).join(QStringLiteral(", "));
        if (check.damaged.size() > kShown)
            text += QStringLiteral(" and %1 more").arg(check.damaged.size() - kShown);
        text += QLatin1Char('.');
    }
    text += QStringLiteral("\nSkins show blank pictures in place of the files they lack.");
    showStartupProblem(services, text);
}

} // namespace startup
