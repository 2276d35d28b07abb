/*
 * Builds a zip archive in memory with libarchive. Every parent folder of each given path is added
 * as an entry of its own, all entries are sorted by path, and each is written through a callback
 * that appends to a QByteArray. Every entry gets the same fixed time and fixed permissions, so the
 * same files give the same bytes. The writer and each entry are held by unique_ptrs whose deleters
 * free them on every return.
 */
#include "archive/ZipWriter.h"

#include <QSet>
#include <QStringList>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace skinarchive {

namespace {

// 2000-01-01 00:00:00 UTC: any fixed time, after the 1980 start of the zip format's clock.
constexpr time_t kFixedTime = 946684800;

struct WriterFree {
    void operator()(struct archive *a) const { archive_write_free(a); }
};
struct EntryFree {
    void operator()(struct archive_entry *e) const { archive_entry_free(e); }
};

// libarchive's write callback: `client` is the QByteArray given to archive_write_open, and
// returning the full length tells libarchive every byte was taken.
la_ssize_t appendTo(struct archive *, void *client, const void *buffer, size_t length)
{
    static_cast<QByteArray *>(client)->append(static_cast<const char *>(buffer), qsizetype(length));
    return la_ssize_t(length);
}

} // namespace

QByteArray zipBytes(std::vector<ZipFile> files)
{
    // Every folder on the way to a file is an entry too, ending with "/".
    QSet<QString> folders;
    for (const ZipFile &file : files) {
        QString folder = file.path;
        // Trace for "a/b/c.bmp": cut at the last slash gives "a/b", so "a/b/" is added; then "a",
        // so "a/" is added; "a" has no slash and the loop stops. `slash > 0` means a slash at
        // index 0 makes no entry.
        for (qsizetype slash = folder.lastIndexOf(QLatin1Char('/')); slash > 0; slash = folder.lastIndexOf(QLatin1Char('/'))) {
            folder.truncate(slash);
            folders.insert(folder + QLatin1Char('/'));
        }
    }
    // The set holds each shared folder once; a folder entry carries no data.
    for (const QString &folder : std::as_const(folders))
        files.push_back({folder, {}});
    // QSet's order is not fixed, so this sort fixes the order; a folder like "a/" is a prefix of
    // "a/b.bmp" and so sorts before what it holds.
    std::sort(files.begin(), files.end(), [](const ZipFile &a, const ZipFile &b) { return a.path < b.path; });

    QByteArray out;
    std::unique_ptr<struct archive, WriterFree> a(archive_write_new());
    archive_write_set_format_zip(a.get());
    archive_write_set_options(a.get(), "zip:compression=deflate,hdrcharset=UTF-8");
    // One byte per last block: the final block is not padded, so the output ends where the zip
    // ends.
    archive_write_set_bytes_in_last_block(a.get(), 1);
    archive_write_open(a.get(), &out, nullptr, &appendTo, nullptr);
    for (const ZipFile &file : files) {
        std::unique_ptr<struct archive_entry, EntryFree> e(archive_entry_new());
        const bool folder = file.path.endsWith(QLatin1Char('/'));
        archive_entry_set_pathname_utf8(e.get(), file.path.toUtf8().constData());
        archive_entry_set_filetype(e.get(), folder ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e.get(), folder ? 0755 : 0644);
        archive_entry_set_mtime(e.get(), kFixedTime, 0);
        // Only files get a size; a folder entry stays zero-length.
        if (!folder)
            archive_entry_set_size(e.get(), file.data.size());
        archive_write_header(a.get(), e.get());
        // An empty file has its header written and no data call.
        if (!folder && !file.data.isEmpty())
            archive_write_data(a.get(), file.data.constData(), size_t(file.data.size()));
    }
    archive_write_close(a.get());
    return out;
}

} // namespace skinarchive
