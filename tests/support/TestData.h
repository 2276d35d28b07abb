#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Paths the build gives the tests: fixtures in tests/data, the committed DATA folder,
// and the folder of the built executables; and the small file helpers every suite needs.
namespace testdata {
inline QString fixture(const QString &name) { return QStringLiteral(PALOMIR_TEST_DATA "/") + name; }
inline QString sourceData() { return QStringLiteral(PALOMIR_SOURCE_DATA); }
inline QString binDir() { return QStringLiteral(PALOMIR_BIN_DIR); }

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

// Little-endian fields of a BMP header.
inline quint16 le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8); }
inline quint32 le32(const QByteArray &b, int at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}
} // namespace testdata
