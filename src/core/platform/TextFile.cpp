/*
 * Reads Windows-1252 text files as lists of lines and writes lists of lines back. readLines and
 * readHeadLines open the path with openRegularFile, then take either the whole file, refused above
 * kMaxTextFileSize, or a head that readHead cuts at a line end. They pass those bytes to
 * splitLines, which decodes each line with win1252::decode. writeLines encodes through encodeLines
 * and hands the bytes to writeFileAtomically. A failure gives nullopt and, when asked, a message
 * "cannot read <path>: <reason>".
 */
#include "platform/TextFile.h"

#include "platform/OpenFile.h"
#include "platform/Windows1252.h"

#include <QFile>

#include <algorithm>

namespace textfile {

QStringList splitLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    // Example: "a\r\nb\n\nc" gives "a", "b", "", "c"; empty bytes give an empty list.
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(win1252::decode(bytes.sliced(start, i - start)));
        // Skipping the LF of a CR LF pair keeps the pair one line end; without it an empty line
        // would appear between the two.
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(win1252::decode(bytes.sliced(start)));
    return lines;
}

std::optional<QStringList> readLines(const QString &path, QString *error)
{
    QFile file;
    if (const FileResult opened = openRegularFile(file, path); !opened) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, opened.error);
        return std::nullopt;
    }
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > kMaxTextFileSize) {
        if (error)
            *error = QStringLiteral("cannot read %1: file too large").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return splitLines(bytes);
}

QByteArray readHead(QFile &file, qint64 limit, qint64 *ignored)
{
    const qint64 size = file.size();
    QByteArray bytes = file.read(limit);
    // Example: limit 10 on "abc\ndefghijkl\n" (14 bytes) reads "abc\ndefghi", cuts it after the LF
    // at index 3 and reports 10 bytes ignored. With no line end among the bytes read, both
    // lastIndexOf calls give -1 and nothing is kept.
    if (size > bytes.size()) {
        const qsizetype end = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        bytes.truncate(end + 1);
    }
    if (ignored)
        *ignored = std::max<qint64>(0, size - bytes.size());
    return bytes;
}

std::optional<QStringList> readHeadLines(const QString &path, qint64 limit, QString *error, qint64 *ignored)
{
    QFile file;
    if (const FileResult opened = openRegularFile(file, path); !opened) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, opened.error);
        return std::nullopt;
    }
    const QByteArray bytes = readHead(file, limit, ignored);
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return splitLines(bytes);
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray out;
    for (const QString &line : lines) {
        out += win1252::encode(line);
        out += "\r\n";
    }
    return out;
}

FileResult writeLines(const QString &path, const QStringList &lines)
{
    return writeFileAtomically(path, encodeLines(lines));
}

} // namespace textfile
