/*
 * Runs the pack command. It checks its two arguments, makes OUT.zip absolute, loads SKINDIR as the
 * other commands do, and hands the model to photo::shareSkin with the built-in texts and the save
 * options from --no-qbmenub and --no-preview. packDescription holds the command's help text.
 */
#include "PackCommand.h"

#include "LibraryCommands.h"

#include "app/AppPaths.h"
#include "i18n/InterfaceTexts.h"
#include "photo/ShareSkin.h"
#include "platform/OpenFile.h"
#include "skin/SkinModel.h"

#include <cerrno>

#include <QDir>

QString packDescription()
{
    return QStringLiteral(
        "Load SKINDIR, then write OUT.zip to share it: the folder Title/ (the skin's\n"
        "Title, else its folder's name) holding the files as 'save' writes them, and\n"
        "preview.png beside it, the photo workshop's picture (default console, a\n"
        "fixed clock, no text markers). The same skin always gives the same bytes, so a shared skin\n"
        "can be checked by its checksum; the zip opens again as the folder. A skin\n"
        "with files that could not be used is refused.");
}

int packCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    if (args.positional.size() != 2) {
        err << "palomir-skin: pack takes SKINDIR and OUT.zip (see --help)" << Qt::endl;
        return 1;
    }
    // OUT.zip is made absolute before the skin is loaded, so an unknown working folder fails
    // before any unpacking. errno is read straight away.
    const QString outZip = absolutePath(args.positional[1]);
    if (outZip.isEmpty()) {
        err << "palomir-skin: cannot tell the working folder: " << systemReason(errno) << Qt::endl;
        return 1;
    }
    SkinModel model;
    // source lives until after shareSkin, so an archive skin's unpacked copy is still present
    // while it runs.
    CliSkinSource source;
    if (!cliOpenSkin(model, source, args.positional[0], args, err))
        return 1;
    library::SaveOptions options;
    options.copyQbmenub = !args.has(QStringLiteral("no-qbmenub"));
    options.savePreview = !args.has(QStringLiteral("no-preview"));
    const photo::ShareResult shared =
        photo::shareSkin(model, AppPaths::forApplication(), InterfaceTexts::builtIn(), options, outZip);
    if (!shared.ok()) {
        err << "palomir-skin: cannot pack " << args.positional[0] << ": " << shared.error
            << Qt::endl;
        return 1;
    }
    // Quiet on success unless --verbose is given; then the zip's path is printed with native
    // separators.
    if (args.has(QStringLiteral("verbose")))
        out << QDir::toNativeSeparators(outZip) << '\n';
    return 0;
}
