#include "gui/BundledPictures.h"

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

QPixmap load(const char *file)
{
    registerPictures();
    return QPixmap(QStringLiteral(":/pictures/") + QLatin1String(file));
}

} // namespace

QPixmap home()
{
    return load("home.png");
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
    QIcon icon;
    icon.addPixmap(load("icon.png"));
    icon.addPixmap(logo()); // sharper than the big one scaled down in title bars
    return icon;
}

QPixmap forumBanner(const QString &forumOption)
{
    return load(forumOption == QLatin1String("1") ? "banner-subsilver2.png" : "banner-prosilver.png");
}

} // namespace bundledpictures
