/*
 * Loads, imports and exports the command and icon components of a SkinModel. Components are picked
 * by walking skin::kComponents for the wanted kind, in table order, and a list's name is derived
 * from each component's file name. Files are found with folderlookup::find and read through
 * loadForComponent; loadWithFallback tries the skin's own file, then the default skin's. Every
 * loader sets pictures with setComponentPicture and returns the indexes it went over; loadCommands
 * also resets each command indicator to not dealt before any load and then marks it found or
 * default used.
 */
#include "editors/CommandsIcons.h"

#include "editors/ImportGround.h"
#include "platform/StringView.h"
#include "platform/Bmp.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFileInfo>

namespace editors {

namespace {

using State = SkinModel::ReportState;

// No bounds check: callers pass indexes from indexesOf, or from elementIndex after a negative
// result has been turned away.
const skin::ComponentInfo &info(int index)
{
    return skin::kComponents[std::size_t(index)];
}

skin::ComponentKind componentKind(ElementKind kind)
{
    return kind == ElementKind::Command ? skin::ComponentKind::Command : skin::ComponentKind::Icon;
}

std::vector<int> indexesOf(ElementKind kind)
{
    std::vector<int> indexes;
    for (int i = 0; i < int(skin::kComponents.size()); ++i) {
        if (info(i).kind == componentKind(kind))
            indexes.push_back(i);
    }
    return indexes;
}

// "ADD" for ADD.bmp, "nds" for ico/nds.bmp.
QString elementName(int index)
{
    // Trace: "ADD.bmp" chops ".bmp" to "ADD"; "ico/nds.bmp" gives "ico/nds", then the icon
    // folder's length plus its slash is removed, leaving "nds".
    QString name = fromView(info(index).file);
    name.chop(4);
    if (info(index).kind == skin::ComponentKind::Icon)
        name.remove(0, int(skin::kIconFolder.size()) + 1);
    return name;
}

// The file of a folder named regardless of case; "" when there is none. An unset folder holds
// nothing: it never stands for the working folder.
QString existingFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return {};
    const QString path = folderlookup::find(folder, name);
    // A name that matches a folder is rejected by isFile.
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// Transparency becomes the key green: commands and icons are shown through it.
PictureResult loadElementPicture(const SkinModel &model, int index, const QString &path)
{
    return loadForComponent(model, index, path);
}

// The component's own file from `folder`, else the default skin's; true when its own was used.
bool loadWithFallback(SkinModel &model, int index, const QString &folder, const QString &defaultFolder)
{
    // The component's file path is looked up inside `folder`, so for an icon it includes the icon
    // folder.
    const QString own = existingFile(folder, fromView(info(index).file));
    if (!own.isEmpty()) {
        // An own file that exists but fails to load falls through to the default skin's.
        if (const PictureResult picture = loadElementPicture(model, index, own); picture.ok()) {
            model.setComponentPicture(index, picture.image);
            return true;
        }
    }
    const QString fallback = existingFile(defaultFolder, fromView(info(index).defaultFile));
    // When the default file is missing or unreadable, the canvas keeps its picture.
    if (const PictureResult picture = fallback.isEmpty() ? PictureResult{} : loadElementPicture(model, index, fallback); picture.ok())
        model.setComponentPicture(index, picture.image);
    // False covers both outcomes of the default attempt, loaded or not.
    return false;
}

QString asFolder(QString path)
{
    // An empty path stays empty rather than becoming "/".
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

int elementIndex(ElementKind kind, const QString &name)
{
    for (int index : indexesOf(kind)) {
        if (elementName(index) == name)
            return index;
    }
    return -1;
}

QStringList elementNames(ElementKind kind)
{
    QStringList names;
    for (int index : indexesOf(kind))
        names << elementName(index);
    return names;
}

std::vector<int> loadCommands(SkinModel &model, const QString &folder, const QString &defaultFolder)
{
    const std::vector<int> commands = indexesOf(ElementKind::Command);
    // Every command is marked not dealt before the first load.
    for (int index : commands)
        model.setIndicator(fromView(info(index).indicator), State::NotDealt);
    for (int index : commands) {
        const bool own = loadWithFallback(model, index, folder, defaultFolder);
        model.setIndicator(fromView(info(index).indicator), own ? State::Found : State::DefaultUsed);
    }
    return commands;
}

QString folderOfFile(const QString &file)
{
    // Native separators become "/" first, so "C:\skins\a\ADD.bmp" gives "C:/skins/a/".
    return asFolder(QFileInfo(QDir::fromNativeSeparators(file)).path());
}

QString iconFolderOfFile(const QString &file)
{
    const QString folder = folderOfFile(file);
    for (int index : indexesOf(ElementKind::Icon)) {
        // An icon counts as present here only as "<name>.bmp" directly in the folder.
        if (!existingFile(folder, elementName(index) + QStringLiteral(".bmp")).isEmpty())
            return folder;
    }
    // Users often pick a file at the skin's root, beside its ico folder.
    const QString icons = folderlookup::find(folder, fromView(skin::kIconFolder));
    // A found name that is not a folder leaves the file's own folder as the answer.
    return !icons.isEmpty() && QFileInfo(icons).isDir() ? asFolder(icons) : folder;
}

std::vector<int> loadIcons(SkinModel &model, const QString &folder, const QString &defaultFolder)
{
    const std::vector<int> icons = indexesOf(ElementKind::Icon);
    for (int index : icons) {
        // Icons are read by bare name straight from `folder`, not from its icon sub-folder.
        const QString own = existingFile(folder, elementName(index) + QStringLiteral(".bmp"));
        const PictureResult picture = own.isEmpty() ? PictureResult{} : loadElementPicture(model, index, own);
        if (picture.ok())
            model.setComponentPicture(index, picture.image);
        else
            loadWithFallback(model, index, QString(), defaultFolder);
    }
    return icons;
}

std::vector<int> pickIcon(SkinModel &model, const QString &type, const QString &skinFolder, QString *missing)
{
    const int index = elementIndex(ElementKind::Icon, type);
    if (index < 0)
        return {};
    // Unlike loadIcons, the file is the component's path below the skin folder, icon folder
    // included.
    const QString own = existingFile(skinFolder, fromView(info(index).file));
    const PictureResult picture = own.isEmpty() ? PictureResult{} : loadElementPicture(model, index, own);
    if (!picture.ok()) {
        if (missing)
            *missing = fromView(info(index).file);
        return {};
    }
    // Of the icons, only "pth" has its indicator set here.
    if (type == QLatin1String("pth"))
        model.setIndicator(fromView(info(index).indicator), State::Found);
    model.setComponentPicture(index, picture.image);
    return {index};
}

// The component a list's text names, or why there is none; checked before anything is done.
static ElementError checkName(ElementKind kind, const QString &name, int &index)
{
    // The lookup runs first, but an empty name is reported as NoName whatever it found.
    index = elementIndex(kind, name);
    if (name.isEmpty())
        return ElementError::NoName;
    return index < 0 ? ElementError::UnknownName : ElementError::None;
}

ElementImport importElement(SkinModel &model, ElementKind kind, const QString &name, const QString &file,
                            const QString &defaultFolder)
{
    ElementImport result;
    int index = -1;
    if ((result.error = checkName(kind, name, index)) != ElementError::None)
        return result;
    QString path = file;
    // A path that is not an existing file takes the default skin's picture; when that is missing
    // too, the path is empty and nothing is loaded.
    if (!QFileInfo(file).isFile())
        path = existingFile(defaultFolder, fromView(info(index).defaultFile));
    const PictureResult picture = path.isEmpty() ? PictureResult{} : loadElementPicture(model, index, path);
    if (!picture.ok()) {
        result.error = ElementError::Unreadable;
        result.detail = picture.error;
        return result;
    }
    model.setComponentPicture(index, picture.image);
    // An import changes exactly one component.
    result.changed = {index};
    result.blended = picture.blended;
    return result;
}

ElementExport exportElement(const SkinModel &model, ElementKind kind, const QString &name, const QString &file)
{
    ElementExport result;
    int index = -1;
    if ((result.error = checkName(kind, name, index)) != ElementError::None)
        return result;
    // Nothing in the model changes; `written` carries the save's outcome.
    result.written = bmp::save24(model.canvas(index).image(), file);
    return result;
}

} // namespace editors
