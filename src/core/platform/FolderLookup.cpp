#include "platform/FolderLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace folderlookup {

namespace {

QString findOne(const QString &folder, const QString &name)
{
    const QString exact = join(folder, name);
    if (QFileInfo::exists(exact))
        return exact;
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return join(folder, entry);
    }
    return {};
}

// After the new file is in place, drop a twin that differs only in case.
void removeCaseTwins(const QString &folder, const QString &name, const QString &written)
{
    const QDir dir(folder);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry == name || entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const QString twin = join(folder, entry);
        if (!isSameFile(twin, written))
            QFile::remove(twin);
    }
}

} // namespace

QString join(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + name;
    return folder + QLatin1Char('/') + name;
}

QString find(const QString &folder, const QString &name)
{
    // An unset folder holds nothing: it must never stand for the working folder.
    if (folder.isEmpty())
        return {};
    QString current = folder;
    const QStringList parts = name.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    for (const QString &part : parts) {
        current = findOne(current, part);
        if (current.isEmpty())
            return {};
    }
    return current;
}

bool fileExists(const QString &folder, const QString &name)
{
    const QString path = find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool folderExists(const QString &folder, const QString &name)
{
    const QString path = find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isDir();
}

FileResult writeFile(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString target = join(folder, name);
    FileResult result = writeFileAtomically(target, content);
    if (result)
        removeCaseTwins(folder, name, target);
    return result;
}

FileResult copyFile(const QString &src, const QString &folder, const QString &name)
{
    const QString target = join(folder, name);
    FileResult result = copyFileAtomically(src, target);
    if (result)
        removeCaseTwins(folder, name, target);
    return result;
}

} // namespace folderlookup
