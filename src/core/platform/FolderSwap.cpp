/*
 * Replaces a folder in one step where the system allows it. canExchange probes a parent with two
 * throwaway folders to learn whether renameat2 can exchange there. exchange swaps a built folder
 * with the live one, and moveInto renames a new folder into a free name; each then fsyncs the
 * parent so the new entries survive a crash. mirror builds the new folder cheaply out of hard
 * links, matching sub-folders and copied symbolic links. Without Linux, canExchange is false and
 * exchange fails; without Unix, mirror is false and the syncs succeed without doing anything.
 */
#include "platform/FolderSwap.h"

#include "platform/OpenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/syscall.h>
#endif

namespace folderswap {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// cleanPath comes first so that a trailing slash does not count as a level: "a/b/" becomes "a/b",
// whose parent is "a".
QString parentOf(const QString &path)
{
    return QFileInfo(QDir::cleanPath(path)).path();
}

#ifdef Q_OS_LINUX
// Returns 0 on success, or -1 with errno set. Relative names resolve against the working folder
// (AT_FDCWD).
int renameExchange(const QByteArray &a, const QByteArray &b)
{
    return int(::syscall(SYS_renameat2, AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_EXCHANGE));
}
#endif

#ifdef Q_OS_UNIX
// `sync` (fsync: the folder's entries; syncfs: its whole file system) run on the folder.
bool syncThrough(const QString &folder, int (*sync)(int))
{
    // O_DIRECTORY makes the open fail on anything but a folder. A read-only descriptor is enough
    // to sync it.
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The result reflects only the sync; the close that follows is not checked.
    const bool ok = sync(fd) == 0;
    ::close(fd);
    return ok;
}
#endif

bool syncFolder(const QString &folder)
{
#ifdef Q_OS_UNIX
    return syncThrough(folder, ::fsync);
#else
    Q_UNUSED(folder);
    return true;
#endif
}

#ifdef Q_OS_UNIX
// Recursive. Only the top call gets `skip`, because sub-folders pass nullptr. The walk stops at
// the first failure and leaves whatever it already made in `to`.
bool mirrorInto(const QByteArray &from, const QByteArray &to, const std::function<bool(const QString &)> *skip)
{
    DIR *dir = ::opendir(from.constData());
    if (!dir)
        return false;
    bool ok = true;
    while (ok) {
        // readdir returns null both at the end and on error, so only a cleared errno tells the two
        // apart.
        errno = 0;
        const dirent *entry = ::readdir(dir);
        if (!entry) {
            ok = errno == 0;
            break;
        }
        const std::string name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (skip && (*skip)(QFile::decodeName(entry->d_name)))
            continue;
        const QByteArray source = from + '/' + entry->d_name;
        const QByteArray target = to + '/' + entry->d_name;
        struct stat st {};
        if (::lstat(source.constData(), &st) != 0) {
            ok = false;
        } else if (S_ISREG(st.st_mode)) {
            // A hard link shares the file's data, so nothing is copied. It fails when the system
            // or file system has no hard links.
            ok = ::link(source.constData(), target.constData()) == 0;
        } else if (S_ISDIR(st.st_mode)) {
            // Its own permissions once filled: a read-only one would refuse the links.
            ok = ::mkdir(target.constData(), 0700) == 0 && mirrorInto(source, target, nullptr)
                && ::chmod(target.constData(), st.st_mode & 07777) == 0;
        } else if (S_ISLNK(st.st_mode)) {
            // A link's st_size is the length of its target; 4096 stands in when it reports 0. The
            // extra byte catches truncation: st_size 10 gives a buffer of 11, and a result of 10
            // is whole, while 11 would mean it was cut.
            std::string link(std::size_t(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
            const ssize_t n = ::readlink(source.constData(), link.data(), link.size());
            ok = n >= 0 && std::size_t(n) < link.size();
            if (ok) {
                // readlink adds no terminating null, so the string is cut to the bytes it
                // returned.
                link.resize(std::size_t(n));
                ok = ::symlink(link.c_str(), target.constData()) == 0;
            }
        } else {
            ok = false; // a FIFO, device or socket: not ours to reproduce
        }
    }
    ::closedir(dir);
    return ok;
}
#endif

} // namespace

bool canExchange(const QString &first, const QString &second)
{
#ifdef Q_OS_LINUX
    // Tests run the journal on a file system that could exchange.
    if (qEnvironmentVariableIsSet("PALOMIR_FORCE_SAVE_JOURNAL"))
        return false;
    const QByteArray a = native(first);
    const QByteArray b = native(second);
    // If `a` already exists, mkdir fails and the answer is false, and the existing folder is left
    // alone.
    if (::mkdir(a.constData(), 0700) != 0)
        return false;
    bool can = false;
    if (::mkdir(b.constData(), 0700) == 0) {
        // After a successful exchange the two empty folders have swapped names, so removing both
        // names still removes both folders.
        can = renameExchange(a, b) == 0;
        ::rmdir(b.constData());
    }
    ::rmdir(a.constData());
    return can;
#else
    Q_UNUSED(first);
    Q_UNUSED(second);
    return false;
#endif
}

FileResult exchange(const QString &a, const QString &b)
{
#ifdef Q_OS_LINUX
    // The error names `b`, the folder being replaced.
    if (renameExchange(native(a), native(b)) != 0)
        return FileResult::failure(QStringLiteral("cannot replace %1: %2").arg(b, systemReason(errno)));
    if (!syncFolder(parentOf(b)))
        return FileResult::failure(QStringLiteral("cannot sync %1: %2").arg(parentOf(b), systemReason(errno)));
    return {};
#else
    return FileResult::failure(QStringLiteral("cannot replace %1: not supported here").arg(b));
#endif
}

FileResult moveInto(const QString &from, const QString &to)
{
#ifdef Q_OS_LINUX
    // Never over a folder that appeared meanwhile; a file system without the flag renames plainly.
    int done = int(::syscall(SYS_renameat2, AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(),
                             RENAME_NOREPLACE));
    // EINVAL means the file system lacks the flag, and ENOSYS means the kernel lacks renameat2.
    // Either way the plain rename is used.
    if (done != 0 && (errno == EINVAL || errno == ENOSYS))
        done = ::rename(native(from).constData(), native(to).constData());
    if (done != 0)
        return FileResult::failure(QStringLiteral("cannot create the folder %1: %2").arg(to, systemReason(errno)));
#else
    if (!QDir().rename(from, to))
        return FileResult::failure(QStringLiteral("cannot create the folder %1").arg(to));
#endif
    if (!syncFolder(parentOf(to)))
        return FileResult::failure(QStringLiteral("cannot sync %1: %2").arg(parentOf(to), systemReason(errno)));
    return {};
}

bool mirror(const QString &from, const QString &to, const std::function<bool(const QString &name)> &skip)
{
#ifdef Q_OS_UNIX
    // A folder we may not write into is not replaced behind its back either.
    struct stat st {};
    // The mode is read here and given to `to` only after it is filled, because a read-only `to`
    // would refuse the links.
    if (::access(native(from).constData(), W_OK) != 0 || ::stat(native(from).constData(), &st) != 0)
        return false;
    // Cleaned paths keep the joined names free of doubled slashes.
    return mirrorInto(native(QDir::cleanPath(from)), native(QDir::cleanPath(to)), &skip)
        && ::chmod(native(to).constData(), st.st_mode & 07777) == 0;
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
    Q_UNUSED(skip);
    return false;
#endif
}

// Errors are swallowed into `ec`, so a tree that is only partly removed stays as it is.
void removeTree(const QString &path)
{
    // remove_all removes a link itself, never what it points to.
    std::error_code ec;
#ifdef Q_OS_WIN
    std::filesystem::remove_all(std::filesystem::path(path.toStdWString()), ec);
#else
    const QByteArray bytes = native(path);
    std::filesystem::remove_all(std::filesystem::path(std::string(bytes.constData(), std::size_t(bytes.size()))), ec);
#endif
}

// One syncfs flushes the whole file system instead of an fsync for each file.
bool syncFileSystem(const QString &folder)
{
#ifdef Q_OS_LINUX
    return syncThrough(folder, ::syncfs);
#else
    Q_UNUSED(folder);
    return true;
#endif
}

} // namespace folderswap
