#include "library/LoadSkinComponents.h"
#include "editors/CommandsIcons.h"
#include "platform/Canvas.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "preview/ComponentCopies.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QFileInfo>

#include <array>
#include <exception>
#include <string_view>

namespace library {

namespace {

using State = SkinModel::ReportState;
using skin::ComponentKind;

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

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

// A file of `folder` named regardless of case; "" when there is none. An unset folder holds
// nothing: it must never stand for the working directory.
QString existingFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QString path = folderlookup::find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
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
        : m_model(model), m_options(options), m_hooks(hooks), m_source(model.sourceFolder())
    {
    }

    LoadSkinResult run()
    {
        m_result.reportFolder = m_source;
        guarded(1, [this] { settings(); });
        guarded(2, [this] { preview(); });
        guarded(3, [this] { screens(); });
        guarded(4, [this] { kindGroup(ComponentKind::Icon); });
        guarded(5, [this] {
            kindGroup(ComponentKind::Command);
            // Bars drawn for the small size stay small: a wide canvas would pad them with green.
            editors::setProgressBarSize(m_model, editors::progressBarSizeOf(m_model));
        });
        guarded(6, [this] {
            if (m_hooks.composeFileWindow)
                m_hooks.composeFileWindow();
        });
        guarded(7, [this] { sounds(); });
        return std::move(m_result);
    }

private:
    // A picture ready to be placed, and where it came from.
    struct Picked {
        QImage picture;
        bool found = false; // in the skin folder; otherwise from the defaults
    };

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

    void indicate(int index, State state) { m_model.setIndicator(fromView(info(index).indicator), state); }
    void indicate(const char *name, State state) { m_model.setIndicator(QString::fromLatin1(name), state); }

    // Group 1.
    void settings() { m_result.ini = ReadSkinIni(m_model, m_options.defaultFolder, m_options.programPage); }

    // Group 2.
    void preview()
    {
        indicate("RPreview", State::DefaultUsed);
        if (!findOwnPreview(m_source).isEmpty())
            indicate("RPreview", State::Found);
        m_result.thumbnail = ChooseSkinThumbnail(m_source, m_options.thumbnail);
        if (m_hooks.showThumbnail)
            m_hooks.showThumbnail(m_result.thumbnail);
    }

    // The component's file from the skin folder, else its default; nullopt (and the group's
    // failure recorded) when neither exists or the file cannot be decoded.
    std::optional<Picked> pick(int index)
    {
        const skin::ComponentInfo &c = info(index);
        Picked picked;
        QString path = existingFile(m_source, fromView(c.file));
        picked.found = !path.isEmpty();
        if (!picked.found)
            path = existingFile(m_options.defaultFolder, fromView(c.defaultFile));
        if (path.isEmpty()) {
            fail(fromView(c.file), QStringLiteral("missing from the skin and from the default folder"));
            return std::nullopt;
        }
        PictureResult loaded = picture::load(path);
        if (!loaded.ok()) {
            fail(fromView(c.file), loaded.error);
            return std::nullopt;
        }
        picked.picture = std::move(loaded.image);
        return picked;
    }

    // Found: the placement restarts at (0, 0). Default: drawn at (0, 0), the offset kept for
    // the move pads, which go on from where the user left them.
    void place(int index, const Picked &picked)
    {
        const QPoint offset = m_model.placementOffset(index);
        if (picked.found || offset.isNull()) {
            m_model.setComponentPicture(index, picked.picture, QPoint());
        } else {
            m_model.setComponentPicture(index, picked.picture, offset);
            m_model.editCanvas(index, [&](Canvas &canvas) { canvas.load(picked.picture); });
        }
        indicate(index, picked.found ? State::Found : State::DefaultUsed);
    }

    bool pickAndPlace(int index)
    {
        const std::optional<Picked> picked = pick(index);
        if (!picked)
            return false;
        place(index, *picked);
        return true;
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
        static const int qbmenu = skin::componentIndex("qbmenu.bmp");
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
                if (!menuBackground(i))
                    return;
                continue;
            }
            const std::optional<Picked> picked = pick(i);
            if (!picked)
                return;
            place(i, *picked);
            if (i == qbmenub)
                menuBarSwap(qbmenu, qbmenub, picked->found);
            giveCopies(i);
        }
    }

    // The variant bar from the skin may take the main bar's place; the swap box follows it.
    void menuBarSwap(int qbmenu, int qbmenub, bool variantFound)
    {
        const MenuBarSwap swap{variantFound, variantFound && m_model.menuBarSwap().ticked};
        m_model.setMenuBarSwap(swap);
        m_result.menuBarSwap = swap;
        if (m_hooks.menuBarSwap)
            m_hooks.menuBarSwap(swap);
        if (!swap.ticked)
            return;
        // Only the canvases change places: each bar keeps its own source, so unticking the
        // box later can put them back.
        const QImage main = m_model.sourcePicture(qbmenu);
        const QImage variant = m_model.sourcePicture(qbmenub);
        m_model.editCanvas(qbmenu, [&](Canvas &canvas) { canvas.load(variant); });
        m_model.editCanvas(qbmenub, [&](Canvas &canvas) { canvas.load(main); });
        giveCopies(qbmenu);
    }

    // The skin's submenu.bmp chooses the picture mode; without one the menus use plain colour.
    bool menuBackground(int index)
    {
        const QString path = existingFile(m_source, fromView(info(index).file));
        const MenuBackgroundMode mode = path.isEmpty() ? MenuBackgroundMode::PlainColour : MenuBackgroundMode::Picture;
        m_result.menuBackground = mode;
        m_model.setMenuBackgroundMode(mode);
        if (m_hooks.menuBackgroundMode)
            m_hooks.menuBackgroundMode(mode);

        if (mode == MenuBackgroundMode::PlainColour) {
            m_model.clearComponent(index); // also puts the offset back to (0, 0)
            giveCopies(index);
            indicate(index, State::DefaultUsed);
            return true;
        }
        PictureResult loaded = picture::load(path);
        if (!loaded.ok()) {
            fail(fromView(info(index).file), loaded.error);
            return false;
        }
        m_model.setComponentPicture(index, loaded.image, QPoint());
        giveCopies(index);
        indicate(index, State::Found);
        return true;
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
            if (!pickAndPlace(i))
                return;
            giveCopies(i);
        }
    }

    // Group 7. Only tested for existence: nothing is played or copied here.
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
            if (const QString own = existingFile(m_source, name); !own.isEmpty()) {
                (m_model.*sound.set)(own);
                indicate(sound.indicator, State::Found);
                continue;
            }
            if (const QString fallback = existingFile(m_options.defaultFolder, name); !fallback.isEmpty())
                (m_model.*sound.set)(fallback);
            indicate(sound.indicator, State::DefaultUsed);
        }
    }

    SkinModel &m_model;
    const LoadSkinOptions &m_options;
    const LoadSkinHooks &m_hooks;
    const QString m_source;
    LoadSkinResult m_result;
    int m_group = 0;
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
    return Loader(model, options, hooks).run();
}

} // namespace library
