/*
 * Unpacks a skin archive into a private temporary folder and lists the skins found in it.
 * unpackArchive reads the archive whole through readArchive and finds skin folders with
 * skinFolders. It writes every entry under a folder named after the archive inside a new
 * QTemporaryDir. The shared pointer to that directory keeps the files on disk while the result or
 * a copy of it lives. find then picks one skin by its inner folder path or by its name.
 */
#include "archive/UnpackedArchive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <array>

namespace skinarchive {

namespace {

// A folder is a skin when it directly holds a file with one of these names, compared without
// regard to case.
constexpr std::array<const char *, 6> kSkinMarks = {"skin.ini", "logo.bmp", "c_file.bmp", "desktop.bmp", "client.bmp", "c_text.bmp"};

bool marksSkin(const QString &fileName)
{
    return std::any_of(kSkinMarks.begin(), kSkinMarks.end(),
                       [&](const char *mark) { return fileName.compare(QLatin1String(mark), Qt::CaseInsensitive) == 0; });
}

UnpackedArchive failed(const QString &path, QString why)
{
    UnpackedArchive result;
    result.archivePath = path;
    result.error = std::move(why);
    return result;
}

} // namespace

// Example: "A/skin.ini", "A/logo.bmp", "B/x/desktop.bmp" and "readme.txt" give {"A/", "B/x/"}. The
// set merges repeats, and the result is sorted.
std::vector<QString> skinFolders(const std::vector<Entry> &entries)
{
    QSet<QString> found;
    for (const Entry &entry : entries) {
        if (entry.folder)
            continue;
        // With no slash, `slash` is -1, so mid(0) is the whole path and left(0) is "", the
        // archive's top.
        const qsizetype slash = entry.path.lastIndexOf(QLatin1Char('/'));
        if (marksSkin(entry.path.mid(slash + 1)))
            found.insert(entry.path.left(slash + 1));
    }
    std::vector<QString> folders(found.begin(), found.end());
    std::sort(folders.begin(), folders.end());
    return folders;
}

QString archiveBaseName(const QString &archivePath)
{
    QString name = QFileInfo(archivePath).fileName();
    for (const char *suffix : {".tar.gz", ".tar.xz", ".tgz", ".tar", ".zip", ".7z", ".rar"}) {
        // Only the first matching suffix is chopped, so "Blue.tar.gz" gives "Blue". A name that is
        // only a suffix, such as ".zip", is kept whole.
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive) && name.size() > qsizetype(qstrlen(suffix))) {
            name.chop(qstrlen(suffix));
            break;
        }
    }
    return name;
}

UnpackedArchive unpackArchive(const QString &archivePath, const Limits &limits)
{
    const Contents contents = readArchive(archivePath, limits);
    if (!contents.ok())
        return failed(archivePath, contents.error);
    const std::vector<QString> inner = skinFolders(contents.entries);
    if (inner.empty())
        return failed(archivePath, QStringLiteral("it holds no skin (no folder with skin.ini or a screen bitmap)"));

    auto copy = std::make_shared<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/palomir-archive-XXXXXX"));
    if (!copy->isValid())
        return failed(archivePath, QStringLiteral("no private folder to unpack it into (%1)").arg(copy->errorString()));
    // Everything goes under a folder named after the archive, so that a skin at the archive's
    // top is a folder of that name too, as the skin's default title is its folder's name.
    QString base = archiveBaseName(archivePath);
    // Such a base would put the skins at the temporary folder's top or above it, so "skin" is used
    // instead.
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("skin");
    const QString root = copy->path() + QLatin1Char('/') + base + QLatin1Char('/');
    QDir top(copy->path());
    if (!top.mkdir(base) || !top.cd(base))
        return failed(archivePath, QStringLiteral("no private folder to unpack it into"));
    for (const Entry &entry : contents.entries) {
        // Every part was checked by the reader, and nothing in the private folder is a link.
        const qsizetype slash = entry.path.lastIndexOf(QLatin1Char('/'));
        // A file at the top has `slash` -1, clamped to 0, so its folder is "" and no path is made.
        const QString folder = entry.folder ? entry.path : entry.path.left(std::max<qsizetype>(slash, 0));
        // mkpath fails when an earlier entry wrote a file under the name of one of these folder
        // parts.
        if (!folder.isEmpty() && !top.mkpath(folder))
            return failed(archivePath, QStringLiteral("cannot unpack \"%1\" (a file stands in its way)").arg(entry.path));
        if (entry.folder)
            continue;
        QFile file(root + entry.path);
        // NewOnly: an entry given twice, or a file where a folder was, is never written over.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return failed(archivePath, QStringLiteral("cannot unpack \"%1\" (%2)").arg(entry.path, file.errorString()));
        // A short write or failed flush refuses the archive; returning drops `copy`, whose
        // QTemporaryDir removes the partly written folder by default.
        if (file.write(entry.data) != entry.data.size() || !file.flush())
            return failed(archivePath, QStringLiteral("cannot unpack \"%1\" (%2)").arg(entry.path, file.errorString()));
    }

    UnpackedArchive result;
    result.archivePath = archivePath;
    result.copy = std::move(copy);
    for (const QString &path : inner) {
        // The skin is named after its last folder, so "A/B/" gives "B"; a skin at the top takes
        // the archive's base name.
        const QString name = path.isEmpty() ? base : path.section(QLatin1Char('/'), -2, -2);
        result.skins.push_back({name, path, root + path});
    }
    return result;
}

// An exact inner path wins over a name, and a name counts only when it is unique. For skins
// "A/blue/" and "B/blue/", find("A/blue") returns the first, while find("blue") fails with
// "several skins".
const ArchiveSkin *UnpackedArchive::find(const QString &name, QString *why) const
{
    // With no name given, a single skin is chosen without asking.
    if (name.isEmpty() && skins.size() == 1)
        return &skins.front();
    QString wanted = name;
    // The caller may give "A/blue" without the trailing slash that inner paths carry.
    if (!wanted.isEmpty() && !wanted.endsWith(QLatin1Char('/')))
        wanted += QLatin1Char('/');
    const ArchiveSkin *byName = nullptr;
    int named = 0;
    for (const ArchiveSkin &skin : skins) {
        if (!wanted.isEmpty() && skin.inner == wanted)
            return &skin;
        if (skin.name == name) {
            byName = &skin;
            ++named;
        }
    }
    if (named == 1)
        return byName;
    QStringList listed;
    for (const ArchiveSkin &skin : skins)
        listed.append(skin.inner.isEmpty() ? skin.name : skin.inner.chopped(1));
    const QString list = listed.join(QStringLiteral(", "));
    // `why` is written whenever nullptr is returned, so callers must pass a valid pointer.
    if (name.isEmpty())
        *why = QStringLiteral("it holds %1 skins; choose one: %2").arg(skins.size()).arg(list);
    else if (named > 1)
        *why = QStringLiteral("it holds several skins named \"%1\"; give the path: %2").arg(name, list);
    else
        *why = QStringLiteral("it holds no skin \"%1\"; it holds: %2").arg(name, list);
    return nullptr;
}

} // namespace skinarchive
