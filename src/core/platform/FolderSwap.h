#pragma once

#include "platform/SafeFile.h"

#include <QString>

#include <functional>

// Replacing a whole folder in one step: a new folder is built beside the old one (same
// parent, so the same file system) and the two are exchanged by one atomic rename. Linux
// can exchange two folders (renameat2 with RENAME_EXCHANGE) on most of its file systems;
// FAT cards, other systems and some network file systems cannot, and the caller falls back
// to replacing the files one by one under a journal (StagedFiles::commitJournaled).
namespace folderswap {

// Whether two folders of one parent can be exchanged there: probed by making the two
// empty folders `a` and `b` (which must not exist), exchanging and removing them, so that
// nothing the user sees moves. False also when tests force the journal.
bool canExchange(const QString &a, const QString &b);

// Exchanges the folders `a` and `b` (both in the same parent) in one step, then puts the
// parent's new entries on disk.
FileResult exchange(const QString &a, const QString &b);

// Renames the folder `from` to `to`, which must not exist, and puts the parent's entries on disk.
FileResult moveInto(const QString &from, const QString &to);

// Fills the empty folder `to` with what `from` holds: hard links of its files, the same
// sub-folders (with their permissions), the same symbolic links (never followed). Entries
// `skip` returns true for (given the name) are left out at the top level. False when any
// entry cannot be reproduced this way (no hard links here, a FIFO or device), and when we
// may not write into `from`.
bool mirror(const QString &from, const QString &to, const std::function<bool(const QString &name)> &skip);

// Removes the folder `path` and everything below it, never following a link.
void removeTree(const QString &path);

// Puts everything written on the file system holding `folder` on disk (one sync).
bool syncFileSystem(const QString &folder);

} // namespace folderswap
