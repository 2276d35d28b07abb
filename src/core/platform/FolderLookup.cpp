#include "platform/FolderLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QStringList entryNames(const QString &folder, bool folders)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
#ifdef Q_OS_UNIX
    const QByteArray root = QFile::encodeName(folder);
    DIR *dir = ::opendir(root.constData());
    if (!dir)
        return names;
    while (const dirent *entry = ::readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0')))
            continue;
        if (!folders) {
            // The type comes with the entry; only a link (or a disk that does not say) is
            // looked through, to its target.
            bool isFolder = entry->d_type == DT_DIR;
            if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
                struct stat st {};
                isFolder = ::fstatat(::dirfd(dir), name, &st, 0) == 0 && S_ISDIR(st.st_mode);
            }
            if (isFolder)
                continue;
        }
        names << QFile::decodeName(name);
    }
    ::closedir(dir);
#else
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder.toStdWString()), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!folders && it->is_directory(typeError))
            continue;
        names << QString::fromStdWString(it->path().filename().native());
    }
#endif
    return names;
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
