#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Reading skin archives (.zip, .7z, .rar, .tar, .tar.gz/.tgz, .tar.xz) found on the web:
// every archive is outside input. Nothing here writes to disk; an archive is read whole into
// memory within the limits below, and any entry that could escape a folder, any link,
// device or FIFO, and any encrypted entry refuses the whole archive.
namespace skinarchive {

struct Limits {
    qint64 maxBytes = 64 * 1024 * 1024; // unpacked, all entries together
    int maxEntries = 2000;              // files and folders
    // A bomb gives far more than it takes: the bytes unpacked so far may be at most this
    // many times the archive bytes read so far, counted as at least `ratioFloor`, so that a
    // small archive of plain, well-compressed pictures still opens.
    int maxRatio = 200;
    qint64 ratioFloor = 64 * 1024;
};

struct Entry {
    QString path;        // relative, "/" between parts, no "", "." or ".." part
    bool folder = false; // a folder entry holds no data
    QByteArray data;
};

struct Contents {
    std::vector<Entry> entries; // in archive order; empty on a refusal
    QString error;              // why the archive was refused (without its name), or ""

    bool ok() const { return error.isEmpty(); }
};

// The archive at `path`, of any format above, recognised by its content.
Contents readArchive(const QString &path, const Limits &limits = {});
// The same from bytes in memory.
Contents readArchiveBytes(const QByteArray &bytes, const Limits &limits = {});

// Whether a file name ends as a readable archive's does (case-insensitive): for file
// dialogs and drops, which offer archives beside skin folders.
bool hasArchiveSuffix(const QString &fileName);
// The dialog patterns of those suffixes: "*.zip *.7z ...".
QString archivePatterns();

} // namespace skinarchive
