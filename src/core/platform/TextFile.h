#pragma once

#include "platform/SafeFile.h"

#include <QStringList>

#include <optional>

class QFile;

// Windows-1252 text files, read and written line by line.
namespace textfile {

// CR LF, CR and LF alone each end a line; the end of the data ends the last line.
// A final line end does not start an extra empty line.
QStringList splitLines(QByteArrayView bytes);

// Trims spaces only: the skin and option formats never treat tabs or other blanks as padding.
inline QStringView trimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.sliced(begin, end - begin);
}

// Files larger than this are refused rather than read: no text file of ours comes near it.
constexpr qint64 kMaxTextFileSize = 256ll * 1024 * 1024;

// nullopt when the file cannot be opened or read.
std::optional<QStringList> readLines(const QString &path, QString *error = nullptr);

// The first `limit` bytes of the open `file` at most, ending at the last line end within
// them when the file is longer (no line is read in part); *ignored gets the bytes left out.
QByteArray readHead(QFile &file, qint64 limit, qint64 *ignored = nullptr);
// readLines() of those bytes only: the rest of the file is never read.
std::optional<QStringList> readHeadLines(const QString &path, qint64 limit, QString *error = nullptr,
                                         qint64 *ignored = nullptr);

// Every line followed by CR LF; characters Windows-1252 lacks become "?".
QByteArray encodeLines(const QStringList &lines);
FileResult writeLines(const QString &path, const QStringList &lines);

} // namespace textfile
