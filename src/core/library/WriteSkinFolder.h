#pragma once

#include "library/LoadSkinComponents.h"
#include "platform/AudioConvert.h"
#include "platform/WebAddresses.h"
#include "skin/SkinIniWriter.h"

#include <QString>
#include <QStringList>

#include <functional>

class InterfaceTexts;
class Services;
class SkinModel;

// Saving the whole skin as a folder: every canvas as a 24-bit BMP of its canvas size, the
// ten icons in ico/, SKIN.INI in the chosen layout, the two sounds and the preview copy.
// Questions and notices go through Services; the windows only disable themselves around
// a call, show the progress it reports and hide the bar afterwards.
namespace library {

// What a save writes beyond the canvases.
struct SaveOptions {
    bool copyQbmenub = true; // CheckCopyqbmenub: qbmenub.bmp beside qbmenu.bmp
    bool savePreview = true; // CheckSavePreview: Preview.jpg, else Preview.bmp, from SourceFolder
    // What of the start-up and the shut-down sound's source is kept (trimmed, faded out); a
    // cut sound is always encoded again.
    audio::SoundCut startupCut;
    audio::SoundCut shutdownCut;
};

// The progress bar runs from 0 to this; a save into an existing folder ends at 44, since
// creating the folders is its first two steps.
inline constexpr int kSaveProgressMaximum = 46;

struct SaveContext {
    Services &services;
    const InterfaceTexts &texts;
    // The progress bar: called with (0, kSaveProgressMaximum) as the save starts (show the
    // bar) and again with each new value. May be empty.
    std::function<void(int value, int maximum)> progress;
    QString versionCaption = programVersionCaption();
    QString forumAddress = webaddress::forum();
    // Told, before anything is written, the skin.ini values the shell would halt on; false
    // stops the save (Refused, with the Code01009 notice). May be empty.
    HaltingValuesCheck haltingValues = {};
};

struct SaveResult {
    enum class Outcome {
        Saved,       // the completion box was shown
        Cancelled,   // a file dialog was cancelled: nothing shown, nothing written
        Refused,     // a question was answered No: its box was shown, nothing written
        InvalidName, // the name cannot be a folder name: explained in a box, nothing written
        Failed,      // one Code01011 box naming the stage; the folder holds the old skin (or one the next open completes)
    };
    Outcome outcome = Outcome::Saved;
    QString folder;          // the skin folder, ending with "/", once it is known
    int progress = 0;        // the bar's last value
    QString stage;           // Failed: the stage of the notice ("Dossier", "Image Icônes", ...)
    QString error;           // Failed: the reason, for logs and the command line
    bool iniSkipped = false; // the user kept the SKIN.INI the folder had
    QStringList uncopiedSounds; // Saved: "startup.mp3 : <source>" for each sound whose file had gone
    QStringList convertedSounds;   // Saved: the same for each sound converted to MP3
    QStringList unconvertedSounds; // Saved: the same for each one the decoder could not read (copied as it was)

    bool saved() const { return outcome == Outcome::Saved; }
};

// Saves the model as `parent` + `name`. A skin whose last load could not use some files
// (SkinModel::loadProblems) asks first, naming them: defaults are written in their place.
// An existing skin folder, found regardless of case, is written into only after a
// question naming it (files of the same name, whatever their case, are replaced; other
// files stay, except the optional ones this save does not write, which would otherwise
// be read as part of the new skin: qbmenub.bmp, submenu.bmp, Preview.jpg, Preview.bmp);
// SKIN.INI then asks its own question, and keeping it only skips that file.
//
// The save replaces the folder as a whole: where the file system can exchange two folders,
// the new skin is built in a hidden folder beside the target (the old one's other files as
// hard links), synced once and exchanged with it; a new skin is built beside and renamed
// into place. Elsewhere every file is written beside its target, all are synced, and a
// journal in the folder covers the renames (StagedFiles::commitJournaled): a crash leaves
// the old skin, the new one, or a folder the next open or save completes. A save interrupted
// that way is completed before anything else. Every source (sounds, preview) is read
// before anything is replaced. The
// sounds and the preview are copied unless the destination already is the source file;
// a sound whose file has gone is named in the completion box. A sound that is no layer III
// MP3 is converted to one (the completion box names it); one the decoder cannot read is
// copied as it was and named too. Any failure shows one
// Code01011 notice ending with " :" and its stage ("Dossier" when the folders could not be
// made or the files not put in place) and stops the save; no completion box follows it.
SaveResult WriteSkinFolder(const SkinModel &model, const QString &parent, const QString &name,
                           const SaveOptions &options, const SaveContext &context);

// CmdSaveCollection: into `collectionFolder` under the skin's Title, offering to create
// that folder when it is missing.
SaveResult SaveIntoCollection(const SkinModel &model, const QString &collectionFolder, const SaveOptions &options,
                              const SaveContext &context);

// CmdSaveDriverCard: into the card skin folder of `volumeRoot` under the skin's Title,
// after a question; offers to create qbshell/skin when the volume lacks it.
SaveResult SaveOntoCard(const SkinModel &model, const QString &volumeRoot, const SaveOptions &options,
                        const SaveContext &context);

// CmdSaveSkinAs: a save dialog proposes the Title; the name typed is the skin folder's
// name and the folder chosen its parent.
SaveResult SaveSkinAs(const SkinModel &model, const SaveOptions &options, const SaveContext &context);

} // namespace library
