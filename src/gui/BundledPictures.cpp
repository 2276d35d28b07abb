#include "gui/BundledPictures.h"

#include <QPixmapCache>

// Resources compiled into a static library are registered only when asked for.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pictures);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace bundledpictures {

namespace {

QString path(const char *file)
{
    registerPictures();
    return QStringLiteral(":/pictures/") + QLatin1String(file);
}

// Decoded once per run: several windows and option changes show the same pictures.
QPixmap load(const char *file)
{
    const QString key = path(file);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

} // namespace

QPixmap home()
{
    return load("home.bmp");
}

QPixmap logo()
{
    return load("logo.png");
}

QPixmap gameIcon()
{
    return load("game-icon.png");
}

QIcon windowIcon()
{
    // Files, not pixmaps: an icon decodes a size only when a title bar or task bar asks for it.
    QIcon icon;
    icon.addFile(path("icon.png"), QSize(64, 64));
    icon.addFile(path("logo.png"), QSize(48, 48)); // sharper than the big one scaled down in title bars
    return icon;
}

QPixmap forumBanner(const QString &forumOption)
{
    return load(forumOption == QLatin1String("1") ? "banner-subsilver2.png" : "banner-prosilver.png");
}

} // namespace bundledpictures
