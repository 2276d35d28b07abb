#include "platform/StagedFiles.h"

#include "platform/FolderLookup.h"
#include "platform/OpenFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace {

std::filesystem::path fsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(path);
    return std::filesystem::path(std::string(bytes.constData(), std::size_t(bytes.size())));
#endif
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString tempPath(const QString &folder, const QString &name)
{
    const quint32 tag = QRandomGenerator::global()->generate();
    return joined(folder, QLatin1String(StagedFiles::kTempPrefix) + QString::number(tag, 16) + QLatin1Char('-') + name);
}

// --- The three steps that touch the disk ----------------------------------------------------

// Creates `temp` (never an existing file) with `content`, or with the bytes of `source`.
FileResult writeTemp(const QString &temp, const QByteArray *content, const QString *source)
{
    QFile out(temp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(temp, out.errorString()));
    auto failed = [&](const QString &why) {
        out.close();
        QFile::remove(temp);
        return FileResult::failure(why);
    };
    if (content) {
        if (out.write(*content) != content->size())
            return failed(QStringLiteral("cannot write %1: %2").arg(temp, out.errorString()));
    } else {
        QFile in;
        if (const FileResult opened = openRegularFile(in, *source); !opened)
            return failed(QStringLiteral("cannot read %1: %2").arg(*source, opened.error));
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(1 << 20);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
                return failed(QStringLiteral("cannot read %1: %2").arg(*source, in.errorString()));
            if (out.write(chunk) != chunk.size())
                return failed(QStringLiteral("cannot write %1: %2").arg(temp, out.errorString()));
        }
    }
    if (!out.flush())
        return failed(QStringLiteral("cannot write %1: %2").arg(temp, out.errorString()));
    out.close();
    return {};
}

// What stands at a target, seen without following a link (one system call on Unix, where
// a save looks at every file of the skin).
struct Target {
    enum class Kind { Missing, File, Link, Other } kind = Kind::Missing;
    qint64 size = 0;
};

Target lookAt(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {}; // missing or out of reach: writing beside it says why
    if (S_ISLNK(st.st_mode))
        return {Target::Kind::Link};
    if (S_ISREG(st.st_mode))
        return {Target::Kind::File, qint64(st.st_size)};
    return {Target::Kind::Other};
#else
    if (folderlookup::isLink(path)) // junctions and shortcuts too
        return {Target::Kind::Link};
    const QFileInfo info(path);
    if (info.isFile())
        return {Target::Kind::File, info.size()};
    return {info.exists() ? Target::Kind::Other : Target::Kind::Missing};
#endif
}

// Whether `path`, a file of `size` bytes, holds exactly `content` (or the bytes of
// `source`): read a chunk at a time into `buffer`, stopping at the first difference.
bool holdsAlready(const QString &path, qint64 size, const QByteArray *content, const QString *source,
                  std::vector<char> &buffer)
{
    if (content && size != content->size())
        return false;
    QFile existing(path);
    if (!existing.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QFile from;
    if (source) {
        if (!openRegularFile(from, *source) || from.size() != size)
            return false;
    }
    constexpr qint64 kChunk = 64 * 1024;
    buffer.resize(std::size_t(2 * kChunk));
    char *mine = buffer.data();
    char *theirs = mine + kChunk;
    for (qint64 offset = 0; offset < size;) {
        const qint64 n = std::min(kChunk, size - offset);
        if (existing.read(mine, n) != n)
            return false;
        const char *expected = content ? content->constData() + offset : theirs;
        if (source && from.read(theirs, n) != n)
            return false;
        if (std::memcmp(mine, expected, std::size_t(n)) != 0)
            return false;
        offset += n;
    }
    char more = 0;
    return existing.read(&more, 1) == 0; // no longer than it was when looked at
}

// Puts `temp` in the place of `target` in one step: readers see the old file or the new one.
FileResult renameOver(const QString &temp, const QString &target)
{
    std::error_code ec;
    std::filesystem::rename(fsPath(temp), fsPath(target), ec);
    if (ec)
        return FileResult::failure(
            QStringLiteral("cannot replace %1: %2").arg(target, QString::fromLocal8Bit(ec.message())));
    return {};
}

bool removeFile(const QString &path)
{
    return QFile::remove(path);
}

// --- Syncing --------------------------------------------------------------------------------

// Every staged file on disk before any is renamed: one sync of each file system on Linux,
// each file elsewhere.
bool syncStaged(const QStringList &folders, const QStringList &files)
{
#if defined(Q_OS_LINUX)
    Q_UNUSED(files);
    QSet<dev_t> done;
    for (const QString &folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st {};
        bool ok = ::fstat(fd, &st) == 0;
        if (ok && !done.contains(st.st_dev)) {
            ok = ::syncfs(fd) == 0;
            done.insert(st.st_dev);
        }
        ::close(fd);
        if (!ok)
            return false;
    }
    return true;
#else
    Q_UNUSED(folders);
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
#if defined(Q_OS_WIN)
        const bool ok = ::_commit(file.handle()) == 0;
#else
        const bool ok = ::fsync(file.handle()) == 0;
#endif
        if (!ok)
            return false;
    }
    return true;
#endif
}

// The renames and removals on disk (a folder's entries are written only when it is synced).
bool syncFolders(const QStringList &folders)
{
#ifdef Q_OS_UNIX
    for (const QString &folder : folders) {
        const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool ok = ::fsync(fd) == 0;
        ::close(fd);
        if (!ok)
            return false;
    }
#else
    Q_UNUSED(folders);
#endif
    return true;
}

// A folder that is a link holds another place's files: nothing there is ever removed.
bool isLinkedFolder(const QString &folder)
{
    return folderlookup::isLink(QDir::cleanPath(folder));
}

} // namespace

StagedFiles::~StagedFiles()
{
    discard();
}

bool StagedFiles::isTempName(const QString &fileName)
{
    return fileName.startsWith(QLatin1String(kTempPrefix));
}

void StagedFiles::sweep(const QString &folder)
{
    if (isLinkedFolder(folder))
        return;
    const QStringList entries = folderlookup::entryNames(folder, false);
    for (const QString &entry : entries) {
        if (isTempName(entry))
            removeFile(joined(folder, entry));
    }
}

FileResult StagedFiles::stage(const QString &folder, const QString &name, const QByteArray *content, const QString *source,
                              const QString &label)
{
    // A link at the target is replaced by the rename, as a link: its target is never written.
    const QString targetPath = joined(folder, name);
    const Target target = lookAt(targetPath);
    if (target.kind == Target::Kind::Other)
        return FileResult::failure(QStringLiteral("cannot replace %1: it is not a file").arg(targetPath));
    // A target that already holds these very bytes is left alone (no temporary file, no
    // rename): saving again after a small change replaces only what changed.
    if (target.kind == Target::Kind::File && holdsAlready(targetPath, target.size, content, source, m_buffer)) {
        m_staged.push_back({folder, name, QString(), label});
        return {};
    }
    const QString temp = tempPath(folder, name);
    FileResult written = writeTemp(temp, content, source);
    if (written)
        m_staged.push_back({folder, name, temp, label});
    return written;
}

FileResult StagedFiles::stageBytes(const QString &folder, const QString &name, const QByteArray &content,
                                   const QString &label)
{
    return stage(folder, name, &content, nullptr, label);
}

FileResult StagedFiles::stageCopy(const QString &source, const QString &folder, const QString &name, const QString &label)
{
    return stage(folder, name, nullptr, &source, label);
}

void StagedFiles::removeOnCommit(const QString &folder, const QString &name)
{
    m_removals.emplace_back(folder, name);
}

FileResult StagedFiles::commit()
{
    m_failedLabel.clear();
    QStringList folders;
    QStringList temps;
    for (const Staged &file : m_staged) {
        if (!folders.contains(file.folder))
            folders << file.folder;
        if (!file.temp.isEmpty())
            temps << file.temp;
    }
    if (!temps.isEmpty() && !syncStaged(folders, temps)) {
        discard();
        return FileResult::failure(QStringLiteral("cannot sync the new files to disk"));
    }

    std::size_t renamed = 0;
    for (; renamed < m_staged.size(); ++renamed) {
        const Staged &file = m_staged[renamed];
        if (file.temp.isEmpty())
            continue; // unchanged
        const FileResult result = renameOver(file.temp, joined(file.folder, file.name));
        if (!result) {
            m_failedLabel = file.label;
            m_staged.erase(m_staged.begin(), m_staged.begin() + std::ptrdiff_t(renamed));
            discard();
            return result;
        }
    }

    // One listing per folder: the case twins of what was written (the folder must not end
    // up holding both "skin.ini" and "SKIN.INI"), then the files to remove.
    for (const auto &[folder, name] : m_removals) {
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString &folder : std::as_const(folders)) {
        if (isLinkedFolder(folder))
            continue; // another place's files: never cleaned up through the link
        QHash<QString, QString> written; // lower-case name -> name as written
        for (const Staged &file : m_staged) {
            if (file.folder == folder)
                written.insert(file.name.toLower(), file.name);
        }
        QSet<QString> removed;
        for (const auto &[removalFolder, name] : m_removals) {
            if (removalFolder == folder)
                removed.insert(name.toLower());
        }
        const QStringList entries = folderlookup::entryNames(folder, false);
        for (const QString &entry : entries) {
            const QString key = entry.toLower();
            const auto same = written.constFind(key);
            if (same != written.constEnd()) {
                if (same.value() != entry && !isSameFile(joined(folder, entry), joined(folder, same.value())))
                    removeFile(joined(folder, entry));
            } else if (removed.contains(key) && !removeFile(joined(folder, entry))) {
                m_staged.clear();
                m_removals.clear();
                return FileResult::failure(QStringLiteral("cannot remove %1").arg(joined(folder, entry)));
            }
        }
    }
    m_staged.clear();
    m_removals.clear();
    if (!syncFolders(folders))
        return FileResult::failure(QStringLiteral("cannot sync the folder to disk"));
    return {};
}

void StagedFiles::discard()
{
    for (const Staged &file : m_staged) {
        if (!file.temp.isEmpty())
            removeFile(file.temp);
    }
    m_staged.clear();
    m_removals.clear();
}
