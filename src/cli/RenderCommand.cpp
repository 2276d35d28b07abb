/*
 * Implements the render command. It checks where and in what format to write, reads the options
 * through the kRenderOptions table into a RenderTarget, and loads the skin folder over the default
 * skin. It then hands the model to cliRenderSkin, which draws the chosen window and writes the
 * file. cliRenderTarget must run first, because readRenderOptions starts from the target's render
 * options and fills in only what was given. Both run before the skin is loaded, so a bad argument
 * fails without reading any skin. The same table feeds the --help list through renderOptions, and
 * renderDescription adds the display option names.
 */
#include "RenderCommand.h"
#include "LibraryCommands.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "library/LoadSkinComponents.h"
#include "photo/ConsoleColours.h"
#include "platform/FolderLookup.h"
#include "platform/OpenFile.h"
#include "platform/Picture.h"
#include "platform/SafeFile.h"
#include "platform/WebAddresses.h"
#include "preview/DisplayOptions.h"
#include "preview/RenderSkin.h"
#include "skin/SkinModel.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cerrno>

namespace {

// What the options ask for, before the skin is loaded.
struct RenderSetup {
    // Copied from the target before any option is read, so an option that is not given keeps the
    // target's value.
    preview::RenderOptions render;
    QString console;             // an entry of DS Colors; empty: the fallback console
    QStringList hidden, shown;   // display option names
};

// One option of the command: its name, its value's shape for --help, what it does, and how it
// reads its value (false with `error` set for a value it refuses).
struct RenderOptionDef {
    // The key looked up in CliArgs and shown in --help; readRenderOptions applies the options in
    // the order of the table's rows.
    const char *name;
    const char *value;
    const char *help;
    // Writes only into `setup`; on refusal it returns false with `error` holding the whole
    // message, which the caller prefixes with the program's name.
    bool (*read)(const QString &value, const AppPaths &paths, RenderSetup &setup, QString &error);
};

// Splits a comma list and trims each item: "title, author" gives title and author, and "a,,b"
// drops the empty middle part. A part of only spaces, as in "a, ,b", survives the split and
// becomes an empty item.
QStringList listOf(const QString &value)
{
    QStringList items = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &item : items)
        item = item.trimmed();
    return items;
}

// Bounds are inclusive and the trimmed text must parse as an int; `number` is overwritten even
// when refused. Tracing --progress 101: toInt gives 101, which is above 100, so the message reads
// "--progress must be a whole number from 0 to 100, not '101'", quoting the value as given.
bool readWholeNumber(const QString &value, int low, int high, const char *what, int &number, QString &error)
{
    bool ok = false;
    number = value.trimmed().toInt(&ok);
    if (!ok || number < low || number > high) {
        error = QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'").arg(QLatin1String(what)).arg(low).arg(high).arg(value);
        return false;
    }
    return true;
}

// Each name must be known to displayOptionNamed. Names are appended in order with duplicates kept.
// The first unknown name stops the loop with the earlier names already appended, and the caller
// then discards them by failing.
bool readDisplayNames(const QString &value, QStringList &names, QString &error)
{
    for (const QString &name : listOf(value)) {
        if (!preview::displayOptionNamed(name.toStdString())) {
            error = QStringLiteral("unknown display option '%1' (see --help)").arg(name);
            return false;
        }
        names.append(name);
    }
    return true;
}

// Row order is the order of --help and of reading. The window row accepts anything because
// cliRenderTarget reads and checks --window itself; the row is there so that --help lists it.
const RenderOptionDef kRenderOptions[] = {
    {"window", "main|editor|photo", "the window whose picture is written (default main)",
     [](const QString &, const AppPaths &, RenderSetup &, QString &) { return true; }},
    {"console", "NAME", "photo: the console colour, a picture of DATA/DS Colors by its name",
     [](const QString &value, const AppPaths &paths, RenderSetup &setup, QString &error) {
         // The accepted names come from the console colour pictures found under `paths`, so the
         // set follows the files present.
         if (!photo::consoleColourNames(paths).contains(value)) {
             error = QStringLiteral("unknown console colour '%1' (one of: %2)")
                         .arg(value, photo::consoleColourNames(paths).join(QStringLiteral(", ")));
             return false;
         }
         setup.console = value;
         return true;
     }},
    {"mode", "standard|logo|client|clock", "photo: the display mode (default standard)",
     [](const QString &value, const AppPaths &, RenderSetup &setup, QString &error) {
         const auto mode = preview::photoModeNamed(value.toStdString());
         if (!mode) {
             error = QStringLiteral("unknown mode '%1' (standard, logo, client or clock)").arg(value);
             return false;
         }
         setup.render.mode = *mode;
         return true;
     }},
    {"markers", "LIST", "photo: the markers shown, any of palomir,title,author (default all)",
     [](const QString &value, const AppPaths &, RenderSetup &setup, QString &error) {
         preview::PhotoMarkers &m = setup.render.markers;
         // Every marker is cleared first, so the list replaces the default of all three rather
         // than adding to it. --markers title shows only the title, and an empty value shows none.
         m.showPalomir = m.showTitle = m.showAuthor = false;
         for (const QString &name : listOf(value)) {
             if (name == QLatin1String("palomir"))
                 m.showPalomir = true;
             else if (name == QLatin1String("title"))
                 m.showTitle = true;
             else if (name == QLatin1String("author"))
                 m.showAuthor = true;
             else {
                 error = QStringLiteral("unknown marker '%1' (palomir, title or author)").arg(name);
                 return false;
             }
         }
         return true;
     }},
    {"hide", "LIST", "display options to untick (names below)",
     [](const QString &value, const AppPaths &, RenderSetup &setup, QString &error) {
         return readDisplayNames(value, setup.hidden, error);
     }},
    {"show", "LIST", "display options to tick (names below)",
     [](const QString &value, const AppPaths &, RenderSetup &setup, QString &error) {
         return readDisplayNames(value, setup.shown, error);
     }},
    {"menu-x", "N", "the drop-down menu's x, 1 to 55 (default 32)",
     [](const QString &value, const AppPaths &, RenderSetup &setup, QString &error) {
         // A refused value may already be written into menuX, but readRenderOptions then fails
         // without copying `setup` back into the target.
         return readWholeNumber(value, preview::kMenuMinX, preview::kMenuMaxX, "--menu-x", setup.render.menuX, error);
     }},
    {"progress", "P", "the media window's progress bar, 0 to 100 per cent",
     [](const QString &value, const AppPaths &, RenderSetup &setup, QString &error) {
         int percent = 0;
         if (!readWholeNumber(value, 0, 100, "--progress", percent, error))
             return false;
         setup.render.progressPercent = percent;
         return true;
     }},
};

} // namespace

// Lists the table's rows in order, then --ds, which takes no value and has no reader because
// renderCommand reads it as a flag after the table.
QList<CliOption> renderOptions()
{
    QList<CliOption> options;
    for (const RenderOptionDef &def : kRenderOptions)
        options.append({QString::fromLatin1(def.name), QString::fromLatin1(def.value), QString::fromLatin1(def.help)});
    options.append({QStringLiteral("ds"), QString(), QStringLiteral("the screens in the handheld's 15-bit colours, as its \"Couleurs DS\" box")});
    return options;
}

// Returns the fixed paragraph followed by every display option name, wrapped. A name goes on the
// current line unless that line is non-empty and adding a space and the name would pass 72
// characters. With a 68-character line and a 5-letter name, 68 + 5 + 1 = 74 > 72, so the line is
// flushed first. Each name keeps its leading space, so every line of names starts with one.
QString renderDescription()
{
    QString help = QStringLiteral(
        "Load a skin folder (every file it lacks taken from DATA/Defaut) and write\n"
        "its preview as the editor shows it: main, the main window's 273x401\n"
        "scene; editor, the colour editor's two screens (256x384); photo, the photo\n"
        "workshop's 540x563 console picture.\n"
        "Display option names for --hide and --show (comma-separated):\n");
    QString line;
    for (const preview::DisplayOptionDef &def : preview::kDisplayOptions) {
        const QString name = QString::fromLatin1(def.name.data(), qsizetype(def.name.size()));
        if (!line.isEmpty() && line.size() + name.size() + 1 > 72) {
            help += line + QLatin1Char('\n');
            line.clear();
        }
        line += QLatin1Char(' ') + name;
    }
    return help + line;
}

// Checks the window name, makes the output path absolute and takes the lower-cased suffix as the
// writer's format. OUT.PNG gives png. A path without a suffix gives an empty format that no writer
// lists, so it is refused. Each refusal writes one line to `err` and returns nothing.
std::optional<RenderTarget> cliRenderTarget(const QString &outPath, const QString &which, QTextStream &err)
{
    RenderTarget target;
    if (which.isEmpty() || which == QLatin1String("main"))
        target.window = preview::SceneWindow::Main;
    else if (which == QLatin1String("editor"))
        target.window = preview::SceneWindow::Editor;
    else if (which == QLatin1String("photo"))
        target.window = preview::SceneWindow::Photo;
    else {
        err << "palomir-skin: unknown window '" << which << "' (main, editor or photo)" << Qt::endl;
        return std::nullopt;
    }
    target.path = absolutePath(outPath);
    // An empty path is read as the working folder being unknown, and errno supplies the reason.
    if (target.path.isEmpty()) {
        err << "palomir-skin: cannot tell the working folder: " << systemReason(errno) << Qt::endl;
        return std::nullopt;
    }
    target.format = QFileInfo(target.path).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(target.format)) {
        err << "palomir-skin: cannot write pictures of type '" << QString::fromLatin1(target.format)
            << "' (use .png or .bmp)" << Qt::endl;
        return std::nullopt;
    }
    return target;
}

// Given options are read in table order, and the first refusal stops with one line on `err`. A
// name both hidden and shown is refused. The rest become (option, ticked) boxes, with the hidden
// ones appended before the shown ones. `target` changes only at the end, so on any refusal it
// keeps its values.
bool readRenderOptions(const CliArgs &args, RenderTarget &target, QTextStream &err)
{
    const AppPaths paths = AppPaths::forApplication();
    RenderSetup setup;
    setup.render = target.render;
    for (const RenderOptionDef &def : kRenderOptions) {
        const QString name = QString::fromLatin1(def.name);
        QString error;
        if (args.has(name) && !def.read(args.value(name), paths, setup, error)) {
            err << "palomir-skin: " << error << Qt::endl;
            return false;
        }
    }
    for (const QString &name : std::as_const(setup.hidden)) {
        if (setup.shown.contains(name)) {
            err << "palomir-skin: display option '" << name << "' is both hidden and shown" << Qt::endl;
            return false;
        }
    }
    for (const QString &name : std::as_const(setup.hidden))
        setup.render.boxes.emplace_back(*preview::displayOptionNamed(name.toStdString()), false);
    for (const QString &name : std::as_const(setup.shown))
        setup.render.boxes.emplace_back(*preview::displayOptionNamed(name.toStdString()), true);
    target.render = setup.render;
    target.console = setup.console;
    return true;
}

// Needs exactly SKINDIR and OUT. The target and options are checked before the skin is loaded, so
// a bad argument costs no loading. Pictures that fail to decode are only warnings and the render
// still goes on; --verbose prints the written path after a success only.
int renderCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    if (args.positional.size() != 2) {
        err << "palomir-skin: render takes SKINDIR and OUT.png (see --help)" << Qt::endl;
        return 1;
    }
    std::optional<RenderTarget> target = cliRenderTarget(args.positional[1], args.value(QStringLiteral("window")), err);
    if (!target || !readRenderOptions(args, *target, err))
        return 1;
    // Set after readRenderOptions because --ds has no row in the table.
    target->render.handheldColours = args.has(QStringLiteral("ds"));

    const CliSkinSource source = cliSkinSource(args.positional[0], args.value(QStringLiteral("skin")), err);
    if (!source.ok())
        return 1;
    const AppPaths paths = AppPaths::forApplication();
    const QString &folder = source.folder;
    SkinModel model;
    model.setSourceFolder(folder);
    const QString ini = folderlookup::find(folder, QStringLiteral("skin.ini"));
    // When no skin.ini is found, the model is still given the folder's path with skin.ini
    // appended.
    model.setIniPath(ini.isEmpty() ? folder + QStringLiteral("skin.ini") : ini);

    library::LoadSkinOptions options;
    options.defaultFolder = paths.defaultFolder();
    options.programPage = webaddress::programPage();
    const library::LoadSkinResult loaded = library::LoadSkinComponents(model, options);
    if (!loaded.folderError.isEmpty()) {
        err << "palomir-skin: cannot open " << folder << ": " << loaded.folderError << Qt::endl;
        return 1;
    }
    // A picture that cannot be decoded shows as the default would in the editor; say so.
    for (const auto &failure : loaded.failures)
        err << "palomir-skin: warning: " << failure.file << ": " << failure.reason << Qt::endl;
    const int code = cliRenderSkin(model, *target, err);
    if (code == 0 && args.has(QStringLiteral("verbose")))
        out << QDir::toNativeSeparators(target->path) << '\n';
    return code;
}

// Stamps the preview's date bar with the current time and adds the chosen console picture for the
// photo window only. It then draws the scene and writes it. The picture is encoded into memory
// first, so a failed encode leaves nothing at the output path; the bytes then go through
// writeFileAtomically.
int cliRenderSkin(SkinModel &model, const RenderTarget &target, QTextStream &err)
{
    const AppPaths paths = AppPaths::forApplication();
    preview::RenderOptions render = target.render;
    AppState state(paths);
    ReadClock(state, QDateTime::currentDateTime());
    render.dateLine = DateLine(state);
    if (target.window == preview::SceneWindow::Photo)
        render.consolePicture = photo::consolePicture(paths, target.console, QImage());
    const QImage image = preview::renderSkin(model, target.window, render);

    const QString &outPath = target.path;
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, target.format);
    // zlib's fastest level (PNG maps quality 85 to it): most of a render's time went into
    // compressing, for a file a little larger. BMP ignores it.
    writer.setQuality(85);
    if (!writer.write(image)) {
        err << "palomir-skin: cannot write " << outPath << ": " << writer.errorString() << Qt::endl;
        return 1;
    }
    if (const FileResult written = writeFileAtomically(outPath, encoded.data()); !written) {
        err << "palomir-skin: " << written.error << Qt::endl;
        return 1;
    }
    return 0;
}
