/*
 * Turns command-line arguments into loaded skins and runs the check and save commands on them.
 * cliSkinSource resolves an argument to a folder. A folder is used in place; an archive is
 * unpacked and one of its skins is picked with --skin. cliLoadSkin fills a SkinModel as the
 * editor's open does, and cliOpenSkin chains the two and stops on a folder that cannot be listed.
 * checkCommand runs checkOne for each argument and keeps the most severe exit status. saveCommand
 * validates a SaveTarget with cliSaveTarget before loading anything, then cliSaveSkin writes
 * through the library's save, with scripted answers in place of the editor's dialogs.
 */
#include "LibraryCommands.h"

#include "platform/StringView.h"
#include "IniCommands.h"

#include "app/AppPaths.h"
#include "i18n/InterfaceTexts.h"
#include "CliLanguage.h"
#include "library/Diagnostic.h"
#include "library/LoadReport.h"
#include "library/LoadSkinComponents.h"
#include "library/SkinName.h"
#include "library/WriteSkinFolder.h"
#include "platform/OpenFile.h"
#include "platform/ScriptedServices.h"
#include "platform/WebAddresses.h"
#include "preview/TextContrast.h"
#include "skin/ShellCheck.h"
#include "skin/SkinModel.h"

#include <cerrno>

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Gives the word that check prints in its lines and JSON for a report state. NotDealt leaves the
// switch and gives "error", and so does any value outside the three named ones.
QString reportWord(SkinModel::ReportState state)
{
    switch (state) {
    case SkinModel::ReportState::Found:
        return QStringLiteral("found");
    case SkinModel::ReportState::DefaultUsed:
        return QStringLiteral("default");
    case SkinModel::ReportState::NotDealt:
        break;
    }
    return QStringLiteral("error");
}

// Names a skin by its folder. It is called with the absolute, slash-ended path that cliSkinFolder
// returns.
QString folderName(const QString &folder)
{
    return QDir(folder).dirName();
}

} // namespace

namespace {

// Gives the absolute form of a folder argument with a trailing "/" added, so that later code can
// append file names such as "skin.ini" directly, as cliLoadSkin does. An empty result means
// absolutePath failed. errno is read at once for the reason, before other calls can change it.
QString cliSkinFolder(const QString &argument, QTextStream &err)
{
    QString folder = absolutePath(argument);
    if (folder.isEmpty()) {
        err << "palomir-skin: cannot tell the working folder: " << systemReason(errno) << Qt::endl;
        return {};
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

// The help text is split over two lines by an embedded newline.
CliOption archiveSkinOption()
{
    return {QStringLiteral("skin"), QStringLiteral("NAME"),
            QStringLiteral("the skin of an archive that holds several: its folder's name or its path\n"
                           "inside the archive")};
}

// Decides between folder and archive by what the path is on disk. A directory is used in place,
// and --skin is refused for it. Anything else that exists is unpacked as an archive. On each
// failure the returned source keeps an empty folder, so ok() is false, and exactly one line has
// gone to err.
CliSkinSource cliSkinSource(const QString &argument, const QString &skinName, QTextStream &err)
{
    CliSkinSource source;
    const QFileInfo info(argument);
    if (info.isDir()) {
        if (!skinName.isEmpty()) {
            err << "palomir-skin: --skin chooses a skin of an archive; " << argument << " is a folder" << Qt::endl;
            return source;
        }
        // If cliSkinFolder fails, folder stays empty and ok() is false; its line is already on
        // err.
        source.folder = cliSkinFolder(argument, err);
        source.name = folderName(source.folder);
        return source;
    }
    if (!info.exists()) {
        err << "palomir-skin: no such skin folder or archive: " << argument << Qt::endl;
        return source;
    }
    // Made absolute before unpacking, so that the same path appears in error messages and in
    // origin.archive, which checkJson and checkOne print.
    const QString archivePath = absolutePath(argument);
    source.unpacked = skinarchive::unpackArchive(archivePath);
    if (!source.unpacked.ok()) {
        err << "palomir-skin: cannot open " << QDir::toNativeSeparators(archivePath) << ": " << source.unpacked.error << Qt::endl;
        return source;
    }
    QString why;
    // find returns null and fills why when no skin can be chosen. why is then printed with a
    // pointer to --skin.
    const skinarchive::ArchiveSkin *skin = source.unpacked.find(skinName, &why);
    if (!skin) {
        err << "palomir-skin: " << QDir::toNativeSeparators(archivePath) << ": " << why << " (--skin NAME)" << Qt::endl;
        return source;
    }
    source.folder = skin->folder;
    source.name = skin->name;
    // An empty origin.archive is how later code tells a plain folder from a skin inside an
    // archive.
    source.origin = {archivePath, skin->inner};
    return source;
}

library::LoadSkinOptions cliLoadOptions(const AppPaths &paths)
{
    library::LoadSkinOptions options;
    options.defaultFolder = paths.defaultFolder();
    options.programPage = webaddress::programPage();
    return options;
}

// Sets the model's source folder and skin.ini path, then loads. source.folder ends with "/", so
// "/skins/Blue/" gives "/skins/Blue/skin.ini".
library::LoadSkinResult cliLoadSkin(SkinModel &model, const CliSkinSource &source)
{
    model.setSourceFolder(source.folder);
    model.setIniPath(source.folder + QStringLiteral("skin.ini"));
    return library::LoadSkinComponents(model, cliLoadOptions(AppPaths::forApplication()));
}

// A skin folder that cannot be listed opens as nothing: one line, and the command stops.
bool openFailed(const library::LoadSkinResult &loaded, const QString &folder, QTextStream &err)
{
    // An empty folderError means the folder could be listed. Problems with single files are left
    // to the caller, through model.loadProblems().
    if (loaded.folderError.isEmpty())
        return false;
    err << "palomir-skin: cannot open " << folder << ": " << loaded.folderError << Qt::endl;
    return true;
}

// Overwrites the caller's source, so an archive's unpacked copy lasts as long as the caller keeps
// source. The && skips the load entirely when ok() is false.
bool cliOpenSkin(SkinModel &model, CliSkinSource &source, const QString &argument, const CliArgs &args, QTextStream &err)
{
    source = cliSkinSource(argument, args.value(QStringLiteral("skin")), err);
    return source.ok() && !openFailed(cliLoadSkin(model, source), source.folder, err);
}

namespace {

// One "shell: FILE: what (what the shell does)" line per finding; true when there was any.
bool printShellFindings(const QString &folder, const InterfaceTexts &texts, QTextStream &out)
{
    // Runs the shell check on the folder on disk, not on the model.
    const std::vector<library::ShellFinding> findings = library::checkSkinForShell(folder);
    for (const library::ShellFinding &f : findings)
        out << "shell: " << f.file << ": " << library::shellFindingText(f, texts) << " ("
            << library::shellEffectText(f.effect, texts) << ")\n";
    return !findings.empty();
}

// One "contrast: TEXT on GROUND R:1" line per pair of colour keys hard to read on the handheld.
// A finding only: it leaves the exit status as it is.
void printContrastFindings(const SkinModel &model, QTextStream &out)
{
    for (const preview::PairContrast &c : preview::unreadablePairs(model))
        out << "contrast: " << preview::contrastText(c) << '\n';
}

// Gives the same pairs as printContrastFindings, as objects holding both key names and the ratio
// passed through preview::cutRatio.
QJsonArray contrastJson(const SkinModel &model)
{
    QJsonArray out;
    for (const preview::PairContrast &c : preview::unreadablePairs(model))
        out.append(QJsonObject{{QStringLiteral("text"), fromView(c.pair->text)},
                               {QStringLiteral("ground"), fromView(c.pair->ground)},
                               {QStringLiteral("ratio"), preview::cutRatio(c.ratio)}});
    return out;
}

// Gives the words for the effect field of check --json. ShowsOtherText, and any value not listed,
// gives "shows-other-text".
QString effectWord(library::ShellEffect effect)
{
    switch (effect) {
    case library::ShellEffect::RefusesSkin:
        return QStringLiteral("refuses-skin");
    case library::ShellEffect::Halts:
        return QStringLiteral("halts");
    case library::ShellEffect::ReadsOtherColour:
        return QStringLiteral("reads-other-colour");
    case library::ShellEffect::PlaysNoSound:
        return QStringLiteral("plays-no-sound");
    case library::ShellEffect::SlowsStart:
        return QStringLiteral("slows-start");
    case library::ShellEffect::ShowsOtherText:
        break;
    }
    return QStringLiteral("shows-other-text");
}

// check --json: what the lines say, as one object whose fields --help documents.
QString interruptionWord(library::LoadSkinResult::Interruption interruption)
{
    // Finished means an interrupted save was completed during this load; Unfinished means it could
    // not be completed. Anything not listed reads as "unfinished".
    switch (interruption) {
    case library::LoadSkinResult::Interruption::None:
        return QStringLiteral("no");
    case library::LoadSkinResult::Interruption::Finished:
        return QStringLiteral("completed");
    case library::LoadSkinResult::Interruption::Unfinished:
        break;
    }
    return QStringLiteral("unfinished");
}

// Builds one folder's JSON object and sets *status by the same rule as checkOne's line output. The
// status is 3 if any report row is NotDealt or an interrupted save could not be completed, else 4
// if the shell check found anything, else 0.
QJsonObject checkJson(const QString &folder, const skinarchive::ArchiveOrigin &origin, const SkinModel &model, const library::LoadSkinResult &loaded,
                      const InterfaceTexts &texts, int *status)
{
    QJsonArray report;
    bool anyError = false;
    for (const library::ReportRow &row : library::kReportRows) {
        const SkinModel::ReportState state = model.indicator(fromView(row.indicator));
        anyError = anyError || state == SkinModel::ReportState::NotDealt;
        const QString file = fromView(row.label);
        QString reason;
        // Later matches overwrite earlier ones, so a row's reason is the last load problem whose
        // file equals its label, ignoring case, or empty when none does.
        for (const SkinModel::LoadProblem &problem : model.loadProblems()) {
            if (problem.file.compare(file, Qt::CaseInsensitive) == 0)
                reason = problem.reason;
        }
        report.append(QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("state"), reportWord(state)},
                                  {QStringLiteral("reason"), reason}});
    }
    QJsonArray shell;
    // mended carries the finding's mendedBySave flag.
    for (const library::ShellFinding &f : library::checkSkinForShell(folder))
        shell.append(QJsonObject{{QStringLiteral("file"), f.file},
                                 {QStringLiteral("what"), library::shellFindingText(f, texts)},
                                 {QStringLiteral("effect"), effectWord(f.effect)},
                                 {QStringLiteral("mended"), f.mendedBySave}});
    const bool unfinished = loaded.interruption == library::LoadSkinResult::Interruption::Unfinished;
    *status = anyError || unfinished ? 3 : !shell.isEmpty() ? 4 : 0;
    // A skin of an archive is named by its place inside the archive: its unpacked copy is gone
    // once the command ends.
    return QJsonObject{
        {QStringLiteral("folder"), origin.archive.isEmpty() ? QDir::toNativeSeparators(folder) : origin.inner},
        {QStringLiteral("archive"), QDir::toNativeSeparators(origin.archive)},
        {QStringLiteral("report"), report},
        {QStringLiteral("missing"), QJsonArray::fromStringList(library::missingSkinFiles(folder))},
        {QStringLiteral("shell"), shell},
        {QStringLiteral("interrupted"), interruptionWord(loaded.interruption)},
        {QStringLiteral("contrast"), contrastJson(model)},
        {QStringLiteral("status"), *status},
    };
}

// One folder's report; `heading` (several folders) names the folder before its report and in
// front of its lines on standard error. With `json`, the folder's object is appended there
// instead of the lines. Returns the folder's exit status.
int checkOne(const QString &argument, const QString &skinName, bool heading, QJsonArray *json, const InterfaceTexts &texts, QTextStream &out,
             QTextStream &err)
{
    // In JSON mode only the final document goes to out, so the heading is left off. err lines
    // still name the argument through errPrefix.
    if (heading && !json)
        out << "== " << argument << '\n';
    const QString errPrefix = heading ? QStringLiteral("palomir-skin: %1: ").arg(argument) : QStringLiteral("palomir-skin: ");
    const CliSkinSource source = cliSkinSource(argument, skinName, err);
    if (!source.ok())
        return 1;
    const QString &folder = source.folder;

    SkinModel model;
    const library::LoadSkinResult loaded = cliLoadSkin(model, source);
    // A bad argument and an unlistable folder both return 1, which severity ranks as the worst
    // code. No JSON object is appended for them.
    if (openFailed(loaded, folder, err))
        return 1;
    const bool unfinished = loaded.interruption == library::LoadSkinResult::Interruption::Unfinished;
    if (loaded.interruption == library::LoadSkinResult::Interruption::Finished)
        err << errPrefix << "a save into this folder was interrupted midway; it was completed now" << Qt::endl;
    else if (unfinished)
        err << errPrefix << "a save into this folder was interrupted midway and cannot be completed ("
            << loaded.interruptionReason << "): the folder mixes two skins until it is saved again" << Qt::endl;
    // ignoredBytes counts the bytes past kSkinIniReadBytes. This warning goes to err and does not
    // change the status.
    if (loaded.ini.ignoredBytes > 0)
        err << errPrefix << "skin.ini: only its first " << kSkinIniReadBytes << " bytes are read; the "
            << loaded.ini.ignoredBytes << " bytes after them are ignored" << Qt::endl;
    // Load problems are printed on err in both modes. JSON mode also carries them as the reasons
    // of report rows.
    for (const SkinModel::LoadProblem &problem : model.loadProblems())
        err << errPrefix << problem.file << ": " << problem.reason << Qt::endl;
    // In JSON mode the object decides the status, and none of the line output below runs.
    if (json) {
        int status = 0;
        json->append(checkJson(folder, source.origin, model, loaded, texts, &status));
        return status;
    }
    if (!source.origin.archive.isEmpty())
        out << "archive: " << QDir::toNativeSeparators(source.origin.archive) << " (skin "
            << (source.origin.inner.isEmpty() ? QStringLiteral("at its top") : source.origin.inner) << ")\n";
    bool anyError = false;
    // Uses the same rows and the same NotDealt rule as checkJson, so both modes agree on status 3.
    for (const library::ReportRow &row : library::kReportRows) {
        const SkinModel::ReportState state = model.indicator(fromView(row.indicator));
        anyError = anyError || state == SkinModel::ReportState::NotDealt;
        out << fromView(row.label) << ": " << reportWord(state) << '\n';
    }

    QStringList diagnosis =
        library::FillDiagnosticList(folder, source.name, texts.text(QStringLiteral("CMD05")), texts);
    // The caption names the collection's list: a folder elsewhere goes by its name alone.
    if (!diagnosis.isEmpty() && !folder.startsWith(QDir(AppPaths::forApplication().defaultCollectionFolder()).absolutePath() + QLatin1Char('/')))
        diagnosis.first() = source.name;
    for (const QString &line : std::as_const(diagnosis))
        out << line << '\n';
    // Only shell findings feed the returned status; contrast findings are printed after them.
    const bool shellFindings = printShellFindings(folder, texts, out);
    printContrastFindings(model, out);
    // Flushed here so that this folder's lines are written before the next folder's err lines,
    // which are flushed as they come.
    out.flush();
    // Scripts tell a skin that loads whole from one that would be saved with defaults (3),
    // and one the handheld's shell would refuse or misread (4).
    return anyError || unfinished ? 3 : shellFindings ? 4 : 0;
}

// How bad an exit status of check is: a folder that could not be read, then a file that
// could not be used, then what the shell would refuse.
int severity(int code)
{
    // Ranks codes by how bad they are, not by their number: 4 ranks below 3, and 1 or any other
    // code ranks highest. Example: the codes 4, 3, 0 give a worst of 3; adding a 1 makes the worst
    // 1.
    switch (code) {
    case 0: return 0;
    case 4: return 1;
    case 3: return 2;
    default: return 3;
    }
}

} // namespace

int checkCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    if (args.positional.isEmpty()) {
        err << "palomir-skin: check takes at least one SKINDIR (see --help)" << Qt::endl;
        return 1;
    }
    // A whole collection is checked in one start: the program's set-up is paid once.
    const InterfaceTexts texts = clilanguage::texts();
    // several decides both whether headings are printed and whether --json prints an array.
    const bool several = args.positional.size() > 1;
    // --json: one object for one folder, an array of them for several.
    QJsonArray objects;
    // A null pointer means line output. checkOne appends objects only through this pointer.
    QJsonArray *json = args.has(QStringLiteral("json")) ? &objects : nullptr;
    int worst = 0;
    for (const QString &argument : args.positional) {
        const int code = checkOne(argument, args.value(QStringLiteral("skin")), several, json, texts, out, err);
        // The comparison is strictly greater, so a tie keeps the first code of that rank.
        if (severity(code) > severity(worst))
            worst = code;
    }
    if (json) {
        // A single folder that failed before its object was built leaves objects empty, and
        // nothing is printed. Several folders always print an array, which is shorter than the
        // argument list when some of them failed.
        const QJsonDocument document = several ? QJsonDocument(objects)
                                               : QJsonDocument(objects.isEmpty() ? QJsonObject() : objects.first().toObject());
        if (several || !objects.isEmpty())
            out << QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    }
    out.flush();
    return worst;
}

// Checks everything before a skin is loaded: the layout, then the name, then that the parent
// exists and can be made absolute. The first failure prints one line and returns nullopt. The
// layout is "sp4" when --layout is absent. startupCut and shutdownCut stay default-constructed
// here.
std::optional<SaveTarget> cliSaveTarget(const QString &parentArg, const QString &name, const CliArgs &args, QTextStream &err)
{
    SaveTarget target;
    target.layout = args.has(QStringLiteral("layout")) ? args.value(QStringLiteral("layout")) : QStringLiteral("sp4");
    if (target.layout != QLatin1String("sp4") && target.layout != QLatin1String("sp4-commented")
        && target.layout != QLatin1String("sp3")) {
        err << "palomir-skin: unknown layout '" << target.layout << "' (sp4, sp4-commented or sp3)" << Qt::endl;
        return std::nullopt;
    }
    if (!library::isValidSkinName(name)) {
        err << "palomir-skin: " << library::skinNameRefusal(name) << Qt::endl;
        return std::nullopt;
    }
    target.name = name;
    const QFileInfo parentInfo(parentArg);
    if (!parentInfo.isDir()) {
        err << "palomir-skin: no such folder: " << parentArg << Qt::endl;
        return std::nullopt;
    }
    target.parent = absolutePath(parentArg);
    if (target.parent.isEmpty()) {
        err << "palomir-skin: cannot tell the working folder: " << systemReason(errno) << Qt::endl;
        return std::nullopt;
    }
    // Kept in the same absolute, slash-ended form as a source folder.
    if (!target.parent.endsWith(QLatin1Char('/')))
        target.parent += QLatin1Char('/');
    // The no- flags turn defaults off; the other flags turn behaviour on.
    target.copyQbmenub = !args.has(QStringLiteral("no-qbmenub"));
    target.savePreview = !args.has(QStringLiteral("no-preview"));
    target.replace = args.has(QStringLiteral("replace"));
    target.allowDefaults = args.has(QStringLiteral("allow-defaults"));
    target.verbose = args.has(QStringLiteral("verbose"));
    return target;
}

int saveCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    // Arguments are SKINDIR, PARENT and NAME, in that order. The target is checked first, so a bad
    // name or layout fails before the skin is loaded.
    if (args.positional.size() != 3) {
        err << "palomir-skin: save takes SKINDIR, PARENT and NAME (see --help)" << Qt::endl;
        return 1;
    }
    const std::optional<SaveTarget> target = cliSaveTarget(args.positional[1], args.positional[2], args, err);
    if (!target)
        return 1;
    SkinModel model;
    // Declared here so that an archive's unpacked copy lasts until cliSaveSkin returns.
    CliSkinSource source;
    if (!cliOpenSkin(model, source, args.positional[0], args, err))
        return 1;
    return cliSaveSkin(model, *target, out, err);
}

int cliSaveSkin(SkinModel &model, const SaveTarget &target,
                QTextStream &out, QTextStream &err)
{
    // Refuses before anything is written when the load had problems and --allow-defaults is
    // absent, listing each problem under the message.
    if (!model.loadProblems().isEmpty() && !target.allowDefaults) {
        err << "palomir-skin: " << QDir::toNativeSeparators(QDir::cleanPath(model.sourceFolder()))
            << " has files that could not be read; saving would write the default pictures in their place"
               " (use --allow-defaults to save anyway):"
            << Qt::endl;
        for (const SkinModel::LoadProblem &problem : model.loadProblems())
            err << "  " << problem.file << ": " << problem.reason << Qt::endl;
        return 1;
    }
    // sp4-commented saves the Sp4 layout with comments in skin.ini. sp3 is the only choice that
    // gives Sp3.
    model.setSaveLayout(target.layout == QLatin1String("sp3") ? SkinModel::SaveLayout::Sp3 : SkinModel::SaveLayout::Sp4);
    model.setCommentIni(target.layout == QLatin1String("sp4-commented"));

    library::SaveOptions options;
    options.copyQbmenub = target.copyQbmenub;
    options.savePreview = target.savePreview;
    // The sound cuts come only from the target. cliSaveTarget leaves them at their defaults, and
    // other callers may set them.
    options.startupCut = target.startupCut;
    options.shutdownCut = target.shutdownCut;

    // ScriptedServices stands in for the dialogs. --replace sets defaultYes, and a yes is queued
    // only when --allow-defaults was given and there were load problems.
    ScriptedServices services;
    services.defaultYes = target.replace;
    if (target.allowDefaults && !model.loadProblems().isEmpty())
        services.yesNoAnswers.append(true); // the question about the defaults comes first
    const InterfaceTexts texts = clilanguage::texts();
    library::SaveContext context{services, texts, {}};
    context.haltingValues = haltingValuesWarning(err);
    const library::SaveResult result = library::WriteSkinFolder(model, target.parent, target.name, options, context);
    using Outcome = library::SaveResult::Outcome;
    // Only Saved returns 0. Failed pairs the last notice the services recorded with result.error.
    switch (result.outcome) {
    case Outcome::Saved:
        // Sounds left unconverted are only warnings; the save still counts as done.
        for (const QString &sound : result.unconvertedSounds)
            err << "palomir-skin: warning: " << sound << ": not a sound the decoder reads, copied as it was" << Qt::endl;
        if (target.verbose) {
            out << QDir::toNativeSeparators(QDir::cleanPath(result.folder)) << '\n';
            for (const QString &sound : result.convertedSounds)
                out << sound << " (converted to MP3)\n";
        }
        return 0;
    case Outcome::Refused:
        err << "palomir-skin: " << QDir::toNativeSeparators(QDir::cleanPath(result.folder)) << " exists (use --replace to replace it)"
            << Qt::endl;
        return 1;
    case Outcome::Failed:
        // The notice as the editor shows it, then why.
        err << "palomir-skin: " << services.messages.last().text << " (" << result.error << ')' << Qt::endl;
        return 1;
    // InvalidName and Cancelled fall through to the last recorded message, or to "not saved" when
    // there is none.
    case Outcome::InvalidName:
    case Outcome::Cancelled:
        break;
    }
    err << "palomir-skin: " << (services.messages.isEmpty() ? QStringLiteral("not saved") : services.messages.last().text)
        << Qt::endl;
    return 1;
}
