#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QtTest>

#include <functional>

// Paths the build gives the tests: fixtures in tests/data, the committed DATA folder,
// and the folder of the built executables; and the small file helpers every suite needs.
namespace testdata {
inline QString fixture(const QString &name) { return QStringLiteral(PALOMIR_TEST_DATA "/") + name; }
inline QString sourceData() { return QStringLiteral(PALOMIR_SOURCE_DATA); }
inline QString binDir() { return QStringLiteral(PALOMIR_BIN_DIR); }

// A skin of the committed collection, with its trailing slash.
inline QString collectionSkin(const QString &skin)
{
    return sourceData() + QStringLiteral("/Collection/") + skin + QLatin1Char('/');
}

// The whole file, or empty when it cannot be read.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Copies every file below `from` to the same place below `to`; both end with a slash.
inline bool copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QDir(from).relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target))
            return false;
    }
    return true;
}

// Copies a skin folder, folders included, naming every entry as `rename` says.
inline void copySkin(const QString &from, const QString &to, const std::function<QString(const QString &)> &rename)
{
    QVERIFY(QDir().mkpath(to));
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + rename(entry.fileName());
        if (entry.isDir())
            copySkin(entry.filePath(), target, rename);
        else
            QVERIFY(QFile::copy(entry.filePath(), target));
    }
}

// Little-endian fields of a BMP header.
inline quint16 le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
inline quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}
} // namespace testdata
