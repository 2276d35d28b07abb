#pragma once

#include "platform/AudioConvert.h"
#include "CliArgs.h"
#include "archive/UnpackedArchive.h"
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

// A skin to load: a folder given, or one skin of an archive given, unpacked for the command.
struct CliSkinSource {
    QString folder;                   // as the editor holds it: absolute, ending with "/"; "" on failure
    QString name;                     // the skin folder's name
    skinarchive::ArchiveOrigin origin; // the archive (absolute) and the skin's place in it
    skinarchive::UnpackedArchive unpacked; // keeps the unpacked copy while the command runs

    bool ok() const { return !folder.isEmpty(); }
};
// The skin of `argument`: a folder, or an archive and `skinName` (--skin: which of its skins;
// needed when it holds several). On failure, one line on `err` and no folder.
CliSkinSource cliSkinSource(const QString &argument, const QString &skinName, QTextStream &err);
// --skin NAME, for every command that takes a SKINDIR.
CliOption archiveSkinOption();
// The skin of `argument` (an archive's chosen by --skin) loaded into `model`; false after a
// line on `err` when it cannot be opened. `source` keeps an archive's copy while it is read.
bool cliOpenSkin(SkinModel &model, CliSkinSource &source, const QString &argument, const CliArgs &args, QTextStream &err);
// How the command line loads a skin: the installed defaults, no thumbnail.
library::LoadSkinOptions cliLoadOptions(const AppPaths &paths);
// Loads the skin as opening it in the editor does: skin.ini, then every file, the
// defaults standing in for what it lacks.
library::LoadSkinResult cliLoadSkin(SkinModel &model, const CliSkinSource &source);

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
