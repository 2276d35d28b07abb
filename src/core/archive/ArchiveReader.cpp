/*
 * Reads a skin archive, from a file or from memory, through libarchive into a Contents list of
 * entries. Any entry that breaks a rule refuses the whole archive. newReader sets up the accepted
 * formats and filters, and readArchive or readArchiveBytes opens the source. readOpened then walks
 * the headers, checks each entry's path, kind and encryption, and inflates file data in 64 KiB
 * blocks. While doing so it counts entries, total unpacked bytes and the ratio of unpacked to
 * consumed bytes. A refusal returns a Contents holding only its reason; the suffix list serves
 * file names alone, since the format is recognised by content.
 */
#include "archive/ArchiveReader.h"

#include "platform/OpenFile.h"

#include <QFile>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <memory>

namespace skinarchive {

namespace {

// Deleter for unique_ptr, so the reader is freed on every early return of the functions below.
struct ArchiveFree {
    void operator()(struct archive *a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<struct archive, ArchiveFree>;

// Serves both as the read buffer size in readOpened and as the block size given to
// archive_read_open_fd.
constexpr int kBlockSize = 64 * 1024;

ArchivePtr newReader()
{
    ArchivePtr a(archive_read_new());
    // Only the formats skins travel in, and only filters built into the library: never one
    // that would run an outside program on the input.
    archive_read_support_format_zip(a.get());
    archive_read_support_format_7zip(a.get());
    archive_read_support_format_rar(a.get());
    archive_read_support_format_rar5(a.get());
    archive_read_support_format_tar(a.get());
    archive_read_support_filter_gzip(a.get());
    archive_read_support_filter_xz(a.get());
    archive_read_support_filter_none(a.get());
    return a;
}

// The library's last error text, or "unreadable" when it gives none.
QString libraryReason(struct archive *a)
{
    const char *text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QStringLiteral("unreadable");
}

// Prefers the UTF-8 name and falls back to the raw one in the local 8-bit encoding; with neither,
// the name is "", which readOpened refuses unless the entry is a folder.
QString entryName(struct archive_entry *entry)
{
    if (const char *utf8 = archive_entry_pathname_utf8(entry))
        return QString::fromUtf8(utf8);
    if (const char *raw = archive_entry_pathname(entry))
        return QString::fromLocal8Bit(raw);
    return {};
}

// The entry's path with "/" between its parts, or "" with `why` set when it could leave the
// folder it is unpacked into. Backslashes count as separators: archives made on Windows use them.
QString cleanPath(QString raw, QString *why)
{
    raw.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A letter followed by a colon, as in "C:x" or "C:/x", counts as absolute just like a leading
    // slash.
    const bool drive = raw.size() >= 2 && raw.at(1) == QLatin1Char(':') && raw.at(0).isLetter();
    if (raw.startsWith(QLatin1Char('/')) || drive) {
        *why = QStringLiteral("an absolute path");
        return {};
    }
    QStringList parts;
    // Empty parts from "a//b" or a trailing slash and "." parts are dropped, so "./skin\\logo.bmp"
    // becomes "skin/logo.bmp". Any ".." part refuses the entry, even "a/../b", which would stay
    // inside.
    for (const QString &part : raw.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            *why = QStringLiteral("a path that leaves the archive (\"..\")");
            return {};
        }
        parts.append(part);
    }
    return parts.join(QLatin1Char('/'));
}

// Why an entry of this kind is never unpacked, or "" for a file or folder.
QString refusedKind(struct archive_entry *entry)
{
    // Checked before the file type: an entry with a hard-link target is refused whatever type it
    // reports.
    if (archive_entry_hardlink(entry))
        return QStringLiteral("a hard link");
    switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
    case AE_IFDIR:
        return {};
    case AE_IFLNK:
        return QStringLiteral("a link");
    case AE_IFCHR:
    case AE_IFBLK:
        return QStringLiteral("a device");
    case AE_IFIFO:
        return QStringLiteral("a FIFO");
    case AE_IFSOCK:
        return QStringLiteral("a socket");
    default:
        break;
    }
    return QStringLiteral("neither a file nor a folder");
}

Contents refusal(QString why)
{
    Contents refused;
    refused.error = std::move(why);
    return refused;
}

// Three significant digits, so the default limit 64*1024*1024 prints as "64 MiB".
QString mib(qint64 bytes)
{
    return QString::number(bytes / (1024.0 * 1024.0), 'g', 3) + QStringLiteral(" MiB");
}

Contents readOpened(struct archive *a, const Limits &limits)
{
    Contents contents;
    qint64 total = 0;
    int count = 0;
    std::array<char, kBlockSize> block;
    for (;;) {
        struct archive_entry *entry = nullptr;
        const int status = archive_read_next_header(a, &entry);
        if (status == ARCHIVE_EOF)
            break;
        // A header read with a warning is accepted; anything worse ends the read, and encryption
        // is tested first for a clearer reason.
        if (status < ARCHIVE_WARN) {
            if (archive_read_has_encrypted_entries(a) > 0)
                return refusal(QStringLiteral("it is encrypted; encrypted archives are not opened"));
            return refusal(QStringLiteral("damaged or not a skin archive (%1)").arg(libraryReason(a)));
        }
        // Counted before any other check, so "./" entries that are skipped still count; with the
        // default 2000, the 2001st header refuses the archive.
        if (++count > limits.maxEntries)
            return refusal(QStringLiteral("more than %1 entries").arg(limits.maxEntries));

        const QString raw = entryName(entry);
        QString why;
        const QString path = cleanPath(raw, &why);
        if (!why.isEmpty())
            return refusal(QStringLiteral("the entry \"%1\" has %2").arg(raw, why));
        why = refusedKind(entry);
        if (!why.isEmpty())
            return refusal(QStringLiteral("the entry \"%1\" is %2, which is never unpacked").arg(raw, why));
        if (archive_entry_is_encrypted(entry))
            return refusal(QStringLiteral("the entry \"%1\" is encrypted; encrypted archives are not opened").arg(raw));

        Entry out;
        out.path = path;
        out.folder = archive_entry_filetype(entry) == AE_IFDIR;
        // A path that cleaned to "" is the top folder itself when it is a folder; a file with such
        // a path has no name to unpack to.
        if (path.isEmpty()) {
            if (out.folder)
                continue; // "./": the top itself
            return refusal(QStringLiteral("an entry has no name"));
        }
        const auto tooBig = [&] {
            return refusal(QStringLiteral("more than %1 unpacked").arg(mib(limits.maxBytes)));
        };
        if (!out.folder) {
            // A declared size past the limit is refused before anything is inflated.
            if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > limits.maxBytes - total)
                return tooBig();
            for (;;) {
                // Returns 0 at the end of the entry's data and a negative value on a read error.
                const la_ssize_t got = archive_read_data(a, block.data(), block.size());
                if (got == 0)
                    break;
                if (got < 0) {
                    if (archive_entry_is_encrypted(entry) || archive_read_has_encrypted_entries(a) > 0)
                        return refusal(QStringLiteral("the entry \"%1\" is encrypted; encrypted archives are not opened").arg(raw));
                    return refusal(QStringLiteral("the entry \"%1\" is damaged (%2)").arg(raw, libraryReason(a)));
                }
                total += got;
                // `total` runs over all entries, so maxBytes caps the whole archive, not each
                // file.
                if (total > limits.maxBytes)
                    return tooBig();
                // archive_filter_bytes with -1 gives the raw input bytes consumed so far, counted
                // as at least ratioFloor. With the defaults, 65536 × 200 allows 12.5 MiB unpacked
                // before a small archive can trip the ratio.
                const qint64 read = std::max<qint64>(archive_filter_bytes(a, -1), limits.ratioFloor);
                if (total > read * limits.maxRatio)
                    return refusal(QStringLiteral("it unpacks to more than %1 times its size").arg(limits.maxRatio));
                // Data is kept only after both limits passed for this block.
                out.data.append(block.data(), got);
            }
        }
        // Folder entries are kept with empty data.
        contents.entries.push_back(std::move(out));
    }
    return contents;
}

} // namespace

Contents readArchive(const QString &path, const Limits &limits)
{
    // Only a regular file: a FIFO or device named like an archive would block or never end.
    QFile file;
    // `file` stays open until readOpened returns, because libarchive reads through its descriptor.
    if (const FileResult opened = openRegularFile(file, path); !opened)
        return refusal(opened.error);
    ArchivePtr a = newReader();
    if (archive_read_open_fd(a.get(), file.handle(), kBlockSize) != ARCHIVE_OK)
        return refusal(QStringLiteral("damaged or not a skin archive (%1)").arg(libraryReason(a.get())));
    return readOpened(a.get(), limits);
}

Contents readArchiveBytes(const QByteArray &bytes, const Limits &limits)
{
    ArchivePtr a = newReader();
    // The memory is read in place; `bytes` outlives the reader because readOpened finishes within
    // this call.
    if (archive_read_open_memory(a.get(), bytes.constData(), size_t(bytes.size())) != ARCHIVE_OK)
        return refusal(QStringLiteral("damaged or not a skin archive (%1)").arg(libraryReason(a.get())));
    return readOpened(a.get(), limits);
}

namespace {
constexpr std::array<const char *, 7> kSuffixes = {".zip", ".7z", ".rar", ".tar", ".tar.gz", ".tgz", ".tar.xz"};
}

bool hasArchiveSuffix(const QString &fileName)
{
    return std::any_of(kSuffixes.begin(), kSuffixes.end(), [&](const char *suffix) {
        return fileName.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    });
}

// With the suffixes above this gives "*.zip *.7z *.rar *.tar *.tar.gz *.tgz *.tar.xz".
QString archivePatterns()
{
    QStringList patterns;
    for (const char *suffix : kSuffixes)
        patterns.append(QLatin1Char('*') + QLatin1String(suffix));
    return patterns.join(QLatin1Char(' '));
}

} // namespace skinarchive
