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
#include <optional>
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

// --- The journal ----------------------------------------------------------------------------

// One step of a commit after the renames, or one line of the journal (which holds the paths
// relative to its folder: "ico/nds.bmp").
struct JournalStep {
    enum class Kind : char { Rename = 'R', Remove = 'D', Twin = 'T' } kind;
    QString path;  // Rename: the temporary file; Remove, Twin: the file to remove
    QString other; // Rename: its target; Twin: the file whose case twin `path` is (kept)
};

constexpr char kJournalHeader[] = "palomir-journal 1";
constexpr qint64 kJournalMaxBytes = 1 << 20;

QString cleanFolder(const QString &folder)
{
    return QDir::cleanPath(folder);
}

QString relativeTo(const QString &root, const QString &path)
{
    return QDir::cleanPath(path).mid(cleanFolder(root).size() + 1);
}

// A journal comes from a skin folder, which is outside input: it may only name a file of
// that folder or of one sub-folder level, never through a link, and only temporary files
// are renamed.
bool validJournalPath(const QString &root, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    if (parts.size() > 2 || path.contains(QLatin1Char('\\')))
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    if (parts.size() == 2 && folderlookup::lookup(root, parts[0]).kind != folderlookup::EntryKind::Folder)
        return false;
    return parts.last() != QLatin1String(StagedFiles::kJournalName);
}

QByteArray journalText(const QString &root, const std::vector<JournalStep> &steps)
{
    QByteArray text = QByteArray(kJournalHeader) + '\n';
    for (const JournalStep &step : steps) {
        text += char(step.kind);
        text += '\t' + relativeTo(root, step.path).toUtf8();
        if (step.kind != JournalStep::Kind::Remove)
            text += '\t' + relativeTo(root, step.other).toUtf8();
        text += '\n';
    }
    return text;
}

// The steps of a journal, or an empty optional when it is no journal of ours.
std::optional<std::vector<JournalStep>> parseJournal(const QString &root, const QByteArray &text)
{
    QList<QByteArray> lines = text.split('\n');
    if (lines.isEmpty() || lines.takeFirst() != QByteArray(kJournalHeader))
        return std::nullopt;
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    std::vector<JournalStep> steps;
    for (const QByteArray &line : std::as_const(lines)) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() < 2 || fields[0].size() != 1)
            return std::nullopt;
        const auto kind = JournalStep::Kind(fields[0][0]);
        const bool pair = kind == JournalStep::Kind::Rename || kind == JournalStep::Kind::Twin;
        if ((kind != JournalStep::Kind::Remove && !pair) || fields.size() != (pair ? 3 : 2))
            return std::nullopt;
        const QString path = QString::fromUtf8(fields[1]);
        const QString other = pair ? QString::fromUtf8(fields[2]) : QString();
        if (!validJournalPath(root, path) || (pair && !validJournalPath(root, other)))
            return std::nullopt;
        const bool tempSource = StagedFiles::isTempName(path.section(QLatin1Char('/'), -1));
        if (tempSource != (kind == JournalStep::Kind::Rename))
            return std::nullopt;
        if (pair && StagedFiles::isTempName(other.section(QLatin1Char('/'), -1)))
            return std::nullopt;
        steps.push_back({kind, joined(root, path), pair ? joined(root, other) : QString()});
    }
    return steps;
}

// Does every step; a step already done is skipped, so this can run again after a crash.
FileResult applySteps(const std::vector<JournalStep> &steps)
{
    for (const JournalStep &step : steps) {
        const QString &path = step.path;
        const Target there = lookAt(path);
        switch (step.kind) {
        case JournalStep::Kind::Rename:
            if (there.kind == Target::Kind::File) {
                if (FileResult r = renameOver(path, step.other); !r)
                    return r;
            }
            break;
        case JournalStep::Kind::Twin:
            // On a case-blind disk the twin is the kept file itself; and it goes only once
            // the file it is the twin of is there.
            if (there.kind == Target::Kind::Missing || lookAt(step.other).kind != Target::Kind::File
                || isSameFile(path, step.other))
                break;
            [[fallthrough]];
        case JournalStep::Kind::Remove:
            if (there.kind == Target::Kind::File || there.kind == Target::Kind::Link) {
                if (!removeFile(path))
                    return FileResult::failure(QStringLiteral("cannot remove %1").arg(path));
            }
            break;
        }
    }
    return {};
}

// The folders a journal's steps touch, for syncing.
QStringList journalFolders(const QString &root, const std::vector<JournalStep> &steps)
{
    QStringList folders{root};
    for (const JournalStep &step : steps) {
        const QString folder = QFileInfo(step.path).path();
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

// What goes once the new files are in place, one listing per folder: the case twins of what
// was written (a folder must not hold both "skin.ini" and "SKIN.INI"), then the files marked
// for removal. `written` and `removals` are (folder, name) pairs.
std::vector<JournalStep> removalSteps(const QStringList &folders, const std::vector<std::pair<QString, QString>> &written,
                                      const std::vector<std::pair<QString, QString>> &removals)
{
    std::vector<JournalStep> steps;
    for (const QString &folder : folders) {
        if (isLinkedFolder(folder))
            continue; // another place's files: never cleaned up through the link
        QHash<QString, QString> names; // lower-case name -> name as written
        for (const auto &[writtenFolder, name] : written) {
            if (writtenFolder == folder)
                names.insert(name.toLower(), name);
        }
        QSet<QString> removed;
        for (const auto &[removalFolder, name] : removals) {
            if (removalFolder == folder)
                removed.insert(name.toLower());
        }
        for (const QString &entry : folderlookup::entryNames(folder, false)) {
            const QString key = entry.toLower();
            const auto same = names.constFind(key);
            if (same != names.constEnd()) {
                if (same.value() != entry)
                    steps.push_back({JournalStep::Kind::Twin, joined(folder, entry), joined(folder, same.value())});
            } else if (removed.contains(key)) {
                steps.push_back({JournalStep::Kind::Remove, joined(folder, entry), QString()});
            }
        }
    }
    return steps;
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

FileResult StagedFiles::commit(Sync sync)
{
#ifdef Q_OS_LINUX
    const bool deferred = sync == Sync::Deferred;
#else
    const bool deferred = false; // no one sync of a whole file system here
    Q_UNUSED(sync);
#endif
    m_failedLabel.clear();
    QStringList temps;
    const QStringList folders = touchedFolders(temps);
    if (!deferred && !temps.isEmpty() && !syncStaged(folders, temps)) {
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

    const FileResult removed = applySteps(removalSteps(folders, writtenNames(), m_removals));
    m_staged.clear();
    m_removals.clear();
    if (!removed)
        return removed;
    if (!deferred && !syncFolders(folders))
        return FileResult::failure(QStringLiteral("cannot sync the folder to disk"));
    return {};
}

QStringList StagedFiles::touchedFolders(QStringList &temps) const
{
    QStringList folders;
    for (const Staged &file : m_staged) {
        if (!folders.contains(file.folder))
            folders << file.folder;
        if (!file.temp.isEmpty())
            temps << file.temp;
    }
    for (const auto &[folder, name] : m_removals) {
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

std::vector<std::pair<QString, QString>> StagedFiles::writtenNames() const
{
    std::vector<std::pair<QString, QString>> names;
    for (const Staged &file : m_staged)
        names.emplace_back(file.folder, file.name);
    return names;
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

FileResult StagedFiles::commitJournaled(const QString &root)
{
    m_failedLabel.clear();
    QStringList temps;
    const QStringList folders = touchedFolders(temps);
    if (!temps.isEmpty() && !syncStaged(folders, temps)) {
        discard();
        return FileResult::failure(QStringLiteral("cannot sync the new files to disk"));
    }

    // Every rename and removal, decided before the first one is done.
    std::vector<JournalStep> steps;
    for (const Staged &file : m_staged) {
        if (!file.temp.isEmpty())
            steps.push_back({JournalStep::Kind::Rename, file.temp, joined(file.folder, file.name)});
    }
    for (JournalStep &step : removalSteps(folders, writtenNames(), m_removals))
        steps.push_back(std::move(step));
    const QString journal = joined(root, QLatin1String(kJournalName));
    if (steps.empty()) {
        // Every file holds its new bytes already; a journal that could not be followed
        // describes files this save has just written whole.
        m_staged.clear();
        m_removals.clear();
        QFile::remove(journal);
        return {};
    }

    if (FileResult written = writeFileAtomically(journal, journalText(root, steps)); !written || !syncFolders({root})) {
        discard();
        QFile::remove(journal);
        return written ? FileResult::failure(QStringLiteral("cannot sync the folder to disk")) : written;
    }
    // From here the temporary files belong to the journal: a failure leaves them for
    // finishInterrupted() to put in place.
    m_staged.clear();
    m_removals.clear();
    if (FileResult applied = applySteps(steps); !applied)
        return applied;
    if (!syncFolders(journalFolders(root, steps)) || !removeFile(journal) || !syncFolders({root}))
        return FileResult::failure(QStringLiteral("cannot sync the folder to disk"));
    return {};
}

StagedFiles::Interrupted StagedFiles::finishInterrupted(const QString &root)
{
    Interrupted result;
    const QString journal = joined(root, QLatin1String(kJournalName));
    const Target there = lookAt(journal);
    if (there.kind == Target::Kind::Missing)
        return result;
    result.found = true;
    if (isLinkedFolder(root)) {
        result.reason = QStringLiteral("the folder is a link");
        return result;
    }
    QFile file;
    if (const FileResult opened = openRegularFile(file, journal); !opened) {
        result.reason = QStringLiteral("cannot read %1: %2").arg(journal, opened.error);
        return result;
    }
    if (file.size() > kJournalMaxBytes) {
        result.reason = QStringLiteral("%1 is no journal of a save").arg(journal);
        return result;
    }
    const std::optional<std::vector<JournalStep>> steps = parseJournal(root, file.readAll());
    file.close();
    if (!steps) {
        result.reason = QStringLiteral("%1 is no journal of a save").arg(journal);
        return result;
    }
    if (const FileResult applied = applySteps(*steps); !applied) {
        result.reason = applied.error;
        return result;
    }
    if (!syncFolders(journalFolders(root, *steps)) || !removeFile(journal) || !syncFolders({root})) {
        result.reason = QStringLiteral("cannot write %1: %2").arg(root, systemReason(errno));
        return result;
    }
    sweep(root);
    const QString icons = folderlookup::find(root, QStringLiteral("ico"));
    if (!icons.isEmpty() && QFileInfo(icons).isDir())
        sweep(icons);
    result.finished = true;
    return result;
}
