#pragma once

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/OptionsFile.h"

#include <QImage>
#include <QString>

class InterfaceTexts;
class Services;
class SkinModel;

// The options window's commands that do not depend on its controls, shared with the
// photo workshop's "Enregistrer".
namespace optionscommands {

// "Enregistrer": the fifteen lines written over DATA/Options.ini, then "Options enregistrés.";
// a missing file gets the "Options.ini File not found" box and nothing is written; a file
// that cannot be replaced gets the Error Detected box with the reason. Options that would
// not read back as they are now are named in a notice after the save.
OptionsFileResult saveOptions(const AppState &state, const AppPaths &paths, Services &services,
                              const InterfaceTexts &texts);

// The notice naming `lost` options; nothing when the list is empty.
void warnNotReadBack(const QList<OptionKey> &lost, Services &services, const InterfaceTexts &texts);

// A game icon file chosen from DS Icons or imported: its picture and the file to remember,
// or the default icon and no file when it is missing or no picture.
struct GameIconChoice {
    QImage picture;
    QString file; // empty: the default picture stands in
};
GameIconChoice chooseGameIcon(const SkinModel &model, const QString &file);

} // namespace optionscommands
