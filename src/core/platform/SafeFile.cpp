/*
 * Writes files so that a reader sees either the whole old content or the whole new content.
 * Replacement creates a uniquely named file beside the target, copies the target's permissions
 * onto it, writes it, puts it on disk, and renames it over the target. Its destructor deletes that
 * file unless commit succeeded. writeFileAtomically and copyFileAtomically drive the order open,
 * write, commit. openRegularFile opens only regular files and never blocks. systemReason,
 * absolutePath and isSameFile supply error text and path answers. Unix uses raw descriptors; other
 * systems use QFile, plus _commit on Windows.
 */
#include "platform/SafeFile.h"

#include "platform/OpenFile.h"
#include "platform/StagedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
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

// On Windows the wide form keeps any name intact. Elsewhere the path is built from the same bytes
// the system calls receive.
std::filesystem::path toFsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(path);
    return std::filesystem::path(std::string(bytes.constData(), bytes.size()));
#endif
}

// Being in the same folder keeps the final rename on one file system. With target "/s/skin.ini"
// and tag 0x1a2b, the name is kTempPrefix followed by "1a2b-skin.ini".
QString tempNameBeside(const QFileInfo &target)
{
    const quint32 tag = QRandomGenerator::global()->generate();
    return target.path() + QLatin1Char('/') + QLatin1String(StagedFiles::kTempPrefix) + QString::number(tag, 16)
        + QLatin1Char('-') + target.fileName();
}

// The new content of one file, written beside its target; removed unless committed. Each
// step returns the system's reason on failure, and the target is untouched until commit()
// renames the synced file over it.
class Replacement
{
public:
    explicit Replacement(const QString &target) : m_target(target) {}
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;
    ~Replacement();

    FileResult open();
    FileResult write(const char *data, qint64 size);
    FileResult commit();

private:
    FileResult failed(const QString &reason) const
    {
        return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(m_target, reason));
    }

    QString m_target;
    QString m_temp;
    // Set only after the rename, since the temporary name is then gone and the destructor must not
    // unlink it.
    bool m_committed = false;
#ifdef Q_OS_UNIX
    // -1 when nothing is open, including once commit has taken the descriptor.
    int m_fd = -1;
#else
    QFile m_file;
#endif
};

#ifdef Q_OS_UNIX

Replacement::~Replacement()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temp.isEmpty() && !m_committed)
        ::unlink(QFile::encodeName(m_temp).constData());
}

FileResult Replacement::open()
{
    const QFileInfo info(m_target);
    // A name taken by someone else is tried again under another; anything else is the reason.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temp = tempNameBeside(info);
        // O_EXCL fails with EEXIST on an existing name rather than opening someone else's file.
        // The mode 0666 is still reduced by the umask.
        m_fd = ::open(QFile::encodeName(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) {
            const int code = errno;
            m_temp.clear();
            return failed(systemReason(code));
        }
    }
    // All 16 tags were taken.
    if (m_fd < 0) {
        m_temp.clear();
        return failed(systemReason(EEXIST));
    }
    // A file replaced keeps its permissions, as an edit in place would.
    struct stat st {};
    // lstat does not follow a link: a target that is a link leaves the umask's mode, and the
    // rename replaces the link itself. If fchmod fails, the destructor closes the file and unlinks
    // it.
    if (::lstat(QFile::encodeName(m_target).constData(), &st) == 0 && S_ISREG(st.st_mode)
        && ::fchmod(m_fd, st.st_mode & 07777) != 0)
        return failed(systemReason(errno));
    return {};
}

FileResult Replacement::write(const char *data, qint64 size)
{
    while (size > 0) {
        // Writes go in pieces of at most 1 GiB, and short writes loop on, so 3 GiB takes at least
        // three calls.
        const ssize_t n = ::write(m_fd, data, std::size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(systemReason(errno));
        if (n == 0) // a regular file that takes nothing more is full
            return failed(systemReason(ENOSPC));
        data += n;
        size -= n;
    }
    return {};
}

FileResult Replacement::commit()
{
    // Data reaches the disk before the rename, so the target's name never points at content that
    // is not yet written.
    if (::fsync(m_fd) != 0)
        return failed(systemReason(errno));
    const int fd = m_fd;
    // Cleared before close, so the destructor cannot close the descriptor a second time even when
    // close fails.
    m_fd = -1;
    // close() reports what a network or delayed-allocation file system could not write.
    if (::close(fd) != 0)
        return failed(systemReason(errno));
    // Within one file system the rename replaces the target in a single step.
    if (::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_target).constData()) != 0)
        return failed(systemReason(errno));
    m_committed = true;
    return {};
}

#else

Replacement::~Replacement()
{
    if (m_file.isOpen())
        m_file.close();
    if (!m_temp.isEmpty() && !m_committed)
        QFile::remove(m_temp);
}

FileResult Replacement::open()
{
    const QFileInfo info(m_target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        m_temp = tempNameBeside(info);
        m_file.setFileName(m_temp);
        // NewOnly refuses an existing name. The exists check separates a taken name, which is
        // retried, from a real failure.
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return {};
        if (QFileInfo::exists(m_temp))
            continue;
        m_temp.clear();
        return failed(m_file.errorString());
    }
    m_temp.clear();
    return failed(m_file.errorString());
}

FileResult Replacement::write(const char *data, qint64 size)
{
    if (m_file.write(data, size) != size)
        return failed(m_file.errorString());
    return {};
}

FileResult Replacement::commit()
{
    if (!m_file.flush())
        return failed(m_file.errorString());
#ifdef Q_OS_WIN
    // Puts the system's buffers on disk, as fsync does on Unix.
    if (::_commit(m_file.handle()) != 0)
        return failed(systemReason(errno));
#endif
    m_file.close();
    // Errors from the final write surface only at close.
    if (m_file.error() != QFileDevice::NoError)
        return failed(m_file.errorString());
    std::error_code ec;
    // Replaces an existing target.
    std::filesystem::rename(toFsPath(m_temp), toFsPath(m_target), ec);
    if (ec)
        return failed(QString::fromStdString(ec.message()));
    m_committed = true;
    return {};
}

#endif

} // namespace

QString systemReason(int code)
{
    // The generic text for the code, decoded from the local 8-bit encoding.
    return QString::fromLocal8Bit(std::generic_category().message(code));
}

FileResult openRegularFile(QFile &file, const QString &path)
{
    auto failed = [](const QString &reason) { return FileResult::failure(reason); };
#ifdef Q_OS_UNIX
    // Non-blocking, so that a FIFO without a writer cannot hold the open; the type is read
    // from the opened descriptor, so nothing can swap the entry in between.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failed(systemReason(errno));
    struct stat st {};
    // fstat works on the descriptor that was opened, so the type checked is that of the file that
    // will be read.
    if (::fstat(fd, &st) != 0) {
        const int code = errno;
        ::close(fd);
        return failed(systemReason(code));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        const char *what = S_ISDIR(st.st_mode)    ? "a folder"
                         : S_ISFIFO(st.st_mode)   ? "a FIFO"
                         : S_ISSOCK(st.st_mode)   ? "a socket"
                         : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                  : "not a file";
        return failed(QStringLiteral("not a regular file (%1)").arg(QLatin1String(what)));
    }
    file.setFileName(path); // readers take the suffix from it as a first guess
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failed(file.errorString());
    }
    return {};
#else
    // Here the type is judged from the path before the open. A path that does not exist falls
    // through to open, which supplies the reason.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return failed(QStringLiteral("not a regular file"));
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString());
    return {};
#endif
}

FileResult writeFileAtomically(const QString &path, const QByteArray &content)
{
    // Every early return destroys the Replacement, which removes the temporary file.
    Replacement file(path);
    if (FileResult r = file.open(); !r)
        return r;
    if (FileResult r = file.write(content.constData(), content.size()); !r)
        return r;
    return file.commit();
}

FileResult copyFileAtomically(const QString &src, const QString &dst)
{
    QFile in;
    // The source goes through the same check, so a FIFO named like a file cannot hold the copy.
    if (FileResult opened = openRegularFile(in, src); !opened)
        return FileResult::failure(QStringLiteral("cannot read %1: %2").arg(src, opened.error));
    Replacement out(dst);
    if (FileResult r = out.open(); !r)
        return r;
    while (!in.atEnd()) {
        // Reading 1 MiB at a time keeps a large file from being held whole in memory.
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return FileResult::failure(QStringLiteral("cannot read %1: %2").arg(src, in.errorString()));
        if (FileResult r = out.write(chunk.constData(), chunk.size()); !r)
            return r;
    }
    return out.commit();
}

QString absolutePath(const QString &path)
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
#ifdef Q_OS_UNIX
    // With a null buffer, getcwd allocates one as long as the path needs, which is why free is
    // called on it. With "/home/u" as the working folder, "skins/../a" becomes "/home/u/a".
    char *cwd = ::getcwd(nullptr, 0);
    if (!cwd)
        return {};
    const QString base = QFile::decodeName(cwd);
    ::free(cwd);
#else
    const QString base = QDir::currentPath();
    if (base.isEmpty())
        return {};
#endif
    return QDir::cleanPath(base + QLatin1Char('/') + path);
}

bool isSameFile(const QString &a, const QString &b)
{
    std::error_code ec;
    // Compares what the two names point to on disk. Any error, such as a missing file, gives false
    // instead of an exception.
    const bool same = std::filesystem::equivalent(toFsPath(a), toFsPath(b), ec);
    return !ec && same;
}
