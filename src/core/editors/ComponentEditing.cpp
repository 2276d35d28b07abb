/*
 * Implements the component-page actions on a SkinModel, each returning an EditReport that carries
 * either an error or what changed. Most actions first check their refusals and locate or decode
 * every file they need, and only then open a ChangeRecorder and change the model, so a failure
 * leaves it untouched. Placement actions share placementRefusal and placeAt, which mirrors the
 * file window's source onto the desktop canvas at the dual-screen mode's shift. The two start-menu
 * bars go through decode, applyBars and showBars, which store both sources and draw them crossed
 * while the swap box is ticked. Picks look in the collection entry's folder and fall back to the
 * defaults folder; sounds are stored as paths that the report names to play.
 */
#include "editors/ComponentEditing.h"

#include "editors/ImportGround.h"
#include "platform/StringView.h"
#include "platform/AudioConvert.h"
#include "platform/Canvas.h"
#include "platform/FolderLookup.h"
#include "platform/Picture.h"
#include "skin/SkinComponents.h"

#include <QFileInfo>

namespace editors {

namespace {

using Mode = SkinModel::DualScreenMode;

// Component indices looked up by file name once, when the namespace's statics are initialised.
const int kBar = skin::componentIndex("qbmenu.bmp");
const int kBarVariant = skin::componentIndex("qbmenub.bmp");
const int kFile = skin::componentIndex("c_file.bmp");
const int kDesktop = skin::componentIndex("desktop.bmp");

// Indexes the table without a bounds check, so callers must have validated `component` first;
// isPlaceable and placementRefusal do so before any use.
const skin::ComponentInfo &info(int component)
{
    return skin::kComponents[std::size_t(component)];
}

bool validComponent(int component)
{
    return component >= 0 && component < SkinModel::componentCount();
}

EditReport refused(const QString &why)
{
    EditReport report;
    report.error = why;
    return report;
}

QString named(int component)
{
    return componentName(component);
}

// A file of `folder` named regardless of case, or "" when there is none. An unset folder
// holds nothing: it must never stand for the working directory.
QString existingFile(const QString &folder, const QString &name)
{
    if (folder.isEmpty() || name.isEmpty())
        return {};
    const QString path = folderlookup::find(folder, name);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// Mode A gives 0, and callers read a zero shift as "the desktop keeps its own picture".
int shiftOf(Mode mode)
{
    switch (mode) {
    case Mode::B:
        return SkinModel::kDualScreenShiftB;
    case Mode::C:
        return SkinModel::kDualScreenShiftC;
    case Mode::A:
        break;
    }
    return 0;
}

// What every placement action is refused for, or "".
QString placementRefusal(const SkinModel &model, int component)
{
    // An index outside the table is shown as "?" rather than passed to named().
    if (!isPlaceable(component))
        return QStringLiteral("%1 cannot be imported or placed").arg(validComponent(component) ? named(component) : QStringLiteral("?"));
    if (!isEditable(model, component))
        return QStringLiteral("desktop follows the file window in Mode B and Mode C");
    return {};
}

// The source at `offset` in the freshly cleared canvas; for the file window, the desktop
// follows in Modes B and C, taking the same source at the mode's shift, so that going back
// to Mode A keeps what it shows.
void placeAt(SkinModel &model, int component, QPoint offset)
{
    // The source is read back from the model, so a caller that has just set it (importDecoded)
    // gets the new picture. Example: with a shift of 100, a file-window offset of (10, 20) draws
    // the desktop at (10, -80).
    const QImage source = model.sourcePicture(component);
    model.setComponentPicture(component, source, offset);
    const int shift = shiftOf(model.dualScreenMode());
    if (component == kFile && shift != 0)
        model.setComponentPicture(kDesktop, source, offset - QPoint(0, shift));
}

// The shared body of both imports; `scaled` picks coverScaled to the component's table size before
// the picture becomes the source at (0, 0).
EditReport importDecoded(SkinModel &model, int component, const std::optional<QString> &path, bool scaled)
{
    if (const QString why = placementRefusal(model, component); !why.isEmpty())
        return refused(why);
    EditReport report;
    ChangeRecorder recorder(model, report);
    // No path is a cancel: only the move zones go inactive, and the report stays without error.
    if (!path) {
        model.setMoveZonesActive(component, false);
        return report;
    }
    // Decoded first: a file that is no picture changes nothing, the pad included.
    PictureResult loaded = loadForComponent(model, component, *path);
    if (!loaded.ok()) {
        report.error = loaded.error;
        return report;
    }
    // Zones go inactive before the picture changes and active again only once it is in place.
    model.setMoveZonesActive(component, false);
    report.blended = loaded.blended;
    QImage picture = std::move(loaded.image);
    if (scaled)
        picture = coverScaled(picture, QSize(info(component).width, info(component).height));
    model.setComponentPicture(component, picture, QPoint());
    // For the file window the picture is drawn a second time through placeAt so that in Modes B
    // and C the desktop is redrawn from the new source.
    if (component == kFile)
        placeAt(model, component, QPoint());
    model.setMoveZonesActive(component, true);
    return report;
}

// Both bars decoded before anything changes.
struct BarPair {
    // Decoded pictures for qbmenu and qbmenub; `ownVariant` is false when the variant is the
    // default bar standing in.
    QImage bar;
    QImage variant;
    bool ownVariant = false;
};

// The picture for `component`, its transparency settled as every import's; `blended` adds up
// the pixels blended over the ground.
std::optional<QImage> decode(const SkinModel &model, int component, const QString &path, QString *error,
                             int *blended = nullptr)
{
    // `error` must point to a string; `blended` is added to, not reset, so two calls can sum into
    // one count.
    PictureResult loaded = loadForComponent(model, component, path);
    if (!loaded.ok()) {
        *error = loaded.error;
        return std::nullopt;
    }
    if (blended)
        *blended += loaded.blended;
    return std::move(loaded.image);
}

// The bars as sources; the canvases show them, crossed while the swap box is ticked.
void showBars(SkinModel &model)
{
    // Sources are read before either canvas is edited, so crossing them does not depend on the
    // order of the two edits.
    const bool crossed = model.menuBarSwap().ticked;
    const QImage bar = model.sourcePicture(kBar);
    const QImage variant = model.sourcePicture(kBarVariant);
    model.editCanvas(kBar, [&](Canvas &canvas) { canvas.load(crossed ? variant : bar); });
    model.editCanvas(kBarVariant, [&](Canvas &canvas) { canvas.load(crossed ? bar : variant); });
}

EditReport applyBars(SkinModel &model, const BarPair &bars)
{
    EditReport report;
    ChangeRecorder recorder(model, report);
    model.setComponentPicture(kBar, bars.bar, QPoint());
    model.setComponentPicture(kBarVariant, bars.variant, QPoint());
    // The swap box is enabled only for a bar with its own variant, and it stays ticked only if it
    // was ticked and is still enabled.
    const SkinModel::MenuBarSwap before = model.menuBarSwap();
    model.setMenuBarSwap({bars.ownVariant, bars.ownVariant && before.ticked});
    showBars(model);
    return report;
}

// Both pictures are decoded before anything changes: an unreadable one leaves the bars as
// they were.
EditReport applyBarFiles(SkinModel &model, const QString &barPath, const QString &variantPath, bool ownVariant)
{
    QString error;
    int blended = 0;
    // Both decodes share one error string; the first failure returns before the second file is
    // read or the model is touched.
    const std::optional<QImage> bar = decode(model, kBar, barPath, &error, &blended);
    if (!bar)
        return refused(error);
    const std::optional<QImage> variant = decode(model, kBarVariant, variantPath, &error, &blended);
    if (!variant)
        return refused(error);
    EditReport report = applyBars(model, BarPair{*bar, *variant, ownVariant});
    // Set after applyBars, whose report does not carry the count from the decodes.
    report.blended = blended;
    return report;
}

// The default skin's bar file serves as fallback for both the bar and the variant.
QString defaultBarPath(const QString &defaultFolder, QString *error)
{
    const QString path = existingFile(defaultFolder, fromView(info(kBar).defaultFile));
    if (path.isEmpty())
        *error = QStringLiteral("the default skin has no %1").arg(fromView(info(kBar).defaultFile));
    return path;
}

EditReport pickMenuBar(SkinModel &model, const Folders &folders, const QString &entry)
{
    const QString folder = collectionEntryFolder(folders, entry);
    QString error;
    QString barPath = existingFile(folder, fromView(info(kBar).file));
    // The default is searched only when the entry has no bar; `error` is filled only when the
    // default is missing too.
    if (barPath.isEmpty() && (barPath = defaultBarPath(folders.defaults, &error)).isEmpty())
        return refused(error);
    QString variantPath = existingFile(folder, fromView(info(kBarVariant).file));
    const bool ownVariant = !variantPath.isEmpty();
    // Without its own variant the bar is paired with the default bar, and ownVariant false leaves
    // the swap box disabled.
    if (!ownVariant && (variantPath = defaultBarPath(folders.defaults, &error)).isEmpty())
        return refused(error);
    return applyBarFiles(model, barPath, variantPath, ownVariant);
}

QString soundFile(Sound sound)
{
    return fromView(sound == Sound::Startup ? skin::kStartupSound : skin::kShutdownSound);
}

void setSound(SkinModel &model, Sound sound, const QString &path)
{
    if (sound == Sound::Startup)
        model.setStartupSound(path);
    else
        model.setShutdownSound(path);
}

} // namespace

bool isPlaceable(int component)
{
    if (!validComponent(component))
        return false;
    // Only screens and the menu background have a source and an offset to place.
    const skin::ComponentKind kind = info(component).kind;
    return kind == skin::ComponentKind::Screen || kind == skin::ComponentKind::MenuBackground;
}

bool isEditable(const SkinModel &model, int component)
{
    // Only the desktop is ever locked, and only outside Mode A; any other index, valid or not,
    // reports true.
    return component != kDesktop || model.dualScreenMode() == Mode::A;
}

EditReport importPicture(SkinModel &model, int component, const std::optional<QString> &path)
{
    return importDecoded(model, component, path, false);
}

QImage coverScaled(const QImage &picture, QSize size)
{
    // Covers rather than fits, so one side may overshoot: a 400x200 picture for 256x192 scales by
    // max(0.64, 0.96) to 384x192, not cropped here.
    return picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

EditReport importPictureScaled(SkinModel &model, int component, const std::optional<QString> &path)
{
    return importDecoded(model, component, path, true);
}

EditReport setMoveStep(SkinModel &model, int component, int step)
{
    if (const QString why = placementRefusal(model, component); !why.isEmpty())
        return refused(why);
    // The model rejects steps outside its range; the message names the limits it accepts.
    if (!model.setMoveStep(component, step))
        return refused(QStringLiteral("step %1 is outside %2 to %3").arg(step).arg(SkinModel::kMoveStepMin).arg(SkinModel::kMoveStepMax));
    return {};
}

EditReport movePictureBy(SkinModel &model, int component, QPoint delta)
{
    if (const QString why = placementRefusal(model, component); !why.isEmpty())
        return refused(why);
    // Zones are active only after a successful import, so a pick or a cancelled import blocks
    // moves until the next import.
    if (!model.moveZonesActive(component))
        return refused(QStringLiteral("%1 can only be moved after an import").arg(named(component)));
    EditReport report;
    ChangeRecorder recorder(model, report);
    // The new offset is the stored one plus `delta`; placeAt redraws the freshly cleared canvas,
    // and the desktop follows when the component is the file window.
    placeAt(model, component, model.placementOffset(component) + delta);
    return report;
}

EditReport movePicture(SkinModel &model, int component, Direction direction)
{
    // Read before any validation; movePictureBy does the refusal checks. Example: step 4, Up from
    // (0, 0) gives (0, 4); Left gives (4, 0).
    const int s = model.moveStep(component);
    switch (direction) {
    case Direction::Up:
        return movePictureBy(model, component, QPoint(0, s));
    case Direction::Down:
        return movePictureBy(model, component, QPoint(0, -s));
    case Direction::Left:
        return movePictureBy(model, component, QPoint(s, 0));
    case Direction::Right:
        // Right leaves the switch and takes the shared last return, subtracting the step from x.
        break;
    }
    return movePictureBy(model, component, QPoint(-s, 0));
}

EditReport centrePicture(SkinModel &model, int component)
{
    if (const QString why = placementRefusal(model, component); !why.isEmpty())
        return refused(why);
    EditReport report;
    ChangeRecorder recorder(model, report);
    placeAt(model, component, QPoint());
    return report;
}

EditReport chooseDualScreenMode(SkinModel &model, Mode mode)
{
    // No refusal here: any of the three modes can be chosen at any time.
    EditReport report;
    ChangeRecorder recorder(model, report);
    // The mode is set first so the model's own drawing already uses it when the file window is
    // redrawn below.
    model.setDualScreenMode(mode);
    // Both pictures are cleared before drawing: a smaller or moved source must not leave
    // the previous pixels behind.
    const QImage fileSource = model.sourcePicture(kFile);
    const QPoint offset = model.placementOffset(kFile);
    model.setComponentPicture(kFile, fileSource, offset);
    if (const int shift = shiftOf(mode); shift != 0) {
        // Only the picture: the desktop keeps its own source and offset for Mode A.
        model.editCanvas(kDesktop, [&](Canvas &canvas) { canvas.load(fileSource, offset - QPoint(0, shift)); });
    } else {
        // Back in Mode A the desktop is redrawn from its own source and offset, which Modes B and
        // C never changed.
        const QImage desktopSource = model.sourcePicture(kDesktop);
        const QPoint desktopOffset = model.placementOffset(kDesktop);
        model.editCanvas(kDesktop, [&](Canvas &canvas) { canvas.load(desktopSource, desktopOffset); });
    }
    return report;
}

QString menuBarCompanion(const QString &path)
{
    const QFileInfo chosen(path);
    const QString name = chosen.fileName();
    // The last dot splits name and extension: "menu.v2.png" gives "menu.v2b.png"; a name without a
    // dot has no companion.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString companion = name.left(dot) + QStringLiteral("b.") + name.mid(dot + 1);
    // The folder is given with a trailing "/", the form Folders paths take.
    return existingFile(chosen.absolutePath() + QLatin1Char('/'), companion);
}

EditReport importMenuBar(SkinModel &model, const std::optional<QString> &path, const QString &defaultFolder)
{
    // A cancel changes nothing and reports no error.
    if (!path)
        return {};
    // A chosen file that is gone is refused rather than replaced by the default bar.
    if (!QFileInfo(*path).isFile())
        return refused(QStringLiteral("no such picture file: %1").arg(*path));
    QString error;
    QString variantPath = menuBarCompanion(*path);
    const bool ownVariant = !variantPath.isEmpty();
    // Without a companion the default bar becomes the variant and the swap box is disabled.
    if (!ownVariant && (variantPath = defaultBarPath(defaultFolder, &error)).isEmpty())
        return refused(error);
    return applyBarFiles(model, *path, variantPath, ownVariant);
}

EditReport swapMenuBars(SkinModel &model, bool ticked)
{
    SkinModel::MenuBarSwap swap = model.menuBarSwap();
    // Unticking is always allowed; only ticking needs a variant of the bar's own.
    if (ticked && !swap.enabled)
        return refused(QStringLiteral("the start-menu bar in use has no variant to swap with"));
    EditReport report;
    ChangeRecorder recorder(model, report);
    swap.ticked = ticked;
    model.setMenuBarSwap(swap);
    showBars(model);
    return report;
}

EditReport pickComponent(SkinModel &model, int component, const Folders &folders, const QString &entry)
{
    // The entry is checked first, for the bars too, so no name outside the collection reaches a
    // file lookup.
    if (const QString why = collectionEntryRefusal(folders, entry); !why.isEmpty())
        return refused(why);
    if (component == kBar || component == kBarVariant)
        return pickMenuBar(model, folders, entry);
    if (const QString why = placementRefusal(model, component); !why.isEmpty())
        return refused(why);
    // The menu background is placeable but has no list, so it is refused here.
    if (info(component).kind != skin::ComponentKind::Screen)
        return refused(QStringLiteral("%1 has no collection list here").arg(named(component)));

    // The collection uses the component's file name, the defaults its default name.
    QString path = existingFile(collectionEntryFolder(folders, entry), fromView(info(component).file));
    if (path.isEmpty())
        path = existingFile(folders.defaults, fromView(info(component).defaultFile));
    if (path.isEmpty())
        return refused(QStringLiteral("%1 is missing from %2 and from the default skin").arg(fromView(info(component).file), entry));
    QString error;
    const std::optional<QImage> picture = decode(model, component, path, &error);
    if (!picture)
        return refused(error);

    EditReport report;
    ChangeRecorder recorder(model, report);
    // Only the canvas changes: source and offset stay, so the centre action brings back the
    // imported picture.
    model.editCanvas(component, [&](Canvas &canvas) { canvas.load(*picture); });
    model.setMoveZonesActive(component, false);
    return report;
}

QString soundPath(const SkinModel &model, Sound sound)
{
    return sound == Sound::Startup ? model.startupSound() : model.shutdownSound();
}

EditReport pickSound(SkinModel &model, Sound sound, const Folders &folders, const QString &entry)
{
    if (const QString why = collectionEntryRefusal(folders, entry); !why.isEmpty())
        return refused(why);
    // Unlike pictures, the same file name is searched in the entry and in the defaults.
    QString path = existingFile(collectionEntryFolder(folders, entry), soundFile(sound));
    if (path.isEmpty())
        path = existingFile(folders.defaults, soundFile(sound));
    if (path.isEmpty())
        return refused(QStringLiteral("%1 is missing from %2 and from the default skin").arg(soundFile(sound), entry));
    // Set without decoding, unlike importSound; the found file is also what the report asks to
    // play.
    setSound(model, sound, path);
    EditReport report;
    report.play = path;
    return report;
}

EditReport importSound(SkinModel &model, Sound sound, const std::optional<QString> &path)
{
    if (!path)
        return {};
    if (!QFileInfo(*path).isFile())
        return refused(QStringLiteral("no such sound file: %1").arg(*path));
    // Anything else is converted at save; what cannot be decoded is refused now.
    if (const QString why = audio::soundFileRefusal(*path); !why.isEmpty())
        return refused(why);
    // Stored absolute so the sound does not depend on the working directory at save or playback.
    const QString absolute = QFileInfo(*path).absoluteFilePath();
    setSound(model, sound, absolute);
    EditReport report;
    report.play = absolute;
    return report;
}

QString soundToTest(const SkinModel &model, Sound sound)
{
    // An unset sound or a file that has since gone gives an empty path, meaning nothing to play.
    const QString path = soundPath(model, sound);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// A collection entry names one folder inside the collection, nothing above or beside it.
static bool isPlainEntry(const QString &entry)
{
    // Rejects empty names, "." and "..", and any separator, so "../x" or "a\b" cannot reach beyond
    // one folder of the collection.
    return !entry.isEmpty() && entry != QLatin1String(".") && entry != QLatin1String("..")
        && !entry.contains(QLatin1Char('/')) && !entry.contains(QLatin1Char('\\'));
}

QString collectionEntryFolder(const Folders &folders, const QString &entry)
{
    // With no collection folder the entry's folder is empty, and existingFile finds nothing in an
    // empty folder.
    if (folders.collection.isEmpty())
        return {};
    return folderlookup::join(folders.collection, entry) + QLatin1Char('/');
}

QString collectionEntryRefusal(const Folders &folders, const QString &entry)
{
    if (!isPlainEntry(entry))
        return QStringLiteral("'%1' is no name of the collection").arg(entry);
    // A plain name must also be an existing folder; the defaults are never used in its place.
    if (!QFileInfo(collectionEntryFolder(folders, entry)).isDir())
        return QStringLiteral("no such collection skin: %1").arg(entry);
    return {};
}

} // namespace editors
