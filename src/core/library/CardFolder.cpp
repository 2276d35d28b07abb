/*
 * Finds the card's qbshell/skin/ folder under a volume root, then checks it, lists it, turns a
 * check state into label text, and opens folders after a question. CardSkinFolder looks up each
 * part through folderlookup, so the disk's spelling is kept. The existence check, the drive check
 * and the skin listing all go through it, so an empty root gives Missing everywhere.
 */
#include "library/CardFolder.h"

#include "i18n/DialogTitle.h"
#include "i18n/InterfaceTexts.h"
#include "library/FolderListing.h"
#include "platform/FolderLookup.h"
#include "platform/Services.h"

#include <QFileInfo>

namespace library {

namespace {

// `name` inside `folder` as the disk spells it, else as given.
QString existingOrNew(const QString &folder, const QString &name)
{
    // An empty result means no entry matches in any case; the part is then joined with the
    // spelling given, so the next part can still be added to it.
    const QString found = folderlookup::find(folder, name);
    return found.isEmpty() ? folderlookup::join(folder, name) : found;
}

} // namespace

QString cardCheckText(CardCheck check, const InterfaceTexts &texts)
{
    switch (check) {
    case CardCheck::Waiting:
        return QStringLiteral("En attente");
    case CardCheck::Ok:
        return texts.text(QStringLiteral("Ligne06002"));
    case CardCheck::Missing:
        return texts.text(QStringLiteral("Ligne06003"));
    case CardCheck::Error:
        return QStringLiteral("Error");
    }
    // Reached only for a value outside the enum, which gets an empty label.
    return {};
}

QString CardSkinFolder(const QString &volumeRoot)
{
    if (volumeRoot.isEmpty())
        return {};
    // Each part is looked up inside the folder found before it: a "QBSHELL" at the root is kept,
    // and "skin" is searched for inside it.
    const QString shell = existingOrNew(volumeRoot, QStringLiteral("qbshell"));
    return existingOrNew(shell, QStringLiteral("skin")) + QLatin1Char('/');
}

bool cardSkinFolderExists(const QString &volumeRoot)
{
    const QString folder = CardSkinFolder(volumeRoot);
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

CardCheck CheckCardFolder(const QString &volumeRoot)
{
    return cardSkinFolderExists(volumeRoot) ? CardCheck::Ok : CardCheck::Missing;
}

CardSkinList ListCardSkins(const QString &volumeRoot)
{
    CardSkinList list;
    if (!cardSkinFolderExists(volumeRoot))
        return list;
    list.check = CardCheck::Ok;
    const folderlisting::Listing listing = folderlisting::entries(CardSkinFolder(volumeRoot));
    for (const QString &name : listing.names) {
        if (folderlisting::isSkinEntry(name))
            list.skins.append(name);
    }
    // A listing cut short keeps the names read before the failure but turns the check to Error.
    if (!listing.ok)
        list.check = CardCheck::Error;
    return list;
}

namespace {

void askThenOpen(const QString &folder, const char *whatKey, Services &services, const InterfaceTexts &texts)
{
    const QString title = dialogTitle(TitlePrefix::Palomir, texts, "Code01003");
    const QString question = texts.text(QStringLiteral("Code01004")) + QLatin1Char('\n') + texts.text(QString::fromLatin1(whatKey));
    // ask() runs first, so the question is always shown; the folder is checked only after a Yes,
    // and a missing one is then not opened.
    if (services.ask(title, question) && !folder.isEmpty() && QFileInfo(folder).isDir())
        services.openFolder(folder);
}

} // namespace

void openCollectionFolder(const QString &collectionFolder, Services &services, const InterfaceTexts &texts)
{
    askThenOpen(collectionFolder, "Code01005", services, texts);
}

void openCardSkinFolder(const QString &volumeRoot, Services &services, const InterfaceTexts &texts)
{
    askThenOpen(CardSkinFolder(volumeRoot), "Code01056", services, texts);
}

} // namespace library

