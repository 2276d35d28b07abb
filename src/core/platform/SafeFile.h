#pragma once

#include <QByteArray>
#include <QString>

// Every file the program writes goes through here: the new content is written beside the
// target and renamed over it, so a crash, a full disk or a read-only target never leaves
// a truncated file where a good one stood. A symbolic link at the target is replaced by a
// real file; its target is never written.
struct FileResult {
    bool ok = true;
    QString error; // a readable reason when !ok

    static FileResult failure(QString why) { return {false, std::move(why)}; }
    explicit operator bool() const { return ok; }
};

FileResult writeFileAtomically(const QString &path, const QByteArray &content);

// Copies src to dst the same way: dst is replaced only once the full copy is on disk.
FileResult copyFileAtomically(const QString &src, const QString &dst);

// Same device and inode (or the same file on a case-insensitive disk): copying would be a no-op.
bool isSameFile(const QString &a, const QString &b);
