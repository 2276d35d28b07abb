/*
 * Implements the edit command. parse splits the command's options into an ordered list of
 * operation steps and the remaining save and render options. editCommand checks every output
 * target, opens the skin into a model through an edit session, then applies each step through the
 * kEditOperations table. Each operation turns its text value into a call on the session and
 * returns an EditReport, whose error stops the run. Exports and sound cuts are only gathered in
 * the shared EditContext while the steps run; bitmaps, save and render are written after the last
 * step succeeds.
 */
#include "EditCommand.h"

#include "platform/StringView.h"
#include "CliArgs.h"
#include "LibraryCommands.h"
#include "RenderCommand.h"

#include "app/AppPaths.h"
#include "editors/ComponentEditing.h"
#include "editors/EditSession.h"
#include "editors/WindowRectEditor.h"
#include "i18n/InterfaceTexts.h"
#include "CliLanguage.h"
#include "platform/Canvas.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

using editors::EditReport;

// A command's or icon's bitmap to write once every operation has succeeded, as it stood
// when its operation came.
struct PendingExport {
    Canvas canvas;
    QString file;
};

// What the operations work on, in the order given.
struct EditContext {
    // The run's session; every operation acts on the skin through it.
    editors::EditSession &session;
    // Refers to the same Folders that the session's lambda returns, so a --collection step changes
    // where the --pick steps after it look.
    editors::Folders &folders;
    // Filled in step order by exportOp and written in that order after the last step.
    std::vector<PendingExport> exports;
    // What of each sound's source the save keeps; a new source starts whole.
    std::array<audio::SoundCut, 2> cuts{};
};

using EditFunction = EditReport (*)(EditContext &, const QString &value);

struct EditOperation {
    std::string_view option; // without "--"
    std::string_view value;  // how the value is written, for the help
    std::string_view help;
    // Called with the option's raw text; a report carrying an error refuses the whole run.
    EditFunction apply;
};

// A report with only its error set; the step loop in editCommand stops at the first one.
EditReport refused(const QString &why)
{
    EditReport report;
    report.error = why;
    return report;
}

// "C=VALUE" split at its first "="; nullopt when there is none.
std::optional<std::pair<QString, QString>> assignment(const QString &value)
{
    const qsizetype eq = value.indexOf(QLatin1Char('='));
    // eq <= 0 rejects both a missing "=" and an empty name, so "=pic.bmp" fails. Only the first
    // "=" splits: "Title=a=b" gives Title and "a=b".
    if (eq <= 0)
        return std::nullopt;
    return std::make_pair(value.left(eq), value.mid(eq + 1));
}

// The component of "C=..." or of a bare "C", or -1.
int component(const QString &name)
{
    return editors::componentNamed(name);
}

// Runs apply with the component index and the text after "=" once both are valid. For example,
// "logo=pic.bmp" calls apply with logo's index and "pic.bmp", while "pic.bmp" or an unknown name
// is refused before apply runs.
template <typename Apply>
EditReport withComponent(const QString &value, Apply &&apply)
{
    const auto parts = assignment(value);
    if (!parts)
        return refused(QStringLiteral("expected C=VALUE"));
    const int c = component(parts->first);
    if (c < 0)
        return refused(QStringLiteral("unknown component '%1'").arg(parts->first));
    return apply(c, parts->second);
}

// A command ("ADD") or an icon ("ico/nds") as the window's lists name it; nullopt for any
// other component.
std::optional<std::pair<editors::ElementKind, QString>> elementOf(int component)
{
    // Indexing kComponents relies on the caller passing an index that already passed the < 0
    // check, as every caller here does.
    const skin::ComponentKind kind = skin::kComponents[std::size_t(component)].kind;
    QString name = editors::componentName(component);
    if (kind == skin::ComponentKind::Command)
        return std::make_pair(editors::ElementKind::Command, name);
    if (kind == skin::ComponentKind::Icon)
        return std::make_pair(editors::ElementKind::Icon, name.mid(name.indexOf(QLatin1Char('/')) + 1));
    return std::nullopt;
}

EditReport importOp(EditContext &ctx, const QString &value)
{
    return withComponent(value, [&](int c, const QString &file) {
        // Found once, on the first import, and used to send the menu bar to its own import with
        // its companion file.
        static const int bar = skin::componentIndex("qbmenu.bmp");
        if (const auto element = elementOf(c)) {
            // Only commands and icons have their file checked here; the other two branches pass
            // the path on unchecked.
            if (!QFileInfo(file).isFile())
                return refused(QStringLiteral("no such file: %1").arg(file));
            return ctx.session.importElement(element->first, element->second, file);
        }
        if (c == bar)
            return ctx.session.importMenuBar(file);
        return ctx.session.importPictureFile(c, file);
    });
}

EditReport importScaledOp(EditContext &ctx, const QString &value)
{
    // Passes true to importPictureFile for the scaled form, for any component, with no command or
    // icon branch.
    return withComponent(value, [&](int c, const QString &file) { return ctx.session.importPictureFile(c, file, true); });
}

EditReport stepOp(EditContext &ctx, const QString &value)
{
    return withComponent(value, [&](int c, const QString &text) {
        bool ok = false;
        // Only the parse is checked here; the 1 to 100 range named in the help is not tested
        // before setMoveStep.
        const int step = text.toInt(&ok);
        if (!ok)
            return refused(QStringLiteral("'%1' is no whole number").arg(text));
        return ctx.session.setMoveStep(c, step);
    });
}

EditReport moveOp(EditContext &ctx, const QString &value)
{
    return withComponent(value, [&](int c, const QString &where) {
        static constexpr std::array<std::pair<std::string_view, editors::Direction>, 4> kDirections = {{
            {"up", editors::Direction::Up},
            {"down", editors::Direction::Down},
            {"left", editors::Direction::Left},
            {"right", editors::Direction::Right},
        }};
        // Names match whole and case-sensitively: "Up" or "u" is refused with the list of the four
        // words.
        for (const auto &[name, direction] : kDirections) {
            if (where == QLatin1String(name.data(), qsizetype(name.size())))
                return ctx.session.movePicture(c, direction);
        }
        return refused(QStringLiteral("unknown direction '%1' (up, down, left or right)").arg(where));
    });
}

EditReport centreOp(EditContext &ctx, const QString &value)
{
    // The whole value is the component name, with no "=" part.
    const int c = component(value);
    if (c < 0)
        return refused(QStringLiteral("unknown component '%1'").arg(value));
    return ctx.session.centrePicture(c);
}

EditReport dualScreenOp(EditContext &ctx, const QString &value)
{
    using Mode = SkinModel::DualScreenMode;
    static constexpr std::array<std::pair<std::string_view, Mode>, 3> kModes = {{
        {"A", Mode::A}, {"B", Mode::B}, {"C", Mode::C}}};
    // Only the capital letters A, B and C are accepted.
    for (const auto &[name, mode] : kModes) {
        if (value == QLatin1String(name.data(), qsizetype(name.size())))
            return ctx.session.chooseDualScreenMode(mode);
    }
    return refused(QStringLiteral("unknown mode '%1' (A, B or C)").arg(value));
}

EditReport swapOp(EditContext &ctx, const QString &value)
{
    if (value == QLatin1String("on") || value == QLatin1String("off"))
        return ctx.session.swapMenuBars(value == QLatin1String("on"));
    return refused(QStringLiteral("expected on or off"));
}

EditReport collectionOp(EditContext &ctx, const QString &value)
{
    const QFileInfo folder(value);
    if (!folder.isDir())
        return refused(QStringLiteral("no such folder"));
    // Stored absolute with a trailing slash; it affects only the picks in later steps, through the
    // folders the session reads.
    ctx.folders.collection = folder.absoluteFilePath() + QLatin1Char('/');
    return {};
}

std::optional<editors::Sound> soundNamed(const QString &name)
{
    if (name == QLatin1String("startup"))
        return editors::Sound::Startup;
    if (name == QLatin1String("shutdown"))
        return editors::Sound::Shutdown;
    return std::nullopt;
}

EditReport pickOp(EditContext &ctx, const QString &value)
{
    const auto parts = assignment(value);
    if (!parts)
        return refused(QStringLiteral("expected C=SKIN"));
    if (const auto sound = soundNamed(parts->first)) {
        // Picking a new startup or shutdown sound resets its cut to the whole source, so a --trim
        // or --fade given before the pick is dropped.
        ctx.cuts[std::size_t(*sound)] = {};
        return ctx.session.pickSound(*sound, parts->second);
    }
    // The words startup, shutdown and commands are tried before the component names.
    if (parts->first == QLatin1String("commands"))
        return ctx.session.pickCommands(parts->second);
    const int c = component(parts->first);
    if (c < 0)
        return refused(QStringLiteral("unknown component '%1'").arg(parts->first));
    // Icons go through pickIcon with their short name; commands and every other component go
    // through pickComponent.
    if (const auto element = elementOf(c); element && element->first == editors::ElementKind::Icon)
        return ctx.session.pickIcon(element->second, parts->second);
    return ctx.session.pickComponent(c, parts->second);
}

EditReport soundOp(EditContext &ctx, const QString &value)
{
    const auto parts = assignment(value);
    const auto sound = parts ? soundNamed(parts->first) : std::nullopt;
    if (!sound)
        return refused(QStringLiteral("expected startup=FILE or shutdown=FILE"));
    // As with pick, a new source drops any cut set earlier for that sound, so a trim meant for the
    // new file must come after --sound.
    ctx.cuts[std::size_t(*sound)] = {};
    return ctx.session.importSound(*sound, parts->second);
}

// A number of seconds, not negative; nullopt otherwise.
std::optional<double> seconds(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Rejects text that does not parse, negative values and non-finite values: "2.5" gives 2.5,
    // "-1" gives nullopt.
    return ok && value >= 0 && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The sound's cut changed by `change`, once the sound's source is known to last long enough.
template <typename Change>
EditReport cutOp(EditContext &ctx, const QString &value, const char *form, Change &&change)
{
    const auto parts = assignment(value);
    const auto sound = parts ? soundNamed(parts->first) : std::nullopt;
    if (!sound)
        return refused(QStringLiteral("expected startup=%1 or shutdown=%1").arg(QLatin1String(form)));
    // Works on a copy of the sound's current cut, so a refused change leaves the stored cut as it
    // was. A trim keeps an earlier fade, and the other way round.
    audio::SoundCut cut = ctx.cuts[std::size_t(*sound)];
    if (const QString why = change(parts->second, cut); !why.isEmpty())
        return refused(why);
    // The source comes from the model as it stands after the earlier steps, so a --sound step
    // before this one is what gets measured.
    const QString source = editors::soundPath(ctx.session.model(), *sound);
    const audio::AudioInfo info = audio::readAudioFileInfo(source);
    if (!info.ok())
        return refused(info.error);
    // Only a positive length is checked: a 3 s sound refuses startup=4:, while a length of 0 lets
    // any start through. Neither the end nor the fade is compared with the length.
    if (info.seconds > 0 && cut.start >= info.seconds)
        return refused(QStringLiteral("the sound lasts %1 s: nothing is left after %2 s").arg(info.seconds).arg(cut.start));
    ctx.cuts[std::size_t(*sound)] = cut;
    return {};
}

EditReport trimOp(EditContext &ctx, const QString &value)
{
    return cutOp(ctx, value, "START:END", [](const QString &range, audio::SoundCut &cut) {
        const qsizetype colon = range.indexOf(QLatin1Char(':'));
        // Both a start and the colon are required: "2" and ":5" are refused, "2:" keeps from 2 s
        // to the end, and "1.5:4" keeps 1.5 s to 4 s. The next check refuses "4:1" and "2:2".
        const std::optional<double> start = seconds(colon < 0 ? QString() : range.left(colon));
        const QString endText = colon < 0 ? QString() : range.mid(colon + 1);
        const std::optional<double> end = endText.isEmpty() ? std::nullopt : seconds(endText);
        if (!start || (!endText.isEmpty() && !end))
            return QStringLiteral("expected START:END in seconds (END may be left out)");
        if (end && *end <= *start)
            return QStringLiteral("the end comes before the start");
        cut.start = *start;
        cut.end = end;
        return QString();
    });
}

EditReport fadeOp(EditContext &ctx, const QString &value)
{
    return cutOp(ctx, value, "SECONDS", [](const QString &text, audio::SoundCut &cut) {
        const std::optional<double> fade = seconds(text);
        if (!fade)
            return QStringLiteral("expected a number of seconds");
        cut.fadeOut = *fade;
        return QString();
    });
}

EditReport setOp(EditContext &ctx, const QString &value)
{
    const auto parts = assignment(value);
    if (!parts)
        return refused(QStringLiteral("expected KEY=VALUE"));
    // The key and value are passed on as written; setSetting decides which keys it accepts.
    return ctx.session.setSetting(parts->first, parts->second);
}

// SECTION=X,Y,W,H or SECTION=default, the section with or without its brackets.
EditReport rectOp(EditContext &ctx, const QString &value)
{
    const auto parts = assignment(value);
    if (!parts)
        return refused(QStringLiteral("expected SECTION=X,Y,W,H or SECTION=default"));
    QString section = parts->first;
    // Brackets are added when missing, so "X" and "[X]" name the same section. The error message
    // quotes the name as the user gave it.
    if (!section.startsWith(QLatin1Char('[')))
        section = QLatin1Char('[') + section + QLatin1Char(']');
    if (editors::windowRectSection(section) < 0)
        return refused(QStringLiteral("unknown section '%1'").arg(parts->first));
    WindowRect rect;
    if (parts->second == QLatin1String("default")) {
        // What "Défaut" puts into the boxes, stored by "Modifier".
        rect = editors::defaultWindowRect(section);
    } else {
        // Exactly four comma-separated texts are required, and they are stored as given with no
        // numeric check here: "0,0,10" is refused, "a,b,c,d" is passed on.
        const QStringList values = parts->second.split(QLatin1Char(','));
        if (values.size() != 4)
            return refused(QStringLiteral("expected four values X,Y,W,H"));
        rect = {values[0], values[1], values[2], values[3]};
    }
    return ctx.session.storeWindowRect(section, rect);
}

EditReport menuBackgroundOp(EditContext &ctx, const QString &value)
{
    if (value == QLatin1String("colour"))
        return ctx.session.setMenuBackgroundMode(MenuBackgroundMode::PlainColour);
    if (value == QLatin1String("picture"))
        return ctx.session.setMenuBackgroundMode(MenuBackgroundMode::Picture);
    return refused(QStringLiteral("expected colour or picture"));
}

EditReport importCommandsOp(EditContext &ctx, const QString &value)
{
    if (!QFileInfo(value).isDir())
        return refused(QStringLiteral("no such folder"));
    return ctx.session.loadCommands(QFileInfo(value).absoluteFilePath() + QLatin1Char('/'));
}

EditReport importIconsOp(EditContext &ctx, const QString &value)
{
    if (!QFileInfo(value).isDir())
        return refused(QStringLiteral("no such folder"));
    // As when the user picks a file in that folder: its ico folder when it holds no icon itself.
    return ctx.session.loadIcons(editors::iconFolderOfFile(QFileInfo(value).absoluteFilePath() + QStringLiteral("/-")));
}

// Nothing is written here: the picture is kept as it stands and written once every
// operation has succeeded.
EditReport exportOp(EditContext &ctx, const QString &value)
{
    return withComponent(value, [&](int c, const QString &file) {
        // Only commands and icons can be exported. The check comes before anything is added, so a
        // refused export leaves the list unchanged.
        if (!elementOf(c))
            return refused(QStringLiteral("only a command or an icon can be exported"));
        ctx.exports.push_back({ctx.session.model().canvas(c), file});
        return EditReport{};
    });
}

EditReport progressBarOp(EditContext &ctx, const QString &value)
{
    if (value != QLatin1String("small") && value != QLatin1String("large"))
        return refused(QStringLiteral("expected small or large"));
    // Only the exact words small and large get here; the check above refuses any other text.
    return ctx.session.setProgressBarSize(value == QLatin1String("small") ? editors::ProgressBarSize::Small
                                                                          : editors::ProgressBarSize::Large);
}

// Every operation of `edit`; the issues that build further controls add theirs here.
constexpr auto kEditOperations = std::to_array<EditOperation>({
    {"import", "C=FILE", "the component's \"Importer\" (qbmenu: with its companion FILEb)", &importOp},
    {"import-scaled", "C=FILE", "\"Importer (ajuste)\": the picture scaled to cover C", &importScaledOp},
    {"step", "C=S", "the component's step slider (1 to 100, 50 at start)", &stepOp},
    {"move", "C=up|down|left|right", "a click on a move zone (only after an import of C)", &moveOp},
    {"centre", "C", "a click on the centre of C's move pad", &centreOp},
    {"dual-screen", "A|B|C", "the dual-screen mode of the file window and the desktop", &dualScreenOp},
    {"swap-menu-bar", "on|off", "the box that swaps qbmenu.bmp and qbmenub.bmp", &swapOp},
    {"collection", "DIR", "the collection the picks take from (default: DATA/Collection)", &collectionOp},
    {"pick", "C=SKIN", "C's collection list (also startup=, shutdown=, commands= and ico/TYPE=)", &pickOp},
    {"sound", "startup|shutdown=FILE", "the sound's \"Importer\" (any audio file: converted to MP3 at save)", &soundOp},
    {"trim", "startup|shutdown=START:END", "the part of the sound kept, in seconds (END may be left out)", &trimOp},
    {"fade", "startup|shutdown=SECONDS", "the last SECONDS of the sound kept faded out", &fadeOp},
    {"set", "KEY=VALUE", "a skin.ini key's box (colour keys, Title, Author, LastUpdate, menu_background)", &setOp},
    {"rect", "SECTION=X,Y,W,H|default", "a window rectangle stored by \"Modifier\" (default: as \"Defaut\" fills it)", &rectOp},
    {"menu-background", "colour|picture", "the menus' background: the ClientBG colour or submenu.bmp", &menuBackgroundOp},
    {"import-commands", "DIR", "the 24 command bitmaps from DIR (each missing one from the defaults)", &importCommandsOp},
    {"import-icons", "DIR", "the ten icons from DIR, or from its ico folder", &importIconsOp},
    {"export", "C=FILE", "a command's or an icon's bitmap written as FILE (24-bit BMP)", &exportOp},
    {"progress-bar", "small|large", "the width of the progress-bar bitmaps: 16 or 256 pixels", &progressBarOp},
});

const EditOperation *operationNamed(const QString &option)
{
    // Linear search by exact name over the table. nullptr tells parse that the option belongs to
    // save or render.
    for (const EditOperation &op : kEditOperations) {
        if (option == QLatin1String(op.option.data(), qsizetype(op.option.size())))
            return &op;
    }
    return nullptr;
}

struct Step {
    const EditOperation *op;
    QString value;
};

struct EditArgs {
    QString skinDir;
    std::vector<Step> steps;
    // Set only with --out: the option's value is PARENT, and the second positional argument is
    // NAME.
    std::optional<std::pair<QString, QString>> out; // PARENT, NAME
    // Every option that is not an operation, with the last value of each, for cliSaveTarget and
    // cliSkinSource to read.
    CliArgs saveOptions;                            // --layout, --no-qbmenub, --no-preview, --replace
    std::optional<QString> render;
    QString window;
    bool allowDefaults = false;
    bool verbose = false;
};

std::optional<EditArgs> parse(const CliArgs &args, QString *error)
{
    EditArgs parsed;
    // The operations in the order given; the other options as `save` and `render` read them.
    for (const auto &[name, value] : args.inOrder) {
        // Options are sorted by name alone: an operation keeps each occurrence and its place,
        // while any other option keeps only its last value.
        if (const EditOperation *op = operationNamed(name))
            parsed.steps.push_back({op, value});
        else
            parsed.saveOptions.options.insert(name, value);
    }
    if (args.positional.isEmpty()) {
        *error = QStringLiteral("edit takes a SKINDIR (see palomir-skin edit --help)");
        return std::nullopt;
    }
    parsed.skinDir = args.positional.first();
    const bool out = args.has(QStringLiteral("out"));
    // With --out the positional arguments are SKINDIR then NAME: "edit a --out build b" gives
    // skinDir a and out (build, b). Without --out, a second positional argument is refused below.
    if (out && args.positional.size() < 2) {
        *error = QStringLiteral("option --out needs PARENT and NAME");
        return std::nullopt;
    }
    if (args.positional.size() > (out ? 2 : 1)) {
        *error = QStringLiteral("edit takes one SKINDIR; unexpected '%1'").arg(args.positional.last());
        return std::nullopt;
    }
    if (out)
        parsed.out = std::make_pair(args.value(QStringLiteral("out")), args.positional[1]);
    if (args.has(QStringLiteral("render")))
        parsed.render = args.value(QStringLiteral("render"));
    parsed.window = args.value(QStringLiteral("window"));
    parsed.allowDefaults = args.has(QStringLiteral("allow-defaults"));
    parsed.verbose = args.has(QStringLiteral("verbose"));
    // A run that would neither save nor render is refused before the skin is opened.
    if (!parsed.out && !parsed.render) {
        *error = QStringLiteral("edit needs --out or --render (or both)");
        return std::nullopt;
    }
    return parsed;
}

} // namespace

QString editDescription()
{
    return QStringLiteral(
        "Open SKINDIR as the editor opens a skin, apply the operations in the\n"
        "order given, each as its control in the editor does, then save the skin\n"
        "as 'save' does (same options) and/or render it as 'render' does. A\n"
        "component C is named by its file name without .bmp (logo, qbmenu, c_file,\n"
        "desktop, client, c_text, ...). An operation that cannot be done stops\n"
        "everything before anything is written. A skin whose load had errors is\n"
        "saved (with the default pictures in place of the broken ones) only with\n"
        "--allow-defaults. The operations are the options from --import to\n"
        "--progress-bar; each may be given any number of times.");
}

QList<CliOption> editOperations()
{
    QList<CliOption> options;
    // Converts the table into the CliOption form that parsing, help and completion take.
    for (const EditOperation &op : kEditOperations)
        options.append({fromView(op.option), fromView(op.value), fromView(op.help)});
    return options;
}

int editCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    QString error;
    const std::optional<EditArgs> parsed = parse(args, &error);
    if (!parsed) {
        err << "palomir-skin: " << error << Qt::endl;
        return 1;
    }
    // Every target is checked before the skin is touched.
    std::optional<SaveTarget> saveTarget;
    // The assignment inside the condition keeps the target, and the command returns 1 when
    // cliSaveTarget gives nothing.
    if (parsed->out && !(saveTarget = cliSaveTarget(parsed->out->first, parsed->out->second, parsed->saveOptions, err)))
        return 1;
    if (saveTarget)
        saveTarget->allowDefaults = parsed->allowDefaults;
    std::optional<RenderTarget> renderTarget;
    if (parsed->render && !(renderTarget = cliRenderTarget(*parsed->render, parsed->window, err)))
        return 1;
    // The folder to open comes from SKINDIR together with the --skin option, read from
    // saveOptions.
    const CliSkinSource source = cliSkinSource(parsed->skinDir, parsed->saveOptions.value(QStringLiteral("skin")), err);
    if (!source.ok())
        return 1;
    const QString &folder = source.folder;

    SkinModel model;
    // The scenes follow the document as in the editor: the colour keys reach the canvases
    // that hold them (ClientBG behind the menu background, ScrollBar behind sb_bg), so a
    // save writes what the editor would.
    preview::PreviewScenes scenes(model);
    const AppPaths paths = AppPaths::forApplication();
    editors::Folders folders{paths.defaultCollectionFolder(), paths.defaultFolder()};
    const InterfaceTexts texts = clilanguage::texts();
    editors::EditSession session(model, scenes, texts,
                                 {[&folders] { return folders; }, [&paths] { return cliLoadOptions(paths); }});
    const library::LoadSkinResult loaded = session.open(folder, folder + QStringLiteral("skin.ini"));
    // Load failures print as warnings when they will not stop the run, that is with
    // --allow-defaults or without --out; otherwise they print as errors ahead of the refusal
    // below.
    for (const auto &failure : loaded.failures)
        err << "palomir-skin: " << (parsed->allowDefaults || !saveTarget ? "warning: " : "") << failure.file << ": "
            << failure.reason << Qt::endl;
    if (!loaded.ok() && saveTarget && !parsed->allowDefaults) {
        err << "palomir-skin: the skin did not load whole; use --allow-defaults to save it with default pictures" << Qt::endl;
        return 1;
    }

    // The cuts start value-initialised, so each sound stays whole until a trim or fade changes it.
    EditContext ctx{session, folders, {}};
    for (const Step &step : parsed->steps) {
        // Steps run in the order given. The first refused one ends the run with code 1, before any
        // export, save or render.
        const EditReport report = step.op->apply(ctx, step.value);
        if (!report.ok()) {
            err << "palomir-skin: --" << fromView(step.op->option) << ' ' << step.value << ": " << report.error << Qt::endl;
            return 1;
        }
        // The blended count goes to out, not err, and does not stop the run.
        if (report.blended > 0)
            out << "--" << fromView(step.op->option) << ' ' << step.value << ": " << report.blended
                << " partly transparent pixels blended over the colour they stand on" << Qt::endl;
    }

    // Every operation succeeded: only now is anything written.
    for (const PendingExport &pending : ctx.exports) {
        // Exports are written in step order; a failed one returns 1 before the save and the
        // render.
        const FileResult written = pending.canvas.saveBmp(pending.file);
        if (!written.ok) {
            err << "palomir-skin: --export: " << written.error << Qt::endl;
            return 1;
        }
        if (parsed->verbose)
            out << QDir::toNativeSeparators(QFileInfo(pending.file).absoluteFilePath()) << '\n';
    }
    if (saveTarget) {
        // The cuts gathered by the steps reach the save target only here, so the save gets the
        // last trim and fade given for each sound.
        saveTarget->startupCut = ctx.cuts[std::size_t(editors::Sound::Startup)];
        saveTarget->shutdownCut = ctx.cuts[std::size_t(editors::Sound::Shutdown)];
        const int code = cliSaveSkin(model, *saveTarget, out, err);
        if (code != 0)
            return code;
    }
    // Rendering comes after saving, and a failed save skips it.
    if (renderTarget) {
        if (const int code = cliRenderSkin(model, *renderTarget, err); code != 0)
            return code;
        if (parsed->verbose)
            out << QDir::toNativeSeparators(renderTarget->path) << '\n';
    }
    return 0;
}
