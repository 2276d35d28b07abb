#include "library/LoadSkinComponents.h"

#include "platform/StringView.h"
#include "library/LoadReport.h"
#include "platform/Canvas.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "platform/StagedFiles.h"
#include "platform/OpenFile.h"
#include "preview/ComponentCopies.h"
#include "skin/ProgressBarSize.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>

namespace library {

namespace {

using State = SkinModel::ReportState;
using skin::ComponentKind;

const skin::ComponentInfo &info(int index)
{
    return skin::kComponents[std::size_t(index)];
}

using preview::CopyOf;

constexpr bool copyRulesNameComponents()
{
    for (const preview::ComponentCopy &rule : preview::kComponentCopies) {
        if (skin::componentIndex(rule.file) < 0)
            return false;
    }
    return true;
}
static_assert(copyRulesNameComponents(), "a preview copy names a file the component table lacks");

constexpr QSize kInfoBodySize(200, 90);
constexpr QSize kMediaBarSize(256, 16);
constexpr QSize kMenuCropSize(65, 65);

// The files of a folder and of its subfolders, looked up regardless of case (an exact match
// first) as folderlookup::find does. Each folder is listed once per load, in one pass that
// tells files from links and folders, and every name is looked up in that listing: a load
// asks for some sixty names, and a look at each file on its own costs more than the list.
// An unset folder holds nothing: it must never stand for the working directory.
class FileIndex
{
public:
    explicit FileIndex(QString folder) : m_folder(std::move(folder)) {}

    // The path of file `name` ("logo.bmp", "ico/nds.bmp"), or "" when there is none.
    // A link is never handed out, nor anything reached through a linked folder.
    QString find(const QString &name)
    {
        const QString folder = folderOf(name);
        return folder.isEmpty() ? QString() : lookUp(listing(folder).files, leafOf(name), folder);
    }

    // Why `name`, which find() did not hand out, cannot be used though the skin has it: a
    // FIFO, device or socket under that name, or a folder on the way that cannot be listed.
    // "" when the skin simply lacks it.
    QString problem(const QString &name)
    {
        const QString folder = folderOf(name);
        if (folder.isEmpty())
            return {};
        Listing &listed = listing(folder);
        if (!listed.error.isEmpty())
            return QStringLiteral("cannot be read: the folder %1 cannot be listed: %2")
                .arg(QFileInfo(QDir::cleanPath(folder)).fileName(), listed.error);
        if (!lookUp(listed.others, leafOf(name), folder).isEmpty())
            return QStringLiteral("cannot be read: not a regular file");
        return {};
    }

private:
    // The folder that holds `name`, found regardless of case, or "" when there is none.
    QString folderOf(const QString &name)
    {
        if (m_folder.isEmpty() || name.isEmpty())
            return {};
        const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
        return slash < 0 ? m_folder : lookUp(listing(m_folder).folders, name.left(slash), m_folder);
    }

    static QString leafOf(const QString &name) { return name.mid(name.lastIndexOf(QLatin1Char('/')) + 1); }

    // The names of one kind of entry; folded only once a name is not found as spelled, which
    // a skin saved by this program never needs.
    struct Names {
        QStringList entries; // in the disk's order: the first of two twins in case wins
        QStringList sorted;  // the same, for finding a name as spelled
        QHash<QString, QString> folded; // case-folded name -> the first entry spelled so
        bool isFolded = false;
    };
    struct Listing {
        Names files;
        Names folders;
        Names others;
        QString error;
    };

    static Names names(QStringList entries)
    {
        Names names;
        names.sorted = entries;
        names.sorted.sort();
        names.entries = std::move(entries);
        return names;
    }

    static QString lookUp(Names &names, const QString &name, const QString &folder)
    {
        if (const auto it = std::lower_bound(names.sorted.cbegin(), names.sorted.cend(), name);
            it != names.sorted.cend() && *it == name)
            return folderlookup::join(folder, name);
        if (!names.isFolded) {
            for (const QString &entry : std::as_const(names.entries))
                names.folded.insert(entry.toCaseFolded(), entry); // insert keeps the first
            names.isFolded = true;
        }
        const auto it = names.folded.constFind(name.toCaseFolded());
        return it == names.folded.constEnd() ? QString() : folderlookup::join(folder, *it);
    }

    Listing &listing(const QString &folder)
    {
        auto it = m_listings.find(folder);
        if (it == m_listings.end()) {
            folderlookup::Entries entries = folderlookup::listEntries(folder);
            entries.folders.sort(); // the first of two folders differing in case, always the same one
            it = m_listings.insert(folder, Listing{names(std::move(entries.files)), names(std::move(entries.folders)),
                                                   names(std::move(entries.others)), entries.error});
        }
        return *it;
    }

    QString m_folder;
    QHash<QString, Listing> m_listings;
};

// A skin file that is a link (or lies inside a linked folder) is never read: it counts as
// missing, and the report says why.
bool isLinkedEntry(const QString &folder, const QString &name)
{
    return !folder.isEmpty() && folderlookup::lookup(folder, name).kind == folderlookup::EntryKind::Link;
}

const QString kLinkNotRead = QStringLiteral("link, not read");

// Why a skin picture was not used, as the report and `check` say it.
QString pictureProblem(const PictureResult &loaded)
{
    switch (loaded.problem) {
    case PictureResult::Problem::TooLarge:
        return QStringLiteral("too large: more than %1x%1 pixels, not read").arg(picture::kSkinPictureMaxSide);
    case PictureResult::Problem::OverBudget:
        return QStringLiteral("not read: the skin's pictures would take more than %1 MiB")
            .arg(picture::kSkinLoadBudgetBytes / (1024 * 1024));
    case PictureResult::Problem::None:
    case PictureResult::Problem::Unreadable:
        break;
    }
    if (loaded.error.startsWith(QLatin1String("cannot be read: ")))
        return loaded.error; // not opened: the system's reason
    return QStringLiteral("cannot be read as a picture");
}

QImage putInto(QSize size, QRgb background, const QImage &picture)
{
    Canvas buffer(size, background);
    if (!picture.isNull())
        buffer.load(picture);
    return buffer.image();
}

class Loader
{
public:
    Loader(SkinModel &model, const LoadSkinOptions &options, const LoadSkinHooks &hooks)
        : m_model(model), m_options(options), m_hooks(hooks), m_source(model.sourceFolder()),
          m_sourceFiles(m_source), m_defaultFiles(options.defaultFolder),
          m_budget(options.pictureBudget > 0 ? options.pictureBudget : picture::kSkinLoadBudgetBytes)
    {
    }

    LoadSkinResult run()
    {
        m_result.reportFolder = m_source;
        if (const QString why = unlistable(m_source); !why.isEmpty()) {
            // Every row would read "default" with no word why: the open fails as a whole.
            m_result.folderError = why;
            m_result.failures.push_back({0, m_source, why});
            return std::move(m_result);
        }
        guarded(1, [this] { settings(); });
        guarded(2, [this] { preview(); });
        guarded(3, [this] { screens(); });
        guarded(4, [this] { kindGroup(ComponentKind::Icon); });
        guarded(5, [this] {
            kindGroup(ComponentKind::Command);
            // Bars drawn for the small size stay small: a wide canvas would pad them with green.
            skin::setProgressBarSize(m_model, skin::progressBarSizeOf(m_model));
        });
        guarded(6, [this] {
            if (m_hooks.composeFileWindow)
                m_hooks.composeFileWindow();
        });
        guarded(7, [this] { sounds(); });

        QList<SkinModel::LoadProblem> problems;
        for (const LoadFailure &failure : m_result.failures)
            problems.append({failure.file, failure.reason});
        m_model.setLoadProblems(problems);
        return std::move(m_result);
    }

private:
    // A picture ready to be placed, and where it came from.
    struct Picked {
        QImage picture;
        bool found = false;  // in the skin folder; otherwise from the defaults
        bool broken = false; // the skin's file (or the default standing in) could not be used
    };

    // Why the skin folder cannot be listed, or "" when it can.
    static QString unlistable(const QString &folder)
    {
        const QFileInfo info(folder);
        if (folder.isEmpty() || !info.isDir())
            return {};
        if (const QString why = folderlookup::listEntries(folder).error; !why.isEmpty())
            return QStringLiteral("the skin folder cannot be listed: %1").arg(why);
        return {};
    }

    // Nothing that a group does may stop the groups after it.
    template <typename Group>
    void guarded(int group, Group &&body)
    {
        m_group = group;
        try {
            body();
        } catch (const std::exception &e) {
            fail(QString(), QString::fromLocal8Bit(e.what()));
        } catch (...) {
            fail(QString(), QStringLiteral("unexpected failure"));
        }
    }

    void fail(const QString &file, const QString &reason)
    {
        m_result.failures.push_back({m_group, file, reason});
    }

    void indicate(int index, State state) { m_model.setComponentIndicator(index, state); }
    void indicate(const char *name, State state) { m_model.setIndicator(QString::fromLatin1(name), state); }

    // Group 1. Opening a folder starts from nothing of the previous skin: what its skin.ini
    // does not say about the skin itself is the folder's name and empty fields, as for a
    // folder without skin.ini. A skin.ini that cannot be read counts as missing.
    void settings()
    {
        static const QString kInfo[] = {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("LastUpdate")};
        m_model.setSetting(kInfo[0], skinFolderName(m_source));
        m_model.setSetting(kInfo[1], QString());
        m_model.setSetting(kInfo[2], QString());
        m_result.ini = ReadSkinIni(m_model, m_options.defaultFolder, m_options.programPage);
        if (!m_result.ini.linkSkipped.isEmpty()) {
            fail(QFileInfo(m_result.ini.linkSkipped).fileName(), kLinkNotRead);
            indicate("Rskin", State::NotDealt);
        } else if (m_result.ini.defaultUsed) {
            // A FIFO or device named skin.ini, or a folder that cannot be listed, is no
            // missing file: the defaults stand in, and the report says why.
            const QString name = fromView(skin::kSkinIni);
            if (const QString why = m_sourceFiles.problem(name); !why.isEmpty()) {
                fail(name, why);
                indicate("Rskin", State::NotDealt);
            }
        }
        if (m_result.ini.opened || m_result.ini.defaultUsed)
            return;
        fail(QFileInfo(m_result.ini.path).fileName(), QStringLiteral("cannot be read: %1").arg(m_result.ini.error));
        m_model.setIniPath(QString());
        m_result.ini = ReadSkinIni(m_model, m_options.defaultFolder, m_options.programPage);
        indicate("Rskin", State::NotDealt);
    }

    // Group 2.
    void preview()
    {
        indicate("RPreview", State::DefaultUsed);
        if (!findOwnPreview(m_source).isEmpty()) {
            indicate("RPreview", State::Found);
        } else {
            for (const QString &name : {QStringLiteral("Preview.jpg"), QStringLiteral("Preview.bmp")}) {
                if (isLinkedEntry(m_source, name))
                    fail(name, kLinkNotRead);
            }
        }
        m_result.thumbnail = ChooseSkinThumbnail(m_source, m_options.thumbnail);
        if (m_hooks.showThumbnail)
            m_hooks.showThumbnail(m_result.thumbnail);
    }

    // The component's file from the skin folder, else its default. A skin file that cannot
    // be decoded is recorded and stands aside for the default, as a missing one would: the
    // canvas must never keep the previous skin's picture. `broken` is set then, and also
    // when not even the default can be read (the picture stays null: an empty canvas).
    Picked pick(int index)
    {
        const skin::ComponentInfo &c = info(index);
        Picked picked;
        if (const QString own = m_sourceFiles.find(fromView(c.file)); !own.isEmpty()) {
            PictureResult loaded = loadSkinPicture(own);
            if (loaded.ok()) {
                picked.picture = std::move(loaded.image);
                picked.found = true;
                return picked;
            }
            fail(fromView(c.file), pictureProblem(loaded));
            picked.broken = true;
        } else if (isLinkedEntry(m_source, fromView(c.file))) {
            fail(fromView(c.file), kLinkNotRead);
            picked.broken = true;
        } else if (const QString why = m_sourceFiles.problem(fromView(c.file)); !why.isEmpty()) {
            fail(fromView(c.file), why);
            picked.broken = true;
        }
        const QString fallback = m_defaultFiles.find(fromView(c.defaultFile));
        PictureResult loaded = fallback.isEmpty() ? PictureResult{} : picture::load(fallback);
        if (loaded.ok()) {
            picked.picture = std::move(loaded.image);
        } else if (!picked.broken) {
            fail(fromView(c.file), fallback.isEmpty() ? QStringLiteral("missing from the skin and from the default folder")
                                                      : QStringLiteral("the default picture cannot be read"));
            picked.broken = true;
        }
        return picked;
    }

    // A skin picture within the budget; one the system will not open says why in its error.
    PictureResult loadSkinPicture(const QString &path)
    {
        QFile file;
        if (const FileResult opened = openRegularFile(file, path); !opened) {
            PictureResult refused;
            refused.problem = PictureResult::Problem::Unreadable;
            refused.error = QStringLiteral("cannot be read: %1").arg(opened.error);
            return refused;
        }
        return picture::loadFromSkin(&file, path, m_budget);
    }

    // Found: the placement restarts at (0, 0). Default: drawn at (0, 0), the offset kept for
    // the move pads, which go on from where the user left them. Nothing at all: emptied.
    void place(int index, const Picked &picked)
    {
        const QPoint offset = m_model.placementOffset(index);
        if (picked.picture.isNull()) {
            m_model.clearComponent(index);
        } else if (picked.found || offset.isNull()) {
            m_model.setComponentPicture(index, picked.picture, QPoint());
        } else {
            m_model.setComponentPicture(index, picked.picture, offset);
            m_model.editCanvas(index, [&](Canvas &canvas) { canvas.load(picked.picture); });
        }
        indicate(index, picked.broken ? State::NotDealt : picked.found ? State::Found : State::DefaultUsed);
    }

    QImage copyPicture(int index, CopyOf of) const
    {
        const QImage &canvas = m_model.canvas(index).image();
        switch (of) {
        case CopyOf::Canvas:
            return canvas;
        case CopyOf::Source:
            return m_model.sourcePicture(index);
        case CopyOf::InfoBody:
            return putInto(kInfoBodySize, skin::kBlack, canvas);
        case CopyOf::MediaBar:
            return putInto(kMediaBarSize, skin::kBlack, canvas);
        case CopyOf::MenuCrop:
            return putInto(kMenuCropSize, m_model.canvas(index).background(), m_model.sourcePicture(index));
        }
        return {};
    }

    void giveCopies(int index)
    {
        const std::string_view file = info(index).file;
        for (const preview::ComponentCopy &rule : preview::kComponentCopies) {
            if (rule.file != file)
                continue;
            PreviewCopy copy{fromView(rule.element), rule.item, rule.windows, copyPicture(index, rule.of)};
            if (m_hooks.previewCopy)
                m_hooks.previewCopy(copy);
            m_result.copies.push_back(std::move(copy));
        }
    }

    // Group 3, in table order: logo, qbmenu, qbmenub, c_file, desktop, client, c_text, submenu.
    void screens()
    {
        static const int qbmenub = skin::componentIndex("qbmenub.bmp");
        static const int submenu = skin::componentIndex("submenu.bmp");

        std::vector<int> group;
        for (int i = 0; i < SkinModel::componentCount(); ++i) {
            const ComponentKind kind = info(i).kind;
            if (kind == ComponentKind::Screen || kind == ComponentKind::MenuBar || kind == ComponentKind::MenuBackground)
                group.push_back(i);
        }
        for (int i : group)
            indicate(i, State::NotDealt);

        for (int i : group) {
            if (i == submenu) {
                menuBackground(i);
                continue;
            }
            const Picked picked = pick(i);
            place(i, picked);
            if (i == qbmenub)
                menuBarSwap(picked.found);
            giveCopies(i);
        }
    }

    // A load shows the bars as they are on disk: the swap box is enabled when the skin has
    // its own variant, and never ticked (ticking it is an edit of the opened skin).
    void menuBarSwap(bool variantFound)
    {
        const MenuBarSwap swap{variantFound, false};
        m_model.setMenuBarSwap(swap);
        m_result.menuBarSwap = swap;
    }

    // The skin's submenu.bmp chooses the picture mode; without one (or with one that cannot
    // be decoded) the menus use plain colour.
    void menuBackground(int index)
    {
        const QString file = fromView(info(index).file);
        const QString path = m_sourceFiles.find(file);
        PictureResult loaded = path.isEmpty() ? PictureResult{} : loadSkinPicture(path);
        const bool linked = path.isEmpty() && isLinkedEntry(m_source, file);
        const QString unusable = path.isEmpty() && !linked ? m_sourceFiles.problem(file) : QString();
        const bool broken = linked || !unusable.isEmpty() || (!path.isEmpty() && !loaded.ok());
        if (broken)
            fail(file, linked ? kLinkNotRead : !unusable.isEmpty() ? unusable : pictureProblem(loaded));
        const MenuBackgroundMode mode = loaded.ok() ? MenuBackgroundMode::Picture : MenuBackgroundMode::PlainColour;
        m_result.menuBackground = mode;
        m_model.setMenuBackgroundMode(mode);
        if (m_hooks.menuBackgroundMode)
            m_hooks.menuBackgroundMode(mode);

        if (mode == MenuBackgroundMode::PlainColour) {
            m_model.clearComponent(index); // also puts the offset back to (0, 0)
            giveCopies(index);
            indicate(index, broken ? State::NotDealt : State::DefaultUsed);
            return;
        }
        m_model.setComponentPicture(index, loaded.image, QPoint());
        giveCopies(index);
        indicate(index, State::Found);
    }

    // Groups 4 and 5: every component of one kind, in table order.
    void kindGroup(ComponentKind kind)
    {
        std::vector<int> group;
        for (int i = 0; i < SkinModel::componentCount(); ++i) {
            if (info(i).kind == kind)
                group.push_back(i);
        }
        for (int i : group)
            indicate(i, State::NotDealt);
        for (int i : group) {
            place(i, pick(i));
            giveCopies(i);
        }
    }

    // Why the sound at `path` cannot be copied by a save, or "": it is opened (never
    // blocking) and its first bytes read, as the save will read it all.
    static QString unreadableSound(const QString &path)
    {
        QFile file;
        if (const FileResult opened = openRegularFile(file, path); !opened)
            return QStringLiteral("cannot be read: %1").arg(opened.error);
        char head[512];
        if (file.read(head, sizeof head) < 0)
            return QStringLiteral("cannot be read: %1").arg(file.errorString());
        return {};
    }

    // Group 7. Each sound is opened and its first bytes read, never played or copied here.
    void sounds()
    {
        struct Sound {
            std::string_view file;
            const char *indicator;
            void (SkinModel::*set)(const QString &);
        };
        static constexpr std::array<Sound, 2> kSounds = {{
            {skin::kStartupSound, "Rstartup", &SkinModel::setStartupSound},
            {skin::kShutdownSound, "Rshutdown", &SkinModel::setShutdownSound},
        }};
        for (const Sound &sound : kSounds)
            indicate(sound.indicator, State::NotDealt);
        for (const Sound &sound : kSounds) {
            const QString name = fromView(sound.file);
            QString why;
            if (const QString own = m_sourceFiles.find(name); !own.isEmpty()) {
                why = unreadableSound(own);
                if (why.isEmpty()) {
                    (m_model.*sound.set)(own);
                    indicate(sound.indicator, State::Found);
                    continue;
                }
            } else if (isLinkedEntry(m_source, name)) {
                // A linked sound is not the skin's: copied into a save, it would carry any file.
                why = kLinkNotRead;
            } else {
                why = m_sourceFiles.problem(name);
            }
            // Never the previous skin's sound: the default's place even when the defaults
            // lack it too (as at start-up), so that a save names it as not copied.
            QString fallback = m_defaultFiles.find(name);
            if (fallback.isEmpty() && !m_options.defaultFolder.isEmpty())
                fallback = folderlookup::join(m_options.defaultFolder, name);
            (m_model.*sound.set)(fallback);
            if (!why.isEmpty())
                fail(name, why);
            indicate(sound.indicator, why.isEmpty() ? State::DefaultUsed : State::NotDealt);
        }
    }

    SkinModel &m_model;
    const LoadSkinOptions &m_options;
    const LoadSkinHooks &m_hooks;
    const QString m_source;
    FileIndex m_sourceFiles;
    FileIndex m_defaultFiles;
    LoadSkinResult m_result;
    int m_group = 0;
    picture::Budget m_budget; // the decoded pictures of this one load
};

} // namespace

const PreviewCopy *LoadSkinResult::latestCopy(QStringView element, unsigned window, int item) const
{
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
        const bool reaches = window == 0 ? it->isWorkBuffer() : (it->windows & window) != 0;
        if (it->element == element && it->item == item && reaches)
            return &*it;
    }
    return nullptr;
}

LoadSkinResult LoadSkinComponents(SkinModel &model, const LoadSkinOptions &options, const LoadSkinHooks &hooks)
{
    StagedFiles::Interrupted interrupted;
    if (!model.sourceFolder().isEmpty())
        interrupted = StagedFiles::finishInterrupted(model.sourceFolder());
    LoadSkinResult result = Loader(model, options, hooks).run();
    if (interrupted.found) {
        result.interruption =
            interrupted.finished ? LoadSkinResult::Interruption::Finished : LoadSkinResult::Interruption::Unfinished;
        result.interruptionReason = interrupted.reason;
    }
    return result;
}

} // namespace library
