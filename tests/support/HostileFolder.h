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

// The header of a 1-bit BMP of `size` with a few bytes of pixels behind it: a hundred bytes
// on disk promising millions of pixels.
inline QByteArray monoBmpHeader(QSize size)
{
    const auto le32 = [](QByteArray &out, quint32 v) {
        for (int i = 0; i < 4; ++i)
            out += char((v >> (8 * i)) & 0xFF);
    };
    const quint32 stride = quint32((size.width() + 31) / 32 * 4);
    const quint32 pixels = stride * quint32(size.height());
    QByteArray bytes("BM");
    le32(bytes, 62 + pixels);
    le32(bytes, 0);
    le32(bytes, 62);
    le32(bytes, 40);
    le32(bytes, quint32(size.width()));
    le32(bytes, quint32(size.height()));
    le32(bytes, 1 | (1u << 16)); // one plane, one bit per pixel
    le32(bytes, 0);
    le32(bytes, pixels);
    le32(bytes, 2835);
    le32(bytes, 2835);
    le32(bytes, 2);
    le32(bytes, 0);
    le32(bytes, 0);          // black
    le32(bytes, 0x00FFFFFF); // white
    return bytes + QByteArray(64, char(0x55));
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
