#pragma once

#include "platform/SafeFile.h"
#include "skin/ProgressBarSize.h"

#include <QString>

#include <vector>

class SkinModel;

// The user's actions of the commands and icons window: the 24 command bitmaps and the ten
// file-type icons from a collection skin, a folder or one picture file, the export of one of
// them, and the width of the two progress-bar bitmaps. Each function does all the action does
// to the document and returns the components whose canvases got a new picture (the caller
// gives their scene copies, and undo records them).
namespace editors {

// The two editable lists of the window: one for the commands, one for the icons.
enum class ElementKind { Command, Icon };

// The component of a command ("ADD") or an icon type ("nds") as the lists name it: exact case;
// -1 for any other name.
int elementIndex(ElementKind kind, const QString &name);
// The names a list offers, in the window's order.
QStringList elementNames(ElementKind kind);

// The 24 commands from `folder` (regardless of case), each missing or unreadable one from
// `defaultFolder`; every command's indicator says which (green or orange).
std::vector<int> loadCommands(SkinModel &model, const QString &folder, const QString &defaultFolder);
// The folder of a chosen file, for the imports of a whole folder: the file's own folder.
QString folderOfFile(const QString &file);
// The folder the ten icons are read from when the user chose `file`: its folder, or that
// folder's "ico" sub-folder (any case) when the folder holds none of the icons itself.
QString iconFolderOfFile(const QString &file);
// The ten icons from `folder`, each missing or unreadable one from the default skin's; no
// indicator changes.
std::vector<int> loadIcons(SkinModel &model, const QString &folder, const QString &defaultFolder);
// One icon from the collection skin `skinFolder` ("ico/" + type). A skin that lacks it, or
// whose file cannot be read, changes nothing and names the file in `missing`. Only "pth"
// reports, in its indicator.
std::vector<int> pickIcon(SkinModel &model, const QString &type, const QString &skinFolder,
                          QString *missing = nullptr);

enum class ElementError { None, NoName, UnknownName, Unreadable };
struct ElementImport {
    ElementError error = ElementError::None;
    QString detail; // why a picture could not be read
    std::vector<int> changed;
    int blended = 0; // partly transparent pixels blended over the element's ground
};
// One command or icon from a picture file: a transparent area of the picture becomes the key
// green and a partly transparent one is blended over the element's ground (ImportGround.h); a
// file that does not exist gives the default skin's picture. A name that is none of the list's
// changes nothing.
ElementImport importElement(SkinModel &model, ElementKind kind, const QString &name, const QString &file,
                            const QString &defaultFolder);

// One command's or icon's canvas written as a 24-bit BMP of its size.
struct ElementExport {
    ElementError error = ElementError::None;
    FileResult written;
};
ElementExport exportElement(const SkinModel &model, ElementKind kind, const QString &name, const QString &file);

// The width of the progress-bar canvases, which the loader sets too.
using skin::ProgressBarSize;
using skin::progressBarSizeOf;
using skin::setProgressBarSize;

} // namespace editors
