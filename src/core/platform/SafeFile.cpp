#include "platform/SafeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

// A link where a file is to be written is replaced by a real file: writing through it
// would change a file outside the folder (QSaveFile follows links, and would also put its
// temporary file beside the link's target).
FileResult removeLink(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink() && !info.isJunction())
        return {};
    if (!QFile::remove(path))
        return FileResult::failure(QStringLiteral("cannot replace the link %1").arg(path));
    return {};
}

} // namespace

FileResult writeFileAtomically(const QString &path, const QByteArray &content)
{
    if (FileResult unlinked = removeLink(path); !unlinked)
        return unlinked;
    QSaveFile file(path);
    // Rename-over needs a writable folder; never fall back to writing in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    if (file.write(content) != content.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(path, why));
    }
    if (!file.commit())
        return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    return {};
}

FileResult copyFileAtomically(const QString &src, const QString &dst)
{
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        return FileResult::failure(QStringLiteral("cannot read %1: %2").arg(src, in.errorString()));
    if (FileResult unlinked = removeLink(dst); !unlinked)
        return unlinked;
    QSaveFile out(dst);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(dst, out.errorString()));
    QByteArray chunk;
    while (!in.atEnd()) {
        chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return FileResult::failure(QStringLiteral("cannot read %1: %2").arg(src, in.errorString()));
        }
        if (out.write(chunk) != chunk.size()) {
            const QString why = out.errorString();
            out.cancelWriting();
            return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(dst, why));
        }
    }
    if (!out.commit())
        return FileResult::failure(QStringLiteral("cannot write %1: %2").arg(dst, out.errorString()));
    return {};
}

namespace {
std::filesystem::path toFsPath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    const QByteArray bytes = QFile::encodeName(path);
    return std::filesystem::path(std::string(bytes.constData(), bytes.size()));
#endif
}
} // namespace

bool isSameFile(const QString &a, const QString &b)
{
    std::error_code ec;
    const bool same = std::filesystem::equivalent(toFsPath(a), toFsPath(b), ec);
    return !ec && same;
}
