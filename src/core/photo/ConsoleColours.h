#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

class AppPaths;

// The photo workshop's console pictures.
namespace photo {

// The console colours: the names of the *.jpg pictures of the DS Colors folder, without
// ".jpg", as the photo workshop's list shows them.
QStringList consoleColourNames(const AppPaths &paths);

// The picture for a console colour: the colour's own when it can be read, else the
// fallback console when that can be read, else `current` (the background keeps its picture).
// A picture that exists but cannot be decoded counts as missing.
QImage consolePicture(const AppPaths &paths, const QString &name, const QImage &current);

// The screen openings of a console picture: the whole-picture size the photo workshop shows.
inline constexpr int kConsoleWidth = 540;
inline constexpr int kConsoleHeight = 563;

} // namespace photo
