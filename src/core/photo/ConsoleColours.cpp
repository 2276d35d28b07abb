#include "photo/ConsoleColours.h"

#include "app/AppPaths.h"
#include "library/FolderListing.h"
#include "platform/Picture.h"

namespace photo {

QStringList consoleColourNames(const AppPaths &paths)
{
    // The same listing as the photo workshop's list, so the command line knows the same names.
    QStringList names;
    for (QString name : folderlisting::files(paths.consoleColoursFolder(), QStringLiteral(".jpg")).names)
        names.append(name.remove(QStringLiteral(".jpg"), Qt::CaseSensitive));
    return names;
}

QImage consolePicture(const AppPaths &paths, const QString &name, const QImage &current)
{
    // A name with a separator would reach outside the folder; it is no colour of the list.
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))) {
        const PictureResult own = picture::load(paths.consoleColoursFolder() + name + QStringLiteral(".jpg"));
        if (own.ok())
            return own.image;
    }
    const PictureResult fallback = picture::load(paths.defaultConsolePicture());
    return fallback.ok() ? fallback.image : current;
}

} // namespace photo
