#pragma once

#include "platform/Services.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The mounted volumes a user may pick as the memory card.
namespace volumes {

// False for the kernel's pseudo file systems and the system's own mounts (/proc, /sys,
// /dev, /run, /boot, snap images, ...): they never hold a card's skins.
bool isUserVolume(const QByteArray &fileSystemType, const QString &rootPath);

// The volume a card drive list selects at start: the first one mounted under /media,
// /run/media or /mnt, where removable cards appear; -1 when there is none. Never "/" or
// the home partition by default, since a card save creates folders at the volume's root.
int defaultCardDrive(const QList<Services::Drive> &drives);

// The volumes a card drive list offers: those mounted where removable cards appear (/media,
// /run/media, /mnt), never "/" or the home partition, where a card save would create
// folders at the root of the system's disk. Elsewhere than Linux, every drive.
QList<Services::Drive> cardDrives(const QList<Services::Drive> &drives);

} // namespace volumes
