#include "editors/MenuBackgroundEditor.h"

#include "editors/ImportGround.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QFileInfo>

namespace editors {

namespace {

constexpr std::string_view kFile = "submenu.bmp";
constexpr int kSubmenu = skin::componentIndex(kFile);
static_assert(kSubmenu >= 0);

EditReport refused(const QString &why)
{
    EditReport report;
    report.error = why;
    return report;
}

// The canvas as the mode shows it: the source at its offset, or the plain background.
void redraw(SkinModel &model)
{
    const QImage &source = model.sourcePicture(kSubmenu);
    const QPoint offset = model.placementOffset(kSubmenu);
    const bool picture = model.menuBackgroundMode() == MenuBackgroundMode::Picture && !source.isNull();
    model.editCanvas(kSubmenu, [&](Canvas &canvas) {
        if (picture)
            canvas.load(source, offset);
        else
            canvas.clear();
    });
}

} // namespace

EditReport setMenuBackgroundMode(SkinModel &model, MenuBackgroundMode mode)
{
    EditReport report;
    model.setMenuBackgroundMode(mode);
    // The plain colour has nothing to move; the picture can be moved again where there is one.
    model.setMoveZonesActive(kSubmenu, mode == MenuBackgroundMode::Picture && !model.sourcePicture(kSubmenu).isNull());
    redraw(model);
    // The scenes are given the crop again even when the canvas looks the same.
    report.components.push_back(kSubmenu);
    return report;
}

EditReport pickMenuBackground(SkinModel &model, const Folders &folders, const QString &entry)
{
    if (const QString why = collectionEntryRefusal(folders, entry); !why.isEmpty())
        return refused(why);
    const QString skinFolder = collectionEntryFolder(folders, entry);
    const QString path = folderlookup::find(skinFolder, QString::fromLatin1(kFile.data(), qsizetype(kFile.size())));
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        EditReport report = refused(QStringLiteral("the skin has no submenu.bmp"));
        report.missing = QString::fromLatin1(kFile.data(), qsizetype(kFile.size()));
        return report;
    }
    const PictureResult loaded = loadForComponent(model, kSubmenu, path);
    if (!loaded.ok())
        return refused(QStringLiteral("submenu.bmp cannot be read: %1").arg(loaded.error));
    EditReport report;
    model.setComponentPicture(kSubmenu, loaded.image, QPoint());
    model.setMoveZonesActive(kSubmenu, true);
    redraw(model);
    report.components.push_back(kSubmenu);
    return report;
}

} // namespace editors
