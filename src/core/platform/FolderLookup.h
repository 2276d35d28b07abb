#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Skin files are named regardless of case, as on the memory card's file system; on a
// case-sensitive disk we look the name up ourselves.
namespace folderlookup {

// What a name stands for in a skin folder. A skin folder is outside input, so a symbolic
// link (or a Windows shortcut or junction) is never followed: it counts as not usable.
enum class EntryKind { Missing, File, Folder, Link, Other };

struct Entry {
    QString path; // as the disk spells it; for a Link, the link itself
    EntryKind kind = EntryKind::Missing;

    bool usable() const { return kind == EntryKind::File || kind == EntryKind::Folder; }
};

// The entry of `folder` named `name` regardless of case (an exact match wins). `name` may
// hold "/"-separated parts ("ico/bmp.bmp"), each looked up in turn; a part that is a link
// ends the lookup there, as a Link.
Entry lookup(const QString &folder, const QString &name);

// The names in `folder`, hidden ones included, in the disk's order; none when it cannot be
// read. Without `folders`, sub-folders (and links to them) are left out, as QDir::Files |
// Hidden | System leaves them. One pass over the folder, with no look at each entry but the
// links': a save lists the skin folder several times.
QStringList entryNames(const QString &folder, bool folders = true);

// The entries of `folder` sorted into files (anything but a folder) and sub-folders, links
// left out (never followed), hidden ones included, in the disk's order: what QDir::Files and
// QDir::Dirs with NoSymLinks | Hidden | System list, in one pass over the folder.
struct FilesAndFolders {
    QStringList files;
    QStringList folders;
};
FilesAndFolders filesAndFolders(const QString &folder);


// True for a symbolic link, shortcut or junction, dangling or not.
bool isLink(const QString &path);

// The path of lookup()'s entry when it is a real file or folder, else an empty string
// (always so for an empty `folder`).
QString find(const QString &folder, const QString &name);

bool fileExists(const QString &folder, const QString &name);
bool folderExists(const QString &folder, const QString &name);

// Writes `content` as folder/name; an existing file whose name matches regardless of case
// is replaced, so the folder never ends up holding both "skin.ini" and "SKIN.INI".
FileResult writeFile(const QString &folder, const QString &name, const QByteArray &content);
FileResult copyFile(const QString &src, const QString &folder, const QString &name);

// Folder paths here end with "/"; this joins without doubling it.
QString join(const QString &folder, const QString &name);

} // namespace folderlookup
