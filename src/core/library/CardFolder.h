#pragma once

#include <QString>
#include <QStringList>

class InterfaceTexts;
class Services;

// The memory card's skin folder: qbshell/skin/ at the root of the volume chosen as the
// card. The card's file system ignores case, so a card prepared elsewhere may hold
// "QBSHELL/Skin"; each part is looked up regardless of case.
namespace library {

// The state a card check label shows.
enum class CardCheck {
    Waiting, // "En attente": not checked yet
    Ok,      // Ligne06002 "Dossier: OK"
    Missing, // Ligne06003 "Dossier: Non", also for a volume that is not mounted
    Error,   // "Error": the folder exists but could not be listed to its end
};

QString cardCheckText(CardCheck check, const InterfaceTexts &texts);

// The card's skin folder of `volumeRoot`, ending with "/", spelled as it is on the card;
// parts that do not exist keep the spelling "qbshell" and "skin". Empty for an empty root:
// a missing drive choice must never turn into a folder relative to the working folder.
QString CardSkinFolder(const QString &volumeRoot);
bool cardSkinFolderExists(const QString &volumeRoot);

// The check of a card drive list: Ok when the volume holds the skin folder, else Missing.
CardCheck CheckCardFolder(const QString &volumeRoot);

struct CardSkinList {
    CardCheck check = CardCheck::Missing;
    QStringList skins; // the folder's skin entries, in listing order (what was read, on Error)
};

// The card list of the home page: Missing and no entries without the skin folder; else
// its entries by the skin listing rule, with Error when the listing failed part-way.
CardSkinList ListCardSkins(const QString &volumeRoot);

// The home page's two buttons that show a folder in the system's file browser, each after
// a question. A folder that does not exist is not opened; nothing is reported.
void openCollectionFolder(const QString &collectionFolder, Services &services, const InterfaceTexts &texts);
void openCardSkinFolder(const QString &volumeRoot, Services &services, const InterfaceTexts &texts);

} // namespace library
