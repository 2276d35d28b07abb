#include "library/WriteSkinFolder.h"

#include "library/ShellCheck.h"

#include "app/AppState.h"
#include "i18n/InterfaceTexts.h"
#include "library/CardFolder.h"
#include "library/ShellCheck.h"
#include "library/SkinName.h"
#include "platform/FolderLookup.h"
#include "platform/SafeFile.h"
#include "platform/Services.h"
#include "skin/SkinComponents.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <array>
#include <string_view>

namespace library {

namespace {

using Outcome = SaveResult::Outcome;

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

QString stageFolder() { return QStringLiteral("Dossier"); }

// The screens in the order the save writes them (not the canvases' order).
constexpr std::array<std::string_view, 5> kScreenFiles = {"logo.bmp", "c_text.bmp", "client.bmp", "c_file.bmp",
                                                          "desktop.bmp"};

// Lets the skin.ini writer ask its question at once but holds back its boxes: when it
// fails, the save shows the one failure notice that names the stage instead of the
// writer's own.
class HeldNotices : public Services
{
public:
    explicit HeldNotices(Services &inner) : m_inner(inner) {}

    std::optional<QString> openFileDialog(const QString &title, const QString &initialName,
                                          const QString &filter) override
    {
        return m_inner.openFileDialog(title, initialName, filter);
    }
    std::optional<QString> saveFileDialog(const QString &title, const QString &initialName,
                                          const QString &filter) override
    {
        return m_inner.saveFileDialog(title, initialName, filter);
    }
    Answer message(const QString &title, const QString &text, Buttons buttons, Icon icon) override
    {
        if (buttons == Buttons::YesNo)
            return m_inner.message(title, text, buttons, icon);
        m_held.append({title, text, icon});
        return Answer::Ok; // a notice's answer is never used
    }
    void openFolder(const QString &folder) override { m_inner.openFolder(folder); }
    void openWebAddress(const QString &address) override { m_inner.openWebAddress(address); }
    QList<Drive> drives() override { return m_inner.drives(); }
    QDateTime now() override { return m_inner.now(); }
    void playSound(const QString &path) override { m_inner.playSound(path); }

    void release()
    {
        for (const Held &notice : std::as_const(m_held))
            m_inner.message(notice.title, notice.text, Buttons::OkCancel, notice.icon);
        m_held.clear();
    }

private:
    struct Held {
        QString title;
        QString text;
        Icon icon;
    };
    Services &m_inner;
    QList<Held> m_held;
};

class FolderWriter
{
public:
    FolderWriter(const SkinModel &model, const SaveOptions &options, const SaveContext &context)
        : m_model(model), m_options(options), m_context(context),
          m_title(QStringLiteral("Palomir: ") + context.texts.text(QStringLiteral("Code01012")))
    {
    }

    SaveResult run(const QString &parent, const QString &name)
    {
        if (!isValidSkinName(name)) {
            m_context.services.notify(m_title, skinNameRefusal(name));
            m_result.outcome = Outcome::InvalidName;
            return m_result;
        }
        if (parent.isEmpty()) // never a folder relative to wherever the program runs
            return fail(stageFolder(), QStringLiteral("no parent folder given"));
        if (!shellAcceptsValues()) {
            m_context.services.notify(m_title, m_context.texts.text(QStringLiteral("Code01009")));
            m_result.outcome = Outcome::Refused;
            return m_result;
        }
        m_folder = withSlash(folderlookup::join(parent, name));
        m_result.folder = m_folder;

        report(0);
        const QFileInfo existing(m_folder.chopped(1));
        if (existing.exists() || existing.isSymLink()) {
            if (!existing.isDir())
                return fail(stageFolder(), QStringLiteral("%1 exists and is not a folder").arg(existing.filePath()));
            const QString question = m_context.texts.text(QStringLiteral("Code01013")) + QLatin1Char('\n')
                + m_context.texts.text(QStringLiteral("Code01014"));
            if (!m_context.services.ask(m_title, question)) {
                m_context.services.notify(m_title, m_context.texts.text(QStringLiteral("Code01009")));
                m_result.outcome = Outcome::Refused;
                return m_result;
            }
        } else {
            if (!QDir().mkdir(m_folder))
                return fail(stageFolder(), QStringLiteral("cannot create the folder %1").arg(m_folder));
            if (!QDir().mkdir(m_folder + fromView(skin::kIconFolder)))
                return fail(stageFolder(), QStringLiteral("cannot create the folder %1ico").arg(m_folder));
            advance(2);
        }

        if (!writeItems())
            return m_result;

        m_context.services.notify(m_title, m_context.texts.text(QStringLiteral("Code01020")));
        m_result.outcome = Outcome::Saved;
        return m_result;
    }

private:
    void report(int value)
    {
        m_result.progress = value;
        if (m_context.progress)
            m_context.progress(value, kSaveProgressMaximum);
    }
    void advance(int steps = 1) { report(m_result.progress + steps); }

    SaveResult fail(const QString &stage, const QString &why)
    {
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

    bool writeCanvas(std::string_view file, const QString &folder, const QString &stage)
    {
        const int index = skin::componentIndex(file);
        const QString name = fromView(file).section(QLatin1Char('/'), -1);
        const FileResult written = m_model.canvas(index).saveBmp(folderlookup::join(folder, name));
        return written ? true : failed(stage, written.error);
    }

    bool writeItems()
    {
        const QString images = QStringLiteral("Images des menus");
        for (std::string_view file : kScreenFiles) {
            if (!writeCanvas(file, m_folder, images))
                return false;
            advance();
        }

        const QString bars = QStringLiteral("qbmenub copy");
        if (!writeCanvas("qbmenu.bmp", m_folder, bars))
            return false;
        if (m_options.copyQbmenub && !writeCanvas("qbmenub.bmp", m_folder, bars))
            return false;
        advance();

        if (m_model.menuBackgroundMode() == MenuBackgroundMode::Picture
            && !writeCanvas("submenu.bmp", m_folder, QStringLiteral("Image Submenu")))
            return false;
        advance();

        const QString icons = QStringLiteral("Image Icônes");
        const QString iconFolder = ensureIconFolder();
        if (iconFolder.isEmpty())
            return failed(icons, QStringLiteral("cannot create the folder %1ico").arg(m_folder));
        const QString commands = QStringLiteral("Image Commandes");
        for (const skin::ComponentInfo &info : skin::kComponents) {
            if (info.kind == skin::ComponentKind::Icon) {
                if (!writeCanvas(info.file, iconFolder, icons))
                    return false;
                advance();
            }
        }
        for (const skin::ComponentInfo &info : skin::kComponents) {
            if (info.kind == skin::ComponentKind::Command) {
                if (!writeCanvas(info.file, m_folder, commands))
                    return false;
                advance();
            }
        }

        if (!writeSkinIni())
            return false;
        advance();

        if (!copySound(m_model.startupSound(), skin::kStartupSound, QStringLiteral("Audio StartUp")))
            return false;
        advance();
        if (!copySound(m_model.shutdownSound(), skin::kShutdownSound, QStringLiteral("Audio ShutDown")))
            return false;
        advance();

        return !m_options.savePreview || copyPreview();
    }

    // ico/ as the folder spells it already, else created.
    QString ensureIconFolder()
    {
        const QString name = fromView(skin::kIconFolder);
        const QString found = folderlookup::find(m_folder, name);
        if (!found.isEmpty() && QFileInfo(found).isDir())
            return withSlash(found);
        if (!found.isEmpty() || !QDir().mkdir(m_folder + name))
            return {};
        return m_folder + name + QLatin1Char('/');
    }

    bool shellAcceptsValues() const
    {
        if (!m_context.haltingValues)
            return true;
        const QStringList halting = haltingSkinIniKeys(SkinIniLines(
            m_model, chosenSkinIniLayout(m_model), m_context.texts, m_context.versionCaption, m_context.forumAddress));
        return halting.isEmpty() || m_context.haltingValues(halting);
    }

    bool writeSkinIni()
    {
        HeldNotices held(m_context.services);
        const SkinIniWriteResult written =
            WriteSkinIni(m_model, m_folder + fromView(skin::kSkinIniWritten), false,
                         {held, m_context.texts, m_context.versionCaption, m_context.forumAddress});
        if (written.outcome == SkinIniWriteResult::Outcome::Failed)
            return failed(QStringLiteral("Skin.ini"), written.error);
        held.release();
        m_result.iniSkipped = written.outcome == SkinIniWriteResult::Outcome::Refused;
        return true;
    }

    bool copySound(const QString &source, std::string_view file, const QString &stage)
    {
        if (source.isEmpty() || !QFileInfo(source).isFile())
            return true; // nothing chosen, nothing to copy
        return copyBeside(source, fromView(file), stage);
    }

    bool copyPreview()
    {
        const QString from = m_model.sourceFolder();
        if (from.isEmpty())
            return true;
        for (const QString &name : {QStringLiteral("Preview.jpg"), QStringLiteral("Preview.bmp")}) {
            const QString source = folderlookup::find(from, name);
            if (!source.isEmpty() && QFileInfo(source).isFile())
                return copyBeside(source, name, QStringLiteral("Preview copy"));
        }
        return true;
    }

    // Copied beside the target and renamed over it, so the old file stays whole until the
    // new one is. Skipped when the folder already holds the source itself under this name,
    // whatever its case (a skin saved back where it was opened from, a hard link): copying
    // a file onto itself would at best do nothing and at worst empty it.
    bool copyBeside(const QString &source, const QString &name, const QString &stage)
    {
        const QDir dir(m_folder);
        const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0 && isSameFile(dir.filePath(entry), source))
                return true;
        }
        const FileResult copied = folderlookup::copyFile(source, m_folder, name);
        return copied ? true : failed(stage, copied.error);
    }

    const SkinModel &m_model;
    const SaveOptions &m_options;
    const SaveContext &m_context;
    const QString m_title;
    QString m_folder;
    SaveResult m_result;
};

QString saveTitle(const InterfaceTexts &texts)
{
    return QStringLiteral("Palomir: ") + texts.text(QStringLiteral("Code01012"));
}

QString skinTitle(const SkinModel &model)
{
    return model.setting(QStringLiteral("Title"));
}

// Checked before any question, so a name that cannot be saved never creates a folder.
bool refuseBadName(const QString &name, const SaveContext &context, SaveResult &result)
{
    if (isValidSkinName(name))
        return false;
    context.services.notify(saveTitle(context.texts), skinNameRefusal(name));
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

SaveOptions SaveOptions::fromState(const AppState &state)
{
    SaveOptions options;
    options.copyQbmenub = state.QBmenub != QLatin1String("0");
    options.savePreview = state.OptPreview04 != QLatin1String("0");
    return options;
}

SaveResult WriteSkinFolder(const SkinModel &model, const QString &parent, const QString &name,
                           const SaveOptions &options, const SaveContext &context)
{
    return FolderWriter(model, options, context).run(parent, name);
}

SaveResult SaveIntoCollection(const SkinModel &model, const QString &collectionFolder, const SaveOptions &options,
                              const SaveContext &context)
{
    const QString name = skinTitle(model);
    SaveResult result;
    if (refuseBadName(name, context, result))
        return result;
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
    return WriteSkinFolder(model, collectionFolder, name, options, context);
}

SaveResult SaveOntoCard(const SkinModel &model, const QString &volumeRoot, const SaveOptions &options,
                        const SaveContext &context)
{
    const QString name = skinTitle(model);
    SaveResult result;
    if (refuseBadName(name, context, result))
        return result;
    if (volumeRoot.isEmpty())
        return folderFailure(context, QStringLiteral("no card chosen"));

    const InterfaceTexts &texts = context.texts;
    const QString title = saveTitle(texts);
    QString folder = CardSkinFolder(volumeRoot);
    if (QFileInfo(folder).isDir()) {
        const QString question = texts.text(QStringLiteral("Code01035")) + QLatin1Char('\n')
            + texts.text(QStringLiteral("Code01036")) + QLatin1Char('\n') + QDir::toNativeSeparators(folder);
        if (!context.services.ask(title, question))
            return refused(context, "Code01009");
        return WriteSkinFolder(model, folder, name, options, context);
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
    return WriteSkinFolder(model, folder, name, options, context);
}

SaveResult SaveSkinAs(const SkinModel &model, const SaveOptions &options, const SaveContext &context)
{
    const std::optional<QString> chosen = context.services.saveFileDialog(
        QStringLiteral("Tessaly QBY1: ") + context.texts.text(QStringLiteral("Code01041")), skinTitle(model),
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
    return WriteSkinFolder(model, parent, name, options, context);
}

} // namespace library
