/*
 * Implements the ini-read and ini-write commands, each working on one skin.ini file. Both read the
 * file through readInto, which refuses a missing or non-regular file and points the model at the
 * folder its pictures come from. ini-read prints every key the model holds as NAME=VALUE lines in
 * a fixed order. ini-write checks the layout, the URL options, the language file and the output
 * path before reading, then writes the model back in the chosen layout. haltingValuesWarning
 * supplies the callback that the writer calls with the keys the handheld's shell halts on.
 */
#include "IniCommands.h"

#include "app/AppPaths.h"
#include "i18n/InterfaceTexts.h"
#include "CliLanguage.h"
#include "i18n/LanguageFile.h"
#include "platform/FolderLookup.h"
#include "platform/OpenFile.h"
#include "platform/ScriptedServices.h"
#include "platform/WebAddresses.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

QString reportWord(SkinModel::ReportState state)
{
    // Maps each indicator state to the colour word that ini-read prints; any state other than
    // Found and DefaultUsed prints black.
    switch (state) {
    case SkinModel::ReportState::Found:
        return QStringLiteral("green");
    case SkinModel::ReportState::DefaultUsed:
        return QStringLiteral("orange");
    default:
        return QStringLiteral("black");
    }
}

QString urlButtonWord(SkinModel::UrlButtonColour colour)
{
    switch (colour) {
    case SkinModel::UrlButtonColour::Cyan:
        return QStringLiteral("cyan");
    case SkinModel::UrlButtonColour::LightGreen:
        return QStringLiteral("lightgreen");
    default:
        return QStringLiteral("grey");
    }
}

QString folderOf(const QString &path)
{
    // absolutePath is the folder that holds the file; the slash is added so file names can be
    // appended directly.
    QString folder = QFileInfo(path).absolutePath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Reads IN into a model whose settings all start empty. Fails, with a reason, when the
// file cannot be read: the editor's fallback to the default skin.ini is not wanted here.
bool readInto(SkinModel &model, const QString &file, const QString &sourceFolder, QTextStream &err)
{
    const QFileInfo info(file);
    if (!info.exists()) {
        err << "palomir-skin: no such file: " << file << Qt::endl;
        return false;
    }
    if (!info.isFile()) {
        err << "palomir-skin: not a file: " << file << Qt::endl;
        return false;
    }
    // An explicit source folder is taken as given, with backslashes turned to slashes: C:\skins\a
    // becomes C:/skins/a/ once the slash is added.
    QString folder = sourceFolder.isEmpty() ? folderOf(file) : QDir::fromNativeSeparators(sourceFolder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    model.setSourceFolder(folder);
    model.setIniPath(info.absoluteFilePath());
    // The reader takes its file and folder from the model, so setSourceFolder and setIniPath must
    // come first.
    const ReadSkinIniResult result =
        ReadSkinIni(model, AppPaths::forApplication().defaultFolder(), webaddress::programPage());
    if (!result.opened) {
        err << "palomir-skin: cannot read " << file << ": " << result.error << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

HaltingValuesCheck haltingValuesWarning(QTextStream &err)
{
    // The stream is captured by reference, so it must outlive the callback. Each key gets its own
    // warning line, and the answer is true whatever the keys.
    return [&err](const QStringList &keys) {
        for (const QString &key : keys)
            err << "palomir-skin: warning: the handheld's shell halts on skin.ini's " << key
                << " (128 characters or more, or a line without '=')" << Qt::endl;
        return true;
    };
}

int iniReadCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    if (args.positional.size() != 1) {
        err << "palomir-skin: ini-read takes one FILE (see --help)" << Qt::endl;
        return 1;
    }
    SkinModel model;
    if (!readInto(model, args.positional.first(), args.value(QStringLiteral("source-folder")), err))
        return 1;

    auto line = [&out](const QString &name, const QString &value) { out << name << '=' << value << '\n'; };
    // Every key of each table is printed whether the file set it or not, one NAME=VALUE line each.
    for (const auto &key : skin::kInfoKeys) {
        const QString name = QString::fromLatin1(key.name);
        line(name, model.setting(name));
    }
    // Colour keys, then menu keys, each in file order.
    for (const auto group : {skin::KeyGroup::Colour, skin::KeyGroup::Menu}) {
        for (const auto &key : skin::kSettingKeys) {
            if (key.group != group)
                continue;
            const QString name = QString::fromLatin1(key.name);
            line(name, model.setting(name));
        }
    }
    const QString background = QString::fromLatin1(skin::kMenuBackgroundKey);
    line(background, model.setting(background));
    for (int i = 0; i < SkinModel::windowRectCount(); ++i) {
        QString section = QString::fromLatin1(skin::kWindowRectSections[i].name);
        // The section loses its OverrideWindowRect_ prefix, and each field prints as
        // SECTION.FIELD, one line per entry of kWindowRectFields.
        section.remove(QStringLiteral("OverrideWindowRect_"));
        const WindowRect rect = model.windowRect(i);
        for (std::size_t f = 0; f < skin::kWindowRectFields.size(); ++f)
            line(section + QLatin1Char('.') + QString::fromLatin1(skin::kWindowRectFields[f]), rect.field(f));
    }
    line(QStringLiteral("VersionMark"), model.versionMark());
    line(QStringLiteral("DetectedUrl"), model.detectedUrl());
    line(QStringLiteral("UrlToWrite"), model.urlToWrite());
    // CheckURL prints as 1 or 0, CmdURL as a colour word, and the three indicators through
    // reportWord.
    line(QStringLiteral("CheckURL"), model.checkUrl() ? QStringLiteral("1") : QStringLiteral("0"));
    line(QStringLiteral("CmdURL"), urlButtonWord(model.urlButtonColour()));
    for (const char *name : {"Rskin", "RPLM", "RURL"})
        line(QString::fromLatin1(name), reportWord(model.indicator(QString::fromLatin1(name))));
    // Flushes so the lines are out before the command returns.
    out.flush();
    return 0;
}

int iniWriteCommand(const CliArgs &args, QTextStream &out, QTextStream &err)
{
    if (args.positional.size() != 2) {
        err << "palomir-skin: ini-write takes IN and OUT (see --help)" << Qt::endl;
        return 1;
    }
    const QString layout = args.value(QStringLiteral("layout"));
    // --layout has no default; it must be given and be one of the three words checked next.
    if (!args.has(QStringLiteral("layout"))) {
        err << "palomir-skin: ini-write needs --layout sp4|sp4-commented|sp3" << Qt::endl;
        return 1;
    }
    if (layout != QLatin1String("sp4") && layout != QLatin1String("sp4-commented") && layout != QLatin1String("sp3")) {
        err << "palomir-skin: unknown layout '" << layout << "' (sp4, sp4-commented or sp3)" << Qt::endl;
        return 1;
    }
    if (args.has(QStringLiteral("url")) && args.has(QStringLiteral("no-url"))) {
        err << "palomir-skin: --url and --no-url exclude each other" << Qt::endl;
        return 1;
    }

    // The run's texts, with the messages of a --language file laid over them; a file that cannot
    // be read stops the command.
    InterfaceTexts texts = clilanguage::texts();
    if (args.has(QStringLiteral("language"))) {
        const QString languagePath = args.value(QStringLiteral("language"));
        const auto content = languagefile::read(languagePath);
        if (!content) {
            err << "palomir-skin: cannot read language file " << languagePath << Qt::endl;
            return 1;
        }
        languagefile::applyMessages(texts, *content);
    }

    const QString in = args.positional[0];
    const QString outPath = absolutePath(args.positional[1]);
    // An empty result is taken to mean that the working folder is unknown, and it is reported with
    // errno's reason.
    if (outPath.isEmpty()) {
        err << "palomir-skin: cannot tell the working folder: " << systemReason(errno) << Qt::endl;
        return 1;
    }
    const QFileInfo outInfo(outPath);
    // The output's folder must already exist; none is created.
    if (!QFileInfo(outInfo.absolutePath()).isDir()) {
        err << "palomir-skin: no such folder: " << outInfo.absolutePath() << Qt::endl;
        return 1;
    }
    const bool force = args.has(QStringLiteral("force"));
    // Asked the way the writer asks: regardless of case.
    // A link or any other entry there is replaced (never written through), so it counts too.
    const folderlookup::Entry entry = folderlookup::lookup(outInfo.absolutePath(), outInfo.fileName());
    // Any entry other than Missing counts as existing, whatever its case: with OUT skin.ini, an
    // existing SKIN.INI also needs --force.
    const QString existing = entry.kind == folderlookup::EntryKind::Missing ? QString() : entry.path;
    if (!existing.isEmpty() && !force) {
        err << "palomir-skin: " << existing << " exists (use --force to replace it)" << Qt::endl;
        return 1;
    }
    // A folder there is refused even with --force.
    if (entry.kind == folderlookup::EntryKind::Folder) {
        err << "palomir-skin: " << existing << " is a folder" << Qt::endl;
        return 1;
    }

    SkinModel model;
    if (!readInto(model, in, QString(), err))
        return 1;
    // --url sets the address and turns the check on, while --no-url only turns it off. With
    // neither option, the values read from the file stay.
    if (args.has(QStringLiteral("url"))) {
        model.setUrlToWrite(args.value(QStringLiteral("url")));
        model.setCheckUrl(true);
    } else if (args.has(QStringLiteral("no-url"))) {
        model.setCheckUrl(false);
    }
    // sp4-commented writes the sp4 layout with comments on; sp3 and sp4 leave commenting off.
    model.setSaveLayout(layout == QLatin1String("sp3") ? SkinModel::SaveLayout::Sp3 : SkinModel::SaveLayout::Sp4);
    model.setCommentIni(layout == QLatin1String("sp4-commented"));

    ScriptedServices services;
    // --force also becomes the default answer of the scripted services that the writer is given.
    services.defaultYes = force;
    SkinIniWriteContext context{services, texts};
    context.haltingValues = haltingValuesWarning(err);
    const SkinIniWriteResult result = WriteSkinIni(model, outPath, false, context);
    if (!result.written()) {
        // A refusal that carries no reason gets a generic message naming the output path.
        if (result.error.isEmpty())
            err << "palomir-skin: cannot write " << outPath << ": refused" << Qt::endl;
        else
            err << "palomir-skin: " << result.error << Qt::endl;
        return 1;
    }
    if (args.has(QStringLiteral("verbose")))
        out << QDir::toNativeSeparators(outPath) << '\n';
    return 0;
}
