#pragma once

#include "archive/ArchiveReader.h"

#include <QString>

#include <memory>
#include <vector>

class QTemporaryDir;

namespace skinarchive {

// A skin inside an archive: a folder holding skin.ini or, without one, any of the screen
// bitmaps, at any depth.
struct ArchiveSkin {
    QString name;   // the folder's name; for a skin at the archive's top, the archive's name
    QString inner;  // its path inside the archive, "" at the top, else ending with "/"
    QString folder; // the unpacked copy, absolute, ending with "/"
};

// Where a skin opened from an archive came from, for its load report.
struct ArchiveOrigin {
    QString archive; // the archive's path; "" for a skin opened from a folder
    QString inner;   // the skin's folder inside it, "" at its top, else ending with "/"
    friend bool operator==(const ArchiveOrigin &, const ArchiveOrigin &) = default;
};

// An archive unpacked into a private temporary folder (readable by its owner alone),
// removed when the last copy of this value goes: a skin opened from it is read from there,
// and a save goes elsewhere.
struct UnpackedArchive {
    QString archivePath;
    QString error;                  // why it cannot be opened (without its name), or ""
    std::vector<ArchiveSkin> skins; // sorted by inner path; at least one when ok()
    std::shared_ptr<QTemporaryDir> copy;

    bool ok() const { return error.isEmpty(); }
    // The skin called `name` (its name or its inner path, with or without the last "/"),
    // the only skin when `name` is "" and there is one; else nullptr with `error` naming the
    // skins to choose from.
    const ArchiveSkin *find(const QString &name, QString *error) const;
};

UnpackedArchive unpackArchive(const QString &archivePath, const Limits &limits = {});

// The skin folders among the entries, as inner paths ("" for the top, else ending with "/"),
// sorted.
std::vector<QString> skinFolders(const std::vector<Entry> &entries);

// The archive's file name without its archive suffix ("Aurore.tar.gz" -> "Aurore").
QString archiveBaseName(const QString &archivePath);

} // namespace skinarchive
