#pragma once

#include <QString>
#include <QStringList>

// Folder listings in the file system's own order, never sorted: the lists of the windows
// show entries as the disk returns them.
namespace folderlisting {

struct Listing {
    QStringList names;
    // False when the folder exists but could not be read to its end; `names` then holds
    // what was read before the failure. A missing folder lists nothing and is no failure.
    bool ok = true;
};

// Every entry of `folder`, sub-folders and plain files alike; hidden and system entries
// are left out.
Listing entries(const QString &folder);

// The plain files of `folder` whose name ends with `extension` regardless of case
// (".ini" matches "English.INI", as a "*.ini" pattern does); an empty extension takes
// every plain file.
Listing files(const QString &folder, const QString &extension = QString());

// `name` without `extension` at its end, matched regardless of case ("Deutsch.INI" gives
// "Deutsch"); `name` itself when it does not end so. An ".ini" inside the name stays.
QString withoutExtension(const QString &name, const QString &extension);

// A skin folder listing: every entry but ".", ".." and "Thumbs.db" (exact case), so a
// plain file among the skins is listed like a skin.
bool isSkinEntry(const QString &name);

} // namespace folderlisting
