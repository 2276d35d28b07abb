/*
 * Sorts mounted volumes for the card choice. isUserVolume drops pseudo file systems by their type
 * and system mounts by their path. removablePlace picks roots under /media, /run/media or /mnt,
 * both for the default card and, on Linux, for the list offered.
 */
#include "library/Volumes.h"

#include <array>
#include <string_view>

namespace volumes {

namespace {

// Matched by exact type name; gvfs mounts are matched by prefix in isUserVolume instead.
constexpr std::array<std::string_view, 26> kPseudoTypes{
    "autofs",     "binfmt_misc", "bpf",    "cgroup",     "cgroup2",  "configfs", "debugfs",
    "devpts",     "devtmpfs",    "efivarfs", "fusectl",  "hugetlbfs", "mqueue",  "nsfs",
    "overlay",    "proc",        "pstore", "ramfs",      "rpc_pipefs", "securityfs", "selinuxfs",
    "squashfs",   "sysfs",       "tmpfs",  "tracefs",    "fuse.portal",
};

bool startsWithFolder(const QString &path, QLatin1String folder)
{
    // Matches whole path components: "/sys" matches "/sys" and "/sys/kernel" but not "/sysdata".
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Mounted where removable cards appear.
bool removablePlace(const QString &root)
{
    // The trailing slash means "/media" itself never counts, only volumes mounted below it.
    return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"))
        || root.startsWith(QLatin1String("/mnt/"));
}

} // namespace

bool isUserVolume(const QByteArray &fileSystemType, const QString &rootPath)
{
    const std::string_view type(fileSystemType.constData(), size_t(fileSystemType.size()));
    for (std::string_view pseudo : kPseudoTypes) {
        if (type == pseudo)
            return false;
    }
    if (type.starts_with("fuse.gvfs"))
        return false;
    // Tested before the system folders, so "/run/media/card" is kept despite the "/run" rule
    // below.
    if (startsWithFolder(rootPath, QLatin1String("/run/media")))
        return true;
    for (QLatin1String system : {QLatin1String("/proc"), QLatin1String("/sys"), QLatin1String("/dev"),
                                 QLatin1String("/run"), QLatin1String("/boot"), QLatin1String("/snap"),
                                 QLatin1String("/var/lib/snapd")}) {
        if (startsWithFolder(rootPath, system))
            return false;
    }
    return true;
}

int defaultCardDrive(const QList<Services::Drive> &drives)
{
    for (int i = 0; i < drives.size(); ++i) {
        // The first match in list order wins, so the result is an index into `drives`.
        if (removablePlace(drives[i].root))
            return i;
    }
    return -1;
}

QList<Services::Drive> cardDrives(const QList<Services::Drive> &drives)
{
#ifdef Q_OS_LINUX
    QList<Services::Drive> cards;
    for (const Services::Drive &drive : drives) {
        if (removablePlace(drive.root))
            cards.append(drive);
    }
    return cards;
#else
    // No filtering outside Linux.
    return drives;
#endif
}

} // namespace volumes
