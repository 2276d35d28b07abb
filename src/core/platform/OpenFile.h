#pragma once

#include "platform/SafeFile.h"

#include <QFile>
#include <QString>
#include <QStringList>

// Reading outside input safely: a skin folder may hold a FIFO, a device or a socket under a
// skin file's name, or a file or folder the system will not open.

// Opens `path` for reading, never blocking: only a regular file is opened. A FIFO, device
// or socket is refused, as is anything the system will not open, with the reason alone
// ("Permission denied", "not a regular file (a FIFO)"); `file` is open on success.
FileResult openRegularFile(QFile &file, const QString &path);

// The system's text for an error number ("No space left on device").
QString systemReason(int code);

// `path` made absolute against the working folder, however long that is (asked of the system
// without a fixed-size buffer); "" when the working folder cannot be told.
QString absolutePath(const QString &path);

namespace folderlookup {

// The entries of `folder` as filesAndFolders() sorts them, with what it leaves out: the
// entries that are neither file, folder nor link, and why the folder could not be listed.
struct Entries {
    QStringList files;
    QStringList folders;
    QStringList others; // FIFOs, devices, sockets: named like files, never to be opened
    QString error;      // the system's reason when the folder cannot be listed, else ""
};
Entries listEntries(const QString &folder);

} // namespace folderlookup
