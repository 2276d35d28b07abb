#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace skinarchive {

struct ZipFile {
    QString path; // relative, "/" between parts; its folders get entries of their own
    QByteArray data;
};

// A zip archive of `files` that is the same bytes for the same files, whenever and wherever
// it is made, so that a shared skin can be checked by its checksum: entries sorted by path,
// each folder before what it holds, one fixed time, fixed permissions, no owner.
QByteArray zipBytes(std::vector<ZipFile> files);

} // namespace skinarchive
