#include "library/SkinThumbnail.h"

#include "platform/FolderLookup.h"

#include <QFileInfo>

namespace library {

namespace {

// The file of `folder` named `name` regardless of case, or "" when there is no such file.
QString existing(const QString &folder, const QString &name)
{
    const QString path = folderlookup::find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

} // namespace

QString findOwnPreview(const QString &folder)
{
    const QString jpg = existing(folder, QStringLiteral("Preview.jpg"));
    return jpg.isEmpty() ? existing(folder, QStringLiteral("Preview.bmp")) : jpg;
}

SkinThumbnail ChooseSkinThumbnail(const QString &folder, const ThumbnailOptions &options)
{
    SkinThumbnail thumbnail;
    if (!options.show)
        return thumbnail;
    thumbnail.visible = true;

    // The upper picture, and the screen shown below it when the skin has no preview of its own.
    const QString upper = options.fileAndDesktop ? QStringLiteral("c_file.bmp") : QStringLiteral("logo.bmp");
    const QString lower = options.fileAndDesktop ? QStringLiteral("desktop.bmp") : QStringLiteral("c_file.bmp");
    thumbnail.logoPicture = existing(folder, upper);

    const QString own = options.ownPreview ? findOwnPreview(folder) : QString();
    if (!own.isEmpty()) {
        thumbnail.previewPicture = own;
        thumbnail.previewHeight =
            options.fileAndDesktop ? SkinThumbnail::kFileAndPreviewHeight : SkinThumbnail::kLogoAndPreviewHeight;
    } else {
        thumbnail.previewPicture = existing(folder, lower);
        thumbnail.previewHeight = SkinThumbnail::kShortHeight;
    }
    return thumbnail;
}

} // namespace library
