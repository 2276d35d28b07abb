/*
 * Turns the two roots into item paths and prepares the per-user folder. forApplication finds the
 * program folder, the per-user location and the installed data, and locate chooses between
 * portable and installed. path() then joins an item's root with its name from kItems, found
 * through defOf. prepareUserData runs after that, copying each copied item the user lacks and
 * never overwriting one.
 */
#include "app/AppPaths.h"

#include "platform/FolderLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Normalises to forward slashes with one trailing slash, so names can be appended directly:
// C:\Skins becomes C:/Skins/.
QString asFolder(const QString &path)
{
    QString folder = QDir::fromNativeSeparators(path);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString nameOf(const AppPaths::ItemDef &def)
{
    return QString::fromLatin1(def.name.data(), qsizetype(def.name.size()));
}

// Linear search of kItems; each Item value has a row, so the end of the loop is not reached.
const AppPaths::ItemDef &defOf(AppPaths::Item item)
{
    for (const auto &def : AppPaths::kItems) {
        if (def.item == item)
            return def;
    }
    Q_UNREACHABLE();
}

// Copies the folder `from` to `to`, which does not exist yet, through a temporary name so
// that an interrupted copy is not taken for a complete one at the next start.
bool copyFolder(const QString &from, const QString &to, QString *failed)
{
    // For to = /u/Collection/, the copy is built in /u/Collection.partial/. Leftovers of an
    // earlier interrupted copy are removed first.
    const QString partial = to.chopped(1) + QStringLiteral(".partial/");
    QDir(partial).removeRecursively();
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    if (!QDir().mkpath(partial)) {
        *failed = partial;
        return false;
    }
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            continue; // the installed data has none; never follow one out of it
        const QString target = partial + QDir(from).relativeFilePath(entry.filePath());
        const bool made = entry.isDir() ? QDir().mkpath(target) : QFile::copy(entry.filePath(), target);
        if (!made) {
            *failed = target;
            QDir(partial).removeRecursively();
            return false;
        }
        // Copied files may keep the read-only mode of the installed data, so the owner is given
        // write access.
        if (entry.isFile())
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
    }
    // The trailing slashes are dropped for the rename. Only a complete copy gets the final name,
    // and a failure removes the partial folder.
    if (!QDir().rename(partial.chopped(1), to.chopped(1))) {
        *failed = to;
        QDir(partial).removeRecursively();
        return false;
    }
    return true;
}

} // namespace

// Both roots are the same DATA folder, which is what makes isPortable true.
AppPaths::AppPaths(const QString &programFolder)
    : m_program(asFolder(programFolder)), m_installed(m_program + QStringLiteral("DATA/")), m_user(m_installed)
{
}

AppPaths::AppPaths(const QString &programFolder, const QString &installedData, const QString &userData)
    : m_program(asFolder(programFolder)), m_installed(asFolder(installedData)), m_user(asFolder(userData))
{
}

// A DATA folder beside the program that exists and is writable makes the program portable. A
// read-only one still serves as the installed data in place of `installedData`.
AppPaths AppPaths::locate(const QString &programFolder, const QString &installedData, const QString &userData)
{
    const AppPaths portable(programFolder);
    const QFileInfo beside(portable.installedDataFolder());
    if (beside.isDir() && beside.isWritable())
        return portable;
    return AppPaths(programFolder, beside.isDir() ? beside.filePath() : installedData, userData);
}

QString AppPaths::installedDataFor(const QString &programFolder)
{
    // The build gives the installed data's place relative to the installed executables, so
    // that a package installed under any prefix finds it.
    return asFolder(QDir::cleanPath(asFolder(programFolder) + QStringLiteral(PALOMIR_DATA_FROM_BIN)));
}

AppPaths AppPaths::forApplication()
{
    const QString program = QCoreApplication::applicationDirPath();
    // AppDataLocation follows the application's name; both executables share one folder.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(applicationName());
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Restored so that the running program keeps its own name for everything else.
    QCoreApplication::setApplicationName(name);
    return locate(program, installedDataFor(program), user);
}

AppPaths::Root AppPaths::rootOf(Item item)
{
    return defOf(item).root;
}

QString AppPaths::path(Item item) const
{
    const ItemDef &def = defOf(item);
    return rootFolder(def.root) + nameOf(def);
}

QStringList AppPaths::describe() const
{
    QStringList lines;
    for (const auto &def : kItems) {
        // A portable program labels every item portable, since both roots are one folder.
        const QString from = isPortable() ? QStringLiteral("portable")
                             : def.root == Root::Installed ? QStringLiteral("installed")
                                                           : QStringLiteral("per-user");
        lines.append(QStringLiteral("%1 (%2)").arg(QDir::toNativeSeparators(path(def.item)), from));
    }
    return lines;
}

// Does nothing when portable. Items whose target exists or whose source is missing are skipped.
// The first failure stops the run and reports the failing path, with `copied` listing what was
// copied before it.
PrepareUserDataResult prepareUserData(const AppPaths &paths)
{
    PrepareUserDataResult result;
    if (paths.isPortable())
        return result;
    if (!QDir().mkpath(paths.userDataFolder())) {
        result.ok = false;
        result.error = paths.userDataFolder();
        return result;
    }
    for (const auto &def : AppPaths::kItems) {
        if (!def.copied)
            continue;
        const QString target = paths.path(def.item);
        const QString source = paths.installedDataFolder() + nameOf(def);
        if (QFileInfo::exists(target) || !QFileInfo::exists(source))
            continue;
        QString failed = target;
        // kItems marks a folder by its trailing slash.
        const bool folder = def.name.ends_with('/');
        bool ok = false;
        if (folder) {
            ok = copyFolder(source, target, &failed);
        } else {
            ok = QFile::copy(source, target);
            if (ok)
                QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
        }
        if (!ok) {
            result.ok = false;
            result.error = QDir::toNativeSeparators(failed);
            return result;
        }
        result.copied.append(nameOf(def));
    }
    return result;
}

QString AppPaths::languageFile(const QString &language) const
{
    const QString name = language + QStringLiteral(".ini");
    // An empty language skips the lookup and yields the language folder with ".ini" appended.
    const QString found = language.isEmpty() ? QString() : folderlookup::find(languageFolder(), name);
    return found.isEmpty() ? languageFolder() + name : found;
}
