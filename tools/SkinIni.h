#pragma once

#include "Style.h"

#include <QStringList>

// The text files of the DATA folder, as lists of lines (written with CR LF).
namespace datafiles {

// skin.ini of a bundled skin in the plain OS 3 SP4 layout, every colour and menu key
// given, all window rectangles left to the shell (-1).
QStringList skinIni(const Style &style);

// The options file as the program ships it.
QStringList optionsFile();

} // namespace datafiles
