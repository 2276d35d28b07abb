#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>

// Skin files are named regardless of case, as on the memory card's file system; on a
// case-sensitive disk we look the name up ourselves.
namespace folderlookup {

// Path of the entry of `folder` named `name` regardless of case (an exact match wins),
// or an empty string when there is none (always so for an empty `folder`). `name` may hold "/"-separated parts ("ico/bmp.bmp"),
// each looked up in turn.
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
