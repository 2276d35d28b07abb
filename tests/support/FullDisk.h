#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#endif

namespace testdata {

// A small file system seen only by this process and the programs it starts, filled to its
// last block on demand: every write there then fails with ENOSPC, as on a full card. Needs
// a private mount namespace (root, as CI runs); mount() says why when there is none. Call it
// before the process starts any thread.
class FullDisk
{
public:
    FullDisk() = default;
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    ~FullDisk()
    {
#ifdef Q_OS_LINUX
        if (!m_root.isEmpty())
            ::umount2(QFile::encodeName(m_root).constData(), MNT_DETACH);
#endif
    }

    bool mount(const QString &where, QString *why)
    {
#ifdef Q_OS_LINUX
        const QByteArray path = QFile::encodeName(where);
        if (!QDir().mkpath(where)) {
            *why = "cannot make " + where;
            return false;
        }
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("palomir-full", path.constData(), "tmpfs", 0, "size=8m") != 0) {
            *why = QStringLiteral("no private tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_root = where;
        return true;
#else
        Q_UNUSED(where);
        *why = "Linux mount namespaces only";
        return false;
#endif
    }

    // Takes every free block with one preallocated file.
    bool fill()
    {
#ifdef Q_OS_LINUX
        struct statvfs vfs {};
        if (::statvfs(QFile::encodeName(m_root).constData(), &vfs) != 0)
            return false;
        const int fd = ::open(QFile::encodeName(m_root + "/.filler").constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const off_t free = off_t(vfs.f_bavail) * off_t(vfs.f_frsize);
        const bool ok = ::posix_fallocate(fd, 0, free) == 0;
        ::close(fd);
        return ok && ::statvfs(QFile::encodeName(m_root).constData(), &vfs) == 0 && vfs.f_bavail == 0;
#else
        return false;
#endif
    }

private:
    QString m_root;
};

} // namespace testdata
