#include "platform/FolderLookup.h"

#include "platform/OpenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#else
#include <filesystem>
#include <system_error>
#endif

namespace folderlookup {

namespace {

Entry describe(const QString &path)
{
    const QFileInfo info(path);
    if (isLink(path))
        return {path, EntryKind::Link};
    if (info.isDir())
        return {path, EntryKind::Folder};
    if (info.isFile())
        return {path, EntryKind::File};
    return {path, info.exists() ? EntryKind::Other : EntryKind::Missing};
}

// The exact name first; a dangling link does not "exist" but is still found, as the link.
QString findOne(const QString &folder, const QString &name)
{
    const QString exact = join(folder, name);
    if (QFileInfo::exists(exact) || isLink(exact))
        return exact;
    const QStringList entries = entryNames(folder);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return join(folder, entry);
    }
    return {};
}

// After the new file is in place, drop a twin that differs only in case. Never inside a folder that is a link: its files are not the skin's. A twin that is a link
// is removed as a link, which leaves its target alone.
void removeCaseTwins(const QString &folder, const QString &name, const QString &written)
{
    if (isLink(QDir::cleanPath(folder)))
        return;
    const QStringList entries = entryNames(folder, false);
    for (const QString &entry : entries) {
        if (entry == name || entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString twin = join(folder, entry);
        if (!isSameFile(twin, written))
            QFile::remove(twin);
    }
}

} // namespace

QString join(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

namespace {

// Calls `take(name, kind, linkToFolder)` for each entry of `folder` but "." and ".."; `kind`
// is Folder, Link or File (anything else), told by the entry itself where the disk says,
// else by a look that does not follow links; `linkToFolder()` looks through a link, only
// when asked.
// Returns why the folder could not be listed, or "" when it was.
template <typename Take>
QString eachEntry(const QString &folder, Take &&take)
{
    if (folder.isEmpty())
        return {};
#ifdef Q_OS_UNIX
    const QByteArray root = QFile::encodeName(folder);
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return systemReason(errno);
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) == 0)
                type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : S_ISREG(st.st_mode) ? DT_REG : DT_FIFO;
        }
        // A pipe or a device named like a skin file is no file: opening it could wait forever.
        EntryKind kind = EntryKind::Other;
        if (type == DT_REG)
            kind = EntryKind::File;
        else if (type == DT_DIR)
            kind = EntryKind::Folder;
        else if (type == DT_LNK)
            kind = EntryKind::Link;
        take(QFile::decodeName(name), kind, [&] {
            struct stat st {};
            return ::fstatat(::dirfd(dir), name, &st, 0) == 0 && S_ISDIR(st.st_mode);
        });
    }
    ::closedir(dir);
    return {};
#else
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder.toStdWString()), ec);
    if (ec)
        return QString::fromStdString(ec.message());
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const QString name = QString::fromStdWString(it->path().filename().native());
        const QString path = join(folder, name);
        std::error_code typeError;
        EntryKind kind = EntryKind::File;
        if (isLink(path))
            kind = EntryKind::Link;
        else if (it->is_directory(typeError))
            kind = EntryKind::Folder;
        take(name, kind, [&] { return QFileInfo(path).isDir(); });
    }
    return {};
#endif
}

} // namespace

QStringList entryNames(const QString &folder, bool folders)
{
    QStringList names;
    eachEntry(folder, [&](const QString &name, EntryKind kind, auto &&linkToFolder) {
        if (folders || (kind != EntryKind::Folder && !(kind == EntryKind::Link && linkToFolder())))
            names << name;
    });
    return names;
}

FilesAndFolders filesAndFolders(const QString &folder)
{
    Entries entries = listEntries(folder);
    return {std::move(entries.files), std::move(entries.folders)};
}

Entries listEntries(const QString &folder)
{
    Entries listed;
    listed.error = eachEntry(folder, [&](const QString &name, EntryKind kind, auto &&) {
        if (kind == EntryKind::File)
            listed.files << name;
        else if (kind == EntryKind::Folder)
            listed.folders << name;
        else if (kind == EntryKind::Other)
            listed.others << name;
    });
    return listed;
}

bool isLink(const QString &path)
{
    const QFileInfo info(path);
    return info.isSymLink() || info.isJunction();
}

Entry lookup(const QString &folder, const QString &name)
{
    // An unset folder holds nothing: it must never stand for the working folder.
    if (folder.isEmpty())
        return {};
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    Entry entry{folder, EntryKind::Folder};
    for (const QString &part : parts) {
        if (entry.kind != EntryKind::Folder)
            return {};
        const QString path = findOne(entry.path, part);
        if (path.isEmpty())
            return {};
        entry = describe(path);
        if (entry.kind == EntryKind::Link)
            return entry;
    }
    return entry;
}

QString find(const QString &folder, const QString &name)
{
    const Entry entry = lookup(folder, name);
    return entry.usable() ? entry.path : QString();
}

bool fileExists(const QString &folder, const QString &name)
{
    const QString path = find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool folderExists(const QString &folder, const QString &name)
{
    const QString path = find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

FileResult writeFile(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString target = join(folder, name);
    FileResult result = writeFileAtomically(target, content);
    if (result)
        removeCaseTwins(folder, name, target);
    return result;
}

FileResult copyFile(const QString &src, const QString &folder, const QString &name)
{
    const QString target = join(folder, name);
    FileResult result = copyFileAtomically(src, target);
    if (result)
        removeCaseTwins(folder, name, target);
    return result;
}

} // namespace folderlookup
