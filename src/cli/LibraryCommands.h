#pragma once

#include "platform/AudioConvert.h"
#include "CliArgs.h"
#include "library/LoadSkinComponents.h"

#include <QTextStream>

#include <optional>

class AppPaths;
class SkinModel;

// check: the load report and the quick diagnosis of each skin folder given; the exit status
// is the worst of theirs.
int checkCommand(const CliArgs &args, QTextStream &out, QTextStream &err);
// save: a skin folder loaded, then saved whole under a new name.
int saveCommand(const CliArgs &args, QTextStream &out, QTextStream &err);

// The skin folder as the editor holds it (absolute, ending with "/"), or empty after a
// line on `err` when it is no folder.
QString cliSkinFolder(const QString &argument, QTextStream &err);
// How the command line loads a skin: the installed defaults, no thumbnail.
library::LoadSkinOptions cliLoadOptions(const AppPaths &paths);
// Loads the folder as opening it in the editor does: skin.ini, then every file, the
// defaults standing in for what it lacks.
library::LoadSkinResult cliLoadSkin(SkinModel &model, const QString &folder);

// Where and how `save` (and `edit --out`) writes, checked before anything is done.
struct SaveTarget {
    QString parent; // absolute, ends with "/"
    QString name;
    QString layout; // sp4, sp4-commented or sp3
    bool copyQbmenub = true;
    bool savePreview = true;
    bool replace = false;
    bool allowDefaults = false; // save a skin whose load had errors, defaults in their place
    bool verbose = false;       // name the saved folder on standard output
    audio::SoundCut startupCut; // what of each sound's source is kept
    audio::SoundCut shutdownCut;
};
// `args` holds the save options (--layout, --no-qbmenub, --no-preview, --replace, --allow-defaults).
std::optional<SaveTarget> cliSaveTarget(const QString &parent, const QString &name, const CliArgs &args, QTextStream &err);
// Saves the model as the editor's save does; quiet unless `target.verbose`.
int cliSaveSkin(SkinModel &model, const SaveTarget &target, QTextStream &out, QTextStream &err);
