#include "library/WriteSkinFolder.h"

#include "i18n/DialogTitle.h"
#include "platform/StringView.h"
#include "skin/ShellCheck.h"

#include "i18n/InterfaceTexts.h"
#include "library/CardFolder.h"
#include "library/SkinName.h"
#include "platform/AudioConvert.h"
#include "platform/Bmp.h"
#include "platform/FolderLookup.h"
#include "platform/FolderSwap.h"
#include "platform/OpenFile.h"
#include "platform/SafeFile.h"
#include "platform/Services.h"
#include "platform/StagedFiles.h"
#include "platform/TextFile.h"
#include "skin/ShellCheck.h"
#include "skin/SkinComponents.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>

#include <array>
#include <string_view>

namespace library {

namespace {

using Outcome = SaveResult::Outcome;

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString stageFolder() { return QStringLiteral("Dossier"); }

// The screens in the order the save writes them (not the canvases' order).
constexpr std::array<std::string_view, 5> kScreenFiles = {"logo.bmp", "c_text.bmp", "client.bmp", "c_file.bmp",
                                                          "desktop.bmp"};

QString saveTitle(const InterfaceTexts &texts)
{
    return dialogTitle(TitlePrefix::Palomir, texts, "Code01012");
}

// A skin whose last load could not use some files holds defaults in their place; saving
// writes those defaults over the broken files, so it is asked first.
bool defaultsAccepted(const SkinModel &model, const SaveContext &context)
{
    const QList<SkinModel::LoadProblem> &problems = model.loadProblems();
    if (problems.isEmpty())
        return true;
    const InterfaceTexts &texts = context.texts;
    QStringList lines{texts.text(QStringLiteral("Code01060"))};
    for (const SkinModel::LoadProblem &problem : problems)
        lines << problem.file; // the first line says why, in the interface's language
    lines << texts.text(QStringLiteral("Code01061"));
    if (context.services.ask(saveTitle(texts), lines.join(QLatin1Char('\n'))))
        return true;
    context.services.notify(saveTitle(texts), texts.text(QStringLiteral("Code01009")));
    return false;
}

class FolderWriter
{
public:
    FolderWriter(const SkinModel &model, const SaveOptions &options, const SaveContext &context)
        : m_model(model), m_options(options), m_context(context), m_title(saveTitle(context.texts))
    {
    }

    SaveResult run(const QString &parent, const QString &name, bool defaultsAsked)
    {
        if (!isValidSkinName(name)) {
            m_context.services.notify(m_title, skinNameRefusal(name, m_context.texts));
            m_result.outcome = Outcome::InvalidName;
            return m_result;
        }
        if (parent.isEmpty()) // never a folder relative to wherever the program runs
            return fail(stageFolder(), QStringLiteral("no parent folder given"));
        if (!defaultsAsked && !defaultsAccepted(m_model, m_context)) {
            m_result.outcome = Outcome::Refused;
            return m_result;
        }
        if (!shellAcceptsValues()) {
            m_context.services.notify(m_title, m_context.texts.text(QStringLiteral("Code01009")));
            m_result.outcome = Outcome::Refused;
            return m_result;
        }
        // The skin folder as the disk spells it: "aurore" beside "Aurore" is the same
        // folder once the skin is copied to the card's FAT file system.
        const QString existingName = folderlookup::find(parent, name);
        m_folder = withSlash(existingName.isEmpty() ? folderlookup::join(parent, name) : existingName);
        m_result.folder = m_folder;
        if (const QString link = linkedSkinFolder(parent, name); !link.isEmpty())
            return fail(stageFolder(), QStringLiteral("%1 is a link: a skin is never saved through one").arg(link));

        report(0);
        const QFileInfo existing(m_folder.chopped(1));
        if (existing.exists() || existing.isSymLink()) {
            if (!existing.isDir())
                return fail(stageFolder(), QStringLiteral("%1 exists and is not a folder").arg(existing.filePath()));
            const QString question = m_context.texts.text(QStringLiteral("Code01013")) + QLatin1Char('\n')
                + m_context.texts.text(QStringLiteral("Code01014")) + QLatin1Char('\n')
                + QDir::toNativeSeparators(existing.filePath());
            if (!m_context.services.ask(m_title, question)) {
                m_context.services.notify(m_title, m_context.texts.text(QStringLiteral("Code01009")));
                m_result.outcome = Outcome::Refused;
                return m_result;
            }
            m_replacing = true;
            // A save interrupted midway is completed first, so that the questions and the
            // copies below see one skin, not a mixture of two.
            StagedFiles::finishInterrupted(m_folder);
        }

        // Every question before the first byte is written.
        const SkinIniLayout layout = chosenSkinIniLayout(m_model);
        m_writeIni = mayReplaceSkinIni(m_folder + fromView(skin::kSkinIniWritten), layout, iniContext());
        m_result.iniSkipped = !m_writeIni;

        if (!prepareBuildFolder() || !stageItems())
            return m_result;
        if (const FileResult committed = commit(); !committed)
            return fail(m_staged.failedLabel().isEmpty() ? stageFolder() : m_staged.failedLabel(), committed.error);

        // One closing message: what was written, and what was not.
        QString done = m_context.texts.text(QStringLiteral("Code01020"));
        if (m_result.iniSkipped)
            done += QLatin1Char('\n') + m_context.texts.text(QStringLiteral("Code09011"));
        if (!m_uncopiedSounds.isEmpty())
            done += QLatin1Char('\n') + m_context.texts.text(QStringLiteral("Code01062")) + QLatin1Char('\n')
                + m_uncopiedSounds.join(QLatin1Char('\n'));
        if (!m_result.convertedSounds.isEmpty())
            done += QLatin1Char('\n') + m_context.texts.text(QStringLiteral("Code09500")) + QLatin1Char('\n')
                + m_result.convertedSounds.join(QLatin1Char('\n'));
        if (!m_result.unconvertedSounds.isEmpty())
            done += QLatin1Char('\n') + m_context.texts.text(QStringLiteral("Code09501")) + QLatin1Char('\n')
                + m_result.unconvertedSounds.join(QLatin1Char('\n'));
        m_context.services.notify(m_title, done);
        m_result.uncopiedSounds = m_uncopiedSounds;
        m_result.outcome = Outcome::Saved;
        return m_result;
    }

private:
    SkinIniWriteContext iniContext() const
    {
        return {m_context.services, m_context.texts, m_context.versionCaption, m_context.forumAddress};
    }

    void report(int value)
    {
        m_result.progress = value;
        if (m_context.progress)
            m_context.progress(value, kSaveProgressMaximum);
    }
    void advance(int steps = 1) { report(m_result.progress + steps); }

    SaveResult fail(const QString &stage, const QString &why)
    {
        m_staged.discard();
        if (m_mode != Mode::InPlace)
            folderswap::removeTree(m_build); // the new skin, never put in place
        m_context.services.notify(m_title, m_context.texts.text(QStringLiteral("Code01011")) + QStringLiteral(" :") + stage);
        m_result.outcome = Outcome::Failed;
        m_result.stage = stage;
        m_result.error = why;
        return m_result;
    }
    bool failed(const QString &stage, const QString &why)
    {
        fail(stage, why);
        return false;
    }

    // Where the new skin is written. Wherever the parent allows it, a new folder beside the
    // target (a hidden name in the same parent) holds the whole new skin: the files of the
    // old one appear in it as hard links, so unchanged files cost nothing and other files
    // stay; the two folders are then exchanged in one step. A skin saved for the first time
    // is built beside too and renamed into place. Otherwise (a FAT card, a parent that
    // cannot be written, a folder holding what cannot be linked) the files are replaced in
    // place under a journal.
    bool prepareBuildFolder()
    {
        const QString target = m_folder.chopped(1);
        const QFileInfo info(target);
        const QString parent = info.path();
        removeLeftBuilds(parent, info.fileName());
        const auto besideName = [&] {
            return QDir(parent).filePath(QLatin1String(StagedFiles::kTempPrefix)
                                         + QString::number(QRandomGenerator::global()->generate(), 16)
                                         + QLatin1Char('-') + info.fileName());
        };
        const QString beside = besideName();
        if (!m_replacing) {
            const bool built = QDir().mkdir(beside);
            m_mode = built ? Mode::NewFolder : Mode::InPlace;
            m_build = built ? withSlash(beside) : m_folder;
            if (!built && !QDir().mkdir(m_folder))
                return failed(stageFolder(), QStringLiteral("cannot create the folder %1").arg(m_folder));
            if (!QDir().mkdir(m_build + fromView(skin::kIconFolder)))
                return failed(stageFolder(), QStringLiteral("cannot create the folder %1ico").arg(m_folder));
            advance(2);
            return true;
        }
        m_build = m_folder;
        m_mode = Mode::InPlace;
        if (!folderswap::canExchange(beside, besideName()) || !QDir().mkdir(beside))
            return true;
        const auto leftOut = [](const QString &entry) {
            return StagedFiles::isTempName(entry) || entry == QLatin1String(StagedFiles::kJournalName);
        };
        if (!folderswap::mirror(target, beside, leftOut)) {
            folderswap::removeTree(beside);
            return true;
        }
        m_build = withSlash(beside);
        m_mode = Mode::Exchange;
        return true;
    }

    // Folders of this skin a killed save left beside it: a new skin not yet put in place,
    // or the old one not yet removed.
    static void removeLeftBuilds(const QString &parent, const QString &name)
    {
        const QString suffix = QLatin1Char('-') + name;
        for (const QString &entry : folderlookup::filesAndFolders(parent).folders) {
            if (StagedFiles::isTempName(entry) && entry.endsWith(suffix))
                folderswap::removeTree(QDir(parent).filePath(entry));
        }
    }

    FileResult commit()
    {
        if (m_mode == Mode::InPlace)
            return m_staged.commitJournaled(m_folder);
        FileResult done = m_staged.commit(StagedFiles::Sync::Deferred);
        // One sync puts the whole new folder on disk before it takes the old one's place.
        if (done && !folderswap::syncFileSystem(m_build))
            done = FileResult::failure(QStringLiteral("cannot sync the new files to disk: %1").arg(systemReason(errno)));
        const QString target = m_folder.chopped(1);
        if (done)
            done = m_mode == Mode::Exchange ? folderswap::exchange(m_build.chopped(1), target)
                                            : folderswap::moveInto(m_build.chopped(1), target);
        folderswap::removeTree(m_build); // the old skin after an exchange, else the new one not put in place
        m_mode = Mode::InPlace;
        return done;
    }

    bool stageCanvas(std::string_view file, const QString &folder, const QString &stage)
    {
        const int index = skin::componentIndex(file);
        const QString name = fromView(file).section(QLatin1Char('/'), -1);
        const FileResult staged =
            m_staged.stageBytes(folder, name, bmp::encode24(m_model.canvas(index).image()), stage);
        return staged ? true : failed(stage, staged.error);
    }

    // Writes every new file beside its target; nothing is replaced until all are written.
    bool stageItems()
    {
        StagedFiles::sweep(m_build); // what an interrupted save left

        const QString images = QStringLiteral("Images des menus");
        for (std::string_view file : kScreenFiles) {
            if (!stageCanvas(file, m_build, images))
                return false;
            advance();
        }

        const QString bars = QStringLiteral("qbmenub copy");
        if (!stageCanvas("qbmenu.bmp", m_build, bars))
            return false;
        if (m_options.copyQbmenub) {
            if (!stageCanvas("qbmenub.bmp", m_build, bars))
                return false;
        } else {
            removeStale(QStringLiteral("qbmenub.bmp"));
        }
        advance();

        if (m_model.menuBackgroundMode() == MenuBackgroundMode::Picture) {
            if (!stageCanvas("submenu.bmp", m_build, QStringLiteral("Image Submenu")))
                return false;
        } else {
            removeStale(QStringLiteral("submenu.bmp"));
        }
        advance();

        const QString icons = QStringLiteral("Image Icônes");
        const QString iconFolder = ensureIconFolder();
        if (iconFolder.isEmpty())
            return failed(icons, QStringLiteral("cannot create the folder %1ico").arg(m_folder));
        StagedFiles::sweep(iconFolder);
        const QString commands = QStringLiteral("Image Commandes");
        for (const skin::ComponentInfo &info : skin::kComponents) {
            if (info.kind == skin::ComponentKind::Icon) {
                if (!stageCanvas(info.file, iconFolder, icons))
                    return false;
                advance();
            }
        }
        for (const skin::ComponentInfo &info : skin::kComponents) {
            if (info.kind == skin::ComponentKind::Command) {
                if (!stageCanvas(info.file, m_build, commands))
                    return false;
                advance();
            }
        }

        if (m_writeIni) {
            const QStringList lines = SkinIniLines(m_model, chosenSkinIniLayout(m_model), m_context.texts,
                                                   m_context.versionCaption, m_context.forumAddress);
            const FileResult staged =
                m_staged.stageBytes(m_build, fromView(skin::kSkinIniWritten), textfile::encodeLines(lines),
                                    QStringLiteral("Skin.ini"));
            if (!staged)
                return failed(QStringLiteral("Skin.ini"), staged.error);
        }
        advance();

        if (!stageSound(m_model.startupSound(), m_options.startupCut, skin::kStartupSound, QStringLiteral("Audio StartUp")))
            return false;
        advance();
        if (!stageSound(m_model.shutdownSound(), m_options.shutdownCut, skin::kShutdownSound, QStringLiteral("Audio ShutDown")))
            return false;
        advance();

        return stagePreview();
    }

    // Replacing another skin's folder: an optional file this save does not write would
    // otherwise stay and be read as part of the new skin. A skin saved back into its own
    // folder keeps them: they are its own. A link under such a name goes in every case: it
    // is no file of the skin.
    void removeStale(const QString &name)
    {
        const bool linked = folderlookup::lookup(m_build, name).kind == folderlookup::EntryKind::Link;
        if (linked || (m_replacing && !isSameFile(m_folder, m_model.sourceFolder())))
            m_staged.removeOnCommit(m_build, name);
    }

    // The skin folder itself as a link (whatever its case) would send every file to wherever
    // it points: the link, or "" when there is none.
    static QString linkedSkinFolder(const QString &parent, const QString &name)
    {
        const folderlookup::Entry entry = folderlookup::lookup(parent, name);
        return entry.kind == folderlookup::EntryKind::Link ? entry.path : QString();
    }

    // ico/ as the folder spells it already, else created. A link there is replaced by a real
    // folder: the icons would land wherever it points.
    QString ensureIconFolder()
    {
        const QString name = fromView(skin::kIconFolder);
        const folderlookup::Entry found = folderlookup::lookup(m_build, name);
        if (found.kind == folderlookup::EntryKind::Folder)
            return withSlash(found.path);
        if (found.kind == folderlookup::EntryKind::Link && !removeLink(found.path))
            return {};
        if ((found.kind != folderlookup::EntryKind::Missing && found.kind != folderlookup::EntryKind::Link)
            || !QDir().mkdir(m_build + name))
            return {};
        return m_build + name + QLatin1Char('/');
    }

    bool shellAcceptsValues() const
    {
        if (!m_context.haltingValues)
            return true;
        const QStringList halting = haltingSkinIniKeys(SkinIniLines(
            m_model, chosenSkinIniLayout(m_model), m_context.texts, m_context.versionCaption, m_context.forumAddress));
        return halting.isEmpty() || m_context.haltingValues(halting);
    }

    // Only the link goes: QFile::remove unlinks it and leaves its target alone.
    static bool removeLink(const QString &link) { return folderlookup::isLink(link) && QFile::remove(link); }

    // An MP3 the shell plays is copied as it is; any other sound, or one cut, is converted.
    bool stageSound(const QString &source, const audio::SoundCut &cut, std::string_view file, const QString &stage)
    {
        if (source.isEmpty())
            return true; // nothing chosen, nothing to copy
        if (!QFileInfo(source).isFile()) {
            // Gone since it was chosen: said in the completion box, not passed off as saved.
            m_uncopiedSounds << fromView(file) + QStringLiteral(" : ") + QDir::toNativeSeparators(source);
            return true;
        }
        const QString line = fromView(file) + QStringLiteral(" : ") + QDir::toNativeSeparators(source);
        const audio::ShellSound sound = audio::shellSoundFromFile(source, cut);
        if (sound.ok() && sound.converted) {
            m_result.convertedSounds << line;
            const FileResult staged = m_staged.stageBytes(m_build, fromView(file), sound.mp3, stage);
            return staged ? true : failed(stage, staged.error);
        }
        // What the decoder cannot read is copied as it was, and said: it loses nothing, and
        // the check names what the shell will make of it.
        if (!sound.ok())
            m_result.unconvertedSounds << line;
        return stageCopy(source, fromView(file), stage);
    }

    bool stagePreview()
    {
        const QString from = m_model.sourceFolder();
        const QStringList names{QStringLiteral("Preview.jpg"), QStringLiteral("Preview.bmp")};
        QString written;
        if (m_options.savePreview && !from.isEmpty()) {
            for (const QString &name : names) {
                const QString source = folderlookup::find(from, name);
                if (!source.isEmpty() && QFileInfo(source).isFile()) {
                    if (!stageCopy(source, name, QStringLiteral("Preview copy")))
                        return false;
                    written = name;
                    break;
                }
            }
        }
        for (const QString &name : names) {
            if (name != written)
                removeStale(name);
        }
        return true;
    }

    // Copied beside the target, renamed over it at commit. Skipped when the folder already
    // holds the source itself under this name, whatever its case (a skin saved back where
    // it was opened from, a hard link): there is nothing to copy.
    bool stageCopy(const QString &source, const QString &name, const QString &stage)
    {
        const QDir dir(m_build);
        // Listed once for the sounds and the preview: staging adds only temporary files.
        if (!m_listed) {
            m_entries = folderlookup::entryNames(m_build, false);
            m_listed = true;
        }
        for (const QString &entry : std::as_const(m_entries)) {
            // A link to the source is no copy of it: it is replaced by a real file.
            if (entry.compare(name, Qt::CaseInsensitive) == 0 && !folderlookup::isLink(dir.filePath(entry))
                && isSameFile(dir.filePath(entry), source))
                return true;
        }
        const FileResult staged = m_staged.stageCopy(source, m_build, name, stage);
        return staged ? true : failed(stage, staged.error);
    }

    const SkinModel &m_model;
    const SaveOptions &m_options;
    const SaveContext &m_context;
    const QString m_title;
    QString m_folder; // the skin folder, as the disk spells it
    enum class Mode { InPlace, NewFolder, Exchange };
    Mode m_mode = Mode::InPlace;
    QString m_build; // where the files are written: m_folder, or the new folder beside it
    bool m_replacing = false;
    bool m_writeIni = true;
    StagedFiles m_staged;
    QStringList m_uncopiedSounds;
    QStringList m_entries; // the skin folder's files, for stageCopy
    bool m_listed = false;
    SaveResult m_result;
};

QString skinTitle(const SkinModel &model)
{
    return model.setting(QStringLiteral("Title"));
}

// Checked before any question, so a name that cannot be saved never creates a folder.
bool refuseBadName(const QString &name, const SaveContext &context, SaveResult &result)
{
    if (isValidSkinName(name))
        return false;
    context.services.notify(saveTitle(context.texts), skinNameRefusal(name, context.texts));
    result.outcome = Outcome::InvalidName;
    return true;
}

SaveResult folderFailure(const SaveContext &context, const QString &why)
{
    context.services.notify(saveTitle(context.texts),
                            context.texts.text(QStringLiteral("Code01011")) + QStringLiteral(" :") + stageFolder());
    SaveResult result;
    result.outcome = Outcome::Failed;
    result.stage = stageFolder();
    result.error = why;
    return result;
}

SaveResult refused(const SaveContext &context, const char *key)
{
    context.services.notify(saveTitle(context.texts), context.texts.text(QString::fromLatin1(key)));
    SaveResult result;
    result.outcome = Outcome::Refused;
    return result;
}

// `name` inside `folder`, as the disk spells it, created when missing; empty on failure.
QString folderInside(const QString &folder, const QString &name)
{
    const QString found = folderlookup::find(folder, name);
    if (!found.isEmpty())
        return QFileInfo(found).isDir() ? found : QString();
    const QString made = folderlookup::join(folder, name);
    return QDir().mkdir(made) ? made : QString();
}

} // namespace

SaveResult WriteSkinFolder(const SkinModel &model, const QString &parent, const QString &name,
                           const SaveOptions &options, const SaveContext &context)
{
    return FolderWriter(model, options, context).run(parent, name, false);
}

namespace {

// After the caller asked about the defaults itself, before a question of its own.
SaveResult writeAfterAsking(const SkinModel &model, const QString &parent, const QString &name,
                            const SaveOptions &options, const SaveContext &context)
{
    return FolderWriter(model, options, context).run(parent, name, true);
}

SaveResult refusedDefaults()
{
    SaveResult result;
    result.outcome = Outcome::Refused;
    return result;
}

} // namespace

SaveResult SaveIntoCollection(const SkinModel &model, const QString &collectionFolder, const SaveOptions &options,
                              const SaveContext &context)
{
    const QString name = skinTitle(model);
    SaveResult result;
    if (refuseBadName(name, context, result))
        return result;
    if (!defaultsAccepted(model, context))
        return refusedDefaults();
    if (collectionFolder.isEmpty())
        return folderFailure(context, QStringLiteral("no collection folder"));
    if (!QFileInfo(collectionFolder).isDir()) {
        const InterfaceTexts &texts = context.texts;
        const QString question = QStringLiteral("Impossible de trouver le dossier: Collection\n")
            + texts.text(QStringLiteral("Code01032")) + QLatin1Char('\n') + texts.text(QStringLiteral("Code01033"))
            + QLatin1Char('\n') + QDir::toNativeSeparators(collectionFolder);
        if (!context.services.ask(saveTitle(texts), question))
            return refused(context, "Code01034");
        // The folder the question named, and only its last level: a collection on a
        // volume that is not mounted must not be recreated on another disk.
        if (!QDir().mkdir(collectionFolder))
            return folderFailure(context, QStringLiteral("cannot create the folder %1").arg(collectionFolder));
    }
    return writeAfterAsking(model, collectionFolder, name, options, context);
}

SaveResult SaveOntoCard(const SkinModel &model, const QString &volumeRoot, const SaveOptions &options,
                        const SaveContext &context)
{
    const QString name = skinTitle(model);
    SaveResult result;
    if (refuseBadName(name, context, result))
        return result;
    if (!defaultsAccepted(model, context))
        return refusedDefaults();
    if (volumeRoot.isEmpty()) {
        // Nothing was tried: the user is told what to choose, not that a folder failed.
        context.services.notify(saveTitle(context.texts), context.texts.text(QStringLiteral("Code09010")));
        SaveResult result;
        result.outcome = Outcome::Failed;
        result.error = QStringLiteral("no card chosen");
        return result;
    }

    // qbshell/ or qbshell/skin/ as a link would take the save off the card.
    for (const QString &part : {QStringLiteral("qbshell"), QStringLiteral("qbshell/skin")}) {
        if (const folderlookup::Entry entry = folderlookup::lookup(volumeRoot, part);
            entry.kind == folderlookup::EntryKind::Link)
            return folderFailure(context, QStringLiteral("%1 is a link: a skin is never saved through one").arg(entry.path));
    }

    const InterfaceTexts &texts = context.texts;
    const QString title = saveTitle(texts);
    QString folder = CardSkinFolder(volumeRoot);
    if (QFileInfo(folder).isDir()) {
        const QString question = texts.text(QStringLiteral("Code01035")) + QLatin1Char('\n')
            + texts.text(QStringLiteral("Code01036")) + QLatin1Char('\n') + QDir::toNativeSeparators(folder);
        if (!context.services.ask(title, question))
            return refused(context, "Code01009");
        return writeAfterAsking(model, folder, name, options, context);
    }

    QStringList lines;
    for (const char *key : {"Code01037", "Code01038", "Code01039", "Code01040"})
        lines << texts.text(QString::fromLatin1(key));
    lines << QDir::toNativeSeparators(folder);
    if (!context.services.ask(title, lines.join(QLatin1Char('\n'))))
        return refused(context, "Code01034");
    const QString shell = folderInside(volumeRoot, QStringLiteral("qbshell"));
    if (shell.isEmpty() || folderInside(shell, QStringLiteral("skin")).isEmpty())
        return folderFailure(context, QStringLiteral("cannot create %1").arg(folder));
    folder = CardSkinFolder(volumeRoot);
    return writeAfterAsking(model, folder, name, options, context);
}

SaveResult SaveSkinAs(const SkinModel &model, const SaveOptions &options, const SaveContext &context)
{
    if (!defaultsAccepted(model, context))
        return refusedDefaults();
    const std::optional<QString> chosen = context.services.saveFileDialog(
        dialogTitle(TitlePrefix::TessalyQby1, context.texts, "Code01041"), skinTitle(model),
        QStringLiteral("Skin QBX1 (*.*) |*.*"));
    if (!chosen) {
        SaveResult result;
        result.outcome = Outcome::Cancelled;
        return result;
    }
    const QString path = QDir::fromNativeSeparators(*chosen);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A name without a folder cannot say where to save.
    const QString parent = slash < 0 ? QString() : path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    return writeAfterAsking(model, parent, name, options, context);
}

} // namespace library
