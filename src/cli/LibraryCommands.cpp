#include "LibraryCommands.h"

#include "app/AppPaths.h"
#include "app/WebAddresses.h"
#include "i18n/InterfaceTexts.h"
#include "library/Diagnostic.h"
#include "library/LoadReport.h"
#include "library/LoadSkinComponents.h"
#include "library/SkinName.h"
#include "library/WriteSkinFolder.h"
#include "platform/ScriptedServices.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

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

// The skin folder as the editor holds it (absolute, ending with "/"), or empty after a
// line on `err` when it is no folder.
QString skinFolder(const QString &argument, QTextStream &err)
{
    const QFileInfo info(argument);
    if (!info.isDir()) {
        err << "palomir-skin: no such skin folder: " << argument << Qt::endl;
        return {};
    }
    QString folder = info.absoluteFilePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Loads the folder as opening it in the editor does: skin.ini, then every file, the
// defaults standing in for what it lacks.
library::LoadSkinResult load(SkinModel &model, const QString &folder)
{
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    library::LoadSkinOptions options;
    options.defaultFolder = AppPaths::forApplication().defaultFolder();
    options.programPage = webaddress::programPage();
    return library::LoadSkinComponents(model, options);
}

// A skin folder that cannot be listed opens as nothing: one line, and the command stops.
bool openFailed(const library::LoadSkinResult &loaded, const QString &folder, QTextStream &err)
{
    if (loaded.folderError.isEmpty())
        return false;
    err << "palomir-skin: cannot open " << folder << ": " << loaded.folderError << Qt::endl;
    return true;
}

QString folderName(const QString &folder)
{
    return QDir(folder).dirName();
}

} // namespace

int checkCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    if (args.positional.size() != 1) {
        err << "palomir-skin: check takes one SKINDIR (see --help)" << Qt::endl;
        return 1;
    }
    const QString folder = skinFolder(args.positional.first(), err);
    if (folder.isEmpty())
        return 1;

    SkinModel model;
    if (openFailed(load(model, folder), folder, err))
        return 1;
    bool anyError = false;
    for (const library::ReportRow &row : library::kReportRows) {
        const SkinModel::ReportState state = model.indicator(fromView(row.indicator));
        anyError = anyError || state == SkinModel::ReportState::NotDealt;
        out << fromView(row.label) << ": " << reportWord(state) << '\n';
    }
    for (const SkinModel::LoadProblem &problem : model.loadProblems())
        err << "palomir-skin: " << problem.file << ": " << problem.reason << Qt::endl;

    const InterfaceTexts texts = InterfaceTexts::builtIn();
    for (const QString &line :
         library::FillDiagnosticList(folder, folderName(folder), texts.text(QStringLiteral("CMD05")), texts))
        out << line << '\n';
    out.flush();
    // Scripts tell a skin that loads whole from one that would be saved with defaults.
    return anyError ? 3 : 0;
}

int saveCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    if (args.positional.size() != 3) {
        err << "palomir-skin: save takes SKINDIR, PARENT and NAME (see --help)" << Qt::endl;
        return 1;
    }
    const QString layout = args.has(QStringLiteral("layout")) ? args.value(QStringLiteral("layout")) : QStringLiteral("sp4");
    if (layout != QLatin1String("sp4") && layout != QLatin1String("sp4-commented") && layout != QLatin1String("sp3")) {
        err << "palomir-skin: unknown layout '" << layout << "' (sp4, sp4-commented or sp3)" << Qt::endl;
        return 1;
    }
    const QString name = args.positional[2];
    if (!library::isValidSkinName(name)) {
        err << "palomir-skin: " << library::skinNameRefusal(name) << Qt::endl;
        return 1;
    }
    const QString folder = skinFolder(args.positional[0], err);
    if (folder.isEmpty())
        return 1;
    const QFileInfo parentInfo(args.positional[1]);
    if (!parentInfo.isDir()) {
        err << "palomir-skin: no such folder: " << args.positional[1] << Qt::endl;
        return 1;
    }
    const QString parent = parentInfo.absoluteFilePath() + QLatin1Char('/');

    SkinModel model;
    const library::LoadSkinResult loaded = load(model, folder);
    if (openFailed(loaded, folder, err))
        return 1;
    const bool allowDefaults = args.has(QStringLiteral("allow-defaults"));
    if (!model.loadProblems().isEmpty() && !allowDefaults) {
        err << "palomir-skin: " << QDir::toNativeSeparators(QDir::cleanPath(folder))
            << " has files that could not be read; saving would write the default pictures in their place"
               " (use --allow-defaults to save anyway):"
            << Qt::endl;
        for (const SkinModel::LoadProblem &problem : model.loadProblems())
            err << "  " << problem.file << ": " << problem.reason << Qt::endl;
        return 1;
    }
    model.setSaveLayout(layout == QLatin1String("sp3") ? SkinModel::SaveLayout::Sp3 : SkinModel::SaveLayout::Sp4);
    model.setCommentIni(layout == QLatin1String("sp4-commented"));

    library::SaveOptions options;
    options.copyQbmenub = !args.has(QStringLiteral("no-qbmenub"));
    options.savePreview = !args.has(QStringLiteral("no-preview"));
    options.menuBackground = loaded.menuBackground.value_or(library::MenuBackgroundMode::PlainColour);

    ScriptedServices services;
    services.defaultYes = args.has(QStringLiteral("replace"));
    if (allowDefaults && !model.loadProblems().isEmpty())
        services.yesNoAnswers.append(true); // the question about the defaults comes first
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    const library::SaveResult result = library::WriteSkinFolder(model, parent, name, options, {services, texts, {}});

    using Outcome = library::SaveResult::Outcome;
    switch (result.outcome) {
    case Outcome::Saved:
        out << result.progress << '\n';
        out.flush();
        return 0;
    case Outcome::Refused:
        err << "palomir-skin: " << QDir::toNativeSeparators(QDir::cleanPath(result.folder)) << " exists (use --replace to replace it)"
            << Qt::endl;
        return 1;
    case Outcome::Failed:
        // The notice as the editor shows it, then why.
        err << "palomir-skin: " << services.messages.last().text << " (" << result.error << ')' << Qt::endl;
        return 1;
    case Outcome::InvalidName:
    case Outcome::Cancelled:
        break;
    }
    err << "palomir-skin: " << (services.messages.isEmpty() ? QStringLiteral("not saved") : services.messages.last().text)
        << Qt::endl;
    return 1;
}
