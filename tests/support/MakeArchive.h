/*
 * Builds archives in memory with libarchive from a list of items, and turns a folder on disk into
 * such items. make picks the format and filters from a name and writes one header per item with
 * fixed time and permissions. It then writes the data of non-empty files and gathers every emitted
 * block into one QByteArray through its write callback.
 */
#pragma once

// Archives made by the tests themselves with libarchive's writer, hostile ones included.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <archive.h>
#include <archive_entry.h>

#include <vector>

namespace makearchive {

// Each kind is one case of make's switch; only Link and HardLink read target.
enum class Kind { File, Folder, Link, HardLink, Fifo, Device };

struct Item {
    QByteArray path;
    QByteArray data;          // a file's content
    Kind kind = Kind::File;
    QByteArray target = {};   // a link's target
};

inline Item file(const QByteArray &path, const QByteArray &data) { return {path, data}; }
inline Item folder(const QByteArray &path) { return {path, {}, Kind::Folder}; }

// format: "zip", "7zip", "tar", "tar.gz", "tar.xz"; password: a zip whose entries are encrypted.
inline QByteArray make(const char *format, const std::vector<Item> &items, const char *password = nullptr)
{
    struct archive *a = archive_write_new();
    const QByteArray f(format);
    // Every other name, "tar" or an unknown one, gives a restricted pax tar.
    if (f == "zip")
        archive_write_set_format_zip(a);
    else if (f == "7zip")
        archive_write_set_format_7zip(a);
    else
        archive_write_set_format_pax_restricted(a);
    // Only these two names add compression; plain "tar" stays uncompressed.
    if (f == "tar.gz")
        archive_write_add_filter_gzip(a);
    if (f == "tar.xz")
        archive_write_add_filter_xz(a);
    if (password) {
        archive_write_set_options(a, "zip:encryption=zipcrypt");
        archive_write_set_passphrase(a, password);
    }
    // Setting one byte per last block stops padding, so out holds only what was written.
    archive_write_set_bytes_in_last_block(a, 1);
    QByteArray out;
    // The client is &out, and the callback appends each block and reports all of it written. No
    // open or close callback is given.
    archive_write_open(
        a, &out, nullptr,
        [](struct archive *, void *client, const void *buffer, size_t length) -> la_ssize_t {
            static_cast<QByteArray *>(client)->append(static_cast<const char *>(buffer), qsizetype(length));
            return la_ssize_t(length);
        },
        nullptr);
    for (const Item &item : items) {
        struct archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, item.path.constData());
        // Every entry gets this same time and 0644, so the archive does not carry the run's clock.
        archive_entry_set_mtime(e, 1700000000, 0);
        archive_entry_set_perm(e, 0644);
        switch (item.kind) {
        case Kind::File:
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_size(e, item.data.size());
            break;
        case Kind::Folder:
            archive_entry_set_filetype(e, AE_IFDIR);
            archive_entry_set_perm(e, 0755);
            break;
        case Kind::Link:
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, item.target.constData());
            break;
        case Kind::HardLink:
            archive_entry_set_filetype(e, AE_IFREG);
            // A hard link is a regular entry of size 0 naming its target; no data follows, since
            // only File items write any.
            archive_entry_set_hardlink(e, item.target.constData());
            archive_entry_set_size(e, 0);
            break;
        case Kind::Fifo:
            archive_entry_set_filetype(e, AE_IFIFO);
            break;
        case Kind::Device:
            archive_entry_set_filetype(e, AE_IFCHR);
            archive_entry_set_rdev(e, 0x0103);
            break;
        }
        archive_write_header(a, e);
        if (item.kind == Kind::File && !item.data.isEmpty())
            archive_write_data(a, item.data.constData(), size_t(item.data.size()));
        archive_entry_free(e);
    }
    // Closing flushes the last blocks through the callback, so out is complete only after this.
    archive_write_close(a);
    archive_write_free(a);
    return out;
}

// Every file of `folder`, as items under `prefix` ("Skin/").
inline std::vector<Item> folderItems(const QString &folder, const QByteArray &prefix)
{
    std::vector<Item> items;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // For example, prefix "Skin/" and file img/a.bmp below folder give "Skin/img/a.bmp". Only
        // readable files are listed, so empty folders are left out.
        items.push_back(file(prefix + QDir(folder).relativeFilePath(path).toUtf8(), f.readAll()));
    }
    return items;
}

} // namespace makearchive
