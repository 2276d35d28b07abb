#include "editors/MenuBackgroundEditor.h"

#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QFileInfo>

namespace editors {

namespace {

constexpr std::string_view kFile = "submenu.bmp";
constexpr int kSubmenu = skin::componentIndex(kFile);
static_assert(kSubmenu >= 0);

} // namespace

void setMenuBackgroundMode(preview::PreviewScenes &scenes, MenuBackgroundMode mode)
{
    scenes.model().setMenuBackgroundMode(mode);
    scenes.copyComponent(kSubmenu);
}

bool pickMenuBackground(preview::PreviewScenes &scenes, const QString &skinFolder)
{
    if (skinFolder.isEmpty())
        return false;
    const QString path = folderlookup::find(skinFolder, QString::fromLatin1(kFile.data(), qsizetype(kFile.size())));
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    const PictureResult loaded = picture::load(path);
    if (!loaded.ok())
        return false;
    scenes.model().setComponentPicture(kSubmenu, loaded.image, QPoint());
    scenes.copyComponent(kSubmenu);
    return true;
}

} // namespace editors
