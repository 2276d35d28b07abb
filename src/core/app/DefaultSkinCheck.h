#pragma once

#include <QString>
#include <QStringList>

class Services;

// The default skin folder supplies every file a skin lacks; without it the preview shows
// blank key-green blocks. Start-up checks it once and says so in one message.
namespace startup {

struct DefaultSkinCheck {
    bool folderFound = false;
    QStringList damaged; // files missing or unreadable, as the default skin names them

    bool ok() const { return folderFound && damaged.isEmpty(); }
};

// Looks for skin.ini, the sounds, the console picture and every picture the default skin
// stands in for, reading only each picture's header so that start-up stays quick.
DefaultSkinCheck checkDefaultSkinFolder(const QString &folder);

// The start-up message for a check that failed, naming the folder expected; nothing when
// the check passed.
void reportDefaultSkinFolder(Services &services, const QString &folder, const DefaultSkinCheck &check);

} // namespace startup
