/*
 * Lists a folder through std::filesystem in the order the directory iterator returns, converting
 * paths to and from QString for each platform. entries and files share one walk that skips hidden
 * entries and, for files, entries that are not regular files or lack the extension. Each call
 * takes an error_code, so failures set Listing::ok instead of throwing.
 */
#include "library/FolderListing.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace folderlisting {

namespace {

namespace fs = std::filesystem;

fs::path toPath(const QString &path)
{
#ifdef Q_OS_WIN
    return fs::path(path.toStdWString());
#else
    return fs::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromPath(const fs::path &path)
{
#ifdef Q_OS_WIN
    return QString::fromStdWString(path.native());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

enum class Kind { Any, PlainFile };

Listing list(const QString &folder, Kind kind, const QString &extension)
{
    Listing listing;
    std::error_code ec;
    const fs::path root = toPath(folder);
    const fs::file_status status = fs::status(root, ec);
    // Tested before ec, because a missing path can set ec as well; it must read as an empty
    // folder, not a failure.
    if (status.type() == fs::file_type::not_found)
        return listing; // missing: nothing to list, as an empty folder
    if (ec) { // e.g. a name too long for the file system: the folder cannot be read
        listing.ok = false;
        return listing;
    }
    // A path that exists but is no folder lists nothing and still counts as read.
    if (!fs::is_directory(status))
        return listing;
    fs::directory_iterator it(root, ec);
    if (ec) {
        listing.ok = false;
        return listing;
    }
    // An error from a failed step lands in ec, which is tested after the loop to mark the listing
    // as cut short.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const QString name = fromPath(it->path().filename());
        if (QFileInfo(fromPath(it->path())).isHidden())
            continue;
        if (kind == Kind::PlainFile) {
            std::error_code typeError;
            // typeError is kept apart, so an entry whose type cannot be read is skipped without
            // failing the whole listing.
            if (!it->is_regular_file(typeError))
                continue;
            if (!extension.isEmpty() && !name.endsWith(extension, Qt::CaseInsensitive))
                continue;
        }
        listing.names.append(name);
    }
    if (ec)
        listing.ok = false;
    return listing;
}

} // namespace

Listing entries(const QString &folder)
{
    return list(folder, Kind::Any, QString());
}

Listing files(const QString &folder, const QString &extension)
{
    return list(folder, Kind::PlainFile, extension);
}

QString withoutExtension(const QString &name, const QString &extension)
{
    // The whole extension is compared regardless of case: "Deutsch.INI" with ".ini" loses its last
    // 4 characters.
    return name.endsWith(extension, Qt::CaseInsensitive) ? name.left(name.size() - extension.size()) : name;
}

bool isSkinEntry(const QString &name)
{
    return name != QLatin1String(".") && name != QLatin1String("..") && name != QLatin1String("Thumbs.db");
}

} // namespace folderlisting
