/*
 * Runs the new command. It checks --from-picture, --out and the single NAME, then builds a skin
 * from the picture in an empty model through the editor's EditSession and saves it with
 * cliSaveSkin. The save target is checked before the picture is read, so a bad layout or name
 * fails early.
 */
#include "NewCommand.h"

#include "LibraryCommands.h"
#include "app/AppPaths.h"
#include "editors/EditSession.h"
#include "i18n/InterfaceTexts.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinModel.h"

int newCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    const QString picture = args.value(QStringLiteral("from-picture"));
    // A --from-picture that is present but empty is refused like a missing one.
    if (!args.has(QStringLiteral("from-picture")) || picture.isEmpty() || !args.has(QStringLiteral("out"))
        || args.positional.size() != 1) {
        err << "palomir-skin: new takes --from-picture PHOTO and --out PARENT NAME (see --help)" << Qt::endl;
        return 1;
    }
    const QString name = args.positional.first();
    const std::optional<SaveTarget> target = cliSaveTarget(args.value(QStringLiteral("out")), name, args, err);
    if (!target)
        return 1;

    // Through the editor's own session and scenes, so that the files are the ones the editor
    // would save after the same action.
    SkinModel model;
    preview::PreviewScenes scenes(model);
    const AppPaths paths = AppPaths::forApplication();
    const editors::Folders folders{paths.defaultCollectionFolder(), paths.defaultFolder()};
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    // The callbacks capture folders and paths by reference. Both are locals of this function, so
    // they outlive the session.
    editors::EditSession session(model, scenes, texts,
                                 {[&folders] { return folders; }, [&paths] { return cliLoadOptions(paths); }});
    const editors::EditReport made = session.newSkinFromPicture(picture, name);
    if (!made.ok()) {
        err << "palomir-skin: " << made.error << Qt::endl; // the error names the file
        return 1;
    }
    return cliSaveSkin(model, *target, out, err);
}
