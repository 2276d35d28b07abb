#pragma once

#include "i18n/InterfaceTexts.h"

#include <QString>

// A skin's name becomes a folder name, in the collection or on the memory card. The name
// comes from a skin.ini or from a dialog, so it is outside input: it must name exactly one
// folder inside the parent it is saved into, on every file system a card may use.
namespace library {

enum class SkinNameProblem {
    None,
    Empty,             // would save into the parent itself
    DotName,           // "." or "..": the parent itself or the folder above it
    ControlCharacter,  // any control character, line breaks included
    ReservedCharacter, // < > : " / \ | ? *, which a FAT card refuses ("/" and "\" also leave the parent)
    TrailingDotOrSpace, // dropped or refused by FAT and Windows: the folder would get another name
    DeviceName,         // CON, NUL, AUX, PRN, CONIN$, CONOUT$, COM1-9, LPT1-9 (and ¹-³ for both), with or
                        // without an extension: a device there
    NotWindows1252      // skin.ini holds the Title in Windows-1252: the name would not read back
};

SkinNameProblem skinNameProblem(const QString &name);
inline bool isValidSkinName(const QString &name) { return skinNameProblem(name) == SkinNameProblem::None; }

// The characters of `name` that Windows-1252 cannot hold, each once, in order.
QString charactersOutsideWindows1252(const QString &name);

// One line saying why the name is refused (empty when it is not), in the interface's
// language, for the save's notice and the command line.
QString skinNameRefusal(const QString &name, const InterfaceTexts &texts = InterfaceTexts::builtIn());

} // namespace library
