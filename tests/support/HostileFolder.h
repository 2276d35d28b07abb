#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMap>
#include <QSize>
#include <QString>

#include <unistd.h>

// Pieces of the skin folders an attacker would share: pictures that promise far more than
// they weigh, and a way to prove that nothing outside a folder changed.
namespace hostile {

// A 1-bit PNG of `size`: a few kilobytes on disk for millions of pixels once decoded.
inline QByteArray monoPng(QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(image);
    return bytes;
}

// Every entry below `folder`, links not followed: a file's bytes, a link's target, or a
// folder marker. Two equal snapshots mean nothing was created, changed or removed.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = QDir(folder).relativeFilePath(path);
        if (info.isSymLink()) {
            entries.insert(key, "link -> " + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            entries.insert(key, "folder");
        } else {
            QFile file(path);
            entries.insert(key, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        }
    }
    return entries;
}

// Permissions do not stop the superuser: the unreadable cases cannot be made as root.
inline bool runningAsRoot() { return ::geteuid() == 0; }

} // namespace hostile
