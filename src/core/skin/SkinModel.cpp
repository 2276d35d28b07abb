/*
 * Holds one skin being edited, as a Document plus save choices. The Document has three parts:
 * component canvases, settings, window rectangles and URL; the load report's folder, marks,
 * indicators and problems; and per-component editing state. Each setter stores through assign and
 * emits its own signal only when the stored value really changed. restore swaps in a whole
 * Document and then compares it with the old one, emitting the same signals. Settings and
 * indicators are vectors indexed by static name lists built from the skin key tables. The
 * constructor sizes those vectors to match the lists, and every lookup depends on that.
 */
#include "skin/SkinModel.h"

#include "platform/StringView.h"
#include "platform/Picture.h"

#include <QHash>

#include <utility>

namespace {

// The order is info keys, then setting keys, then menu_background, which makes 3 + 32 + 1 = 36
// names. The settings vector uses the same indices.
QStringList makeSettingNames()
{
    QStringList names;
    for (const skin::InfoKey &key : skin::kInfoKeys)
        names.append(fromView(key.name));
    for (const skin::SettingKey &key : skin::kSettingKeys)
        names.append(fromView(key.name));
    names.append(fromView(skin::kMenuBackgroundKey));
    return names;
}

// Component indicators come first, in component table order, then the others.
// setComponentIndicator depends on this by using a component index as an indicator index.
QStringList makeIndicatorNames()
{
    QStringList names;
    for (const skin::ComponentInfo &info : skin::kComponents)
        names.append(fromView(info.indicator));
    for (std::string_view name : skin::kOtherIndicators)
        names.append(fromView(name));
    return names;
}

// An empty folder stays empty. "C:/skins" becomes "C:/skins/", and "C:/skins/" is left as it is.
QString withTrailingSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

// The two indices are looked up once, on the first call.
bool isProgressBar(int index)
{
    static const int a = skin::componentIndex("prgbara.bmp");
    static const int d = skin::componentIndex("prgbard.bmp");
    return index == a || index == d;
}

// Assigns and reports whether the value changed.
template <typename T>
bool assign(T &member, const T &value)
{
    // Leaves the member untouched when it is equal, so callers emit nothing for a repeated value.
    if (member == value)
        return false;
    member = value;
    return true;
}

} // namespace

QRgb SkinModel::reportRgb(ReportState state)
{
    switch (state) {
    case ReportState::Found:
        // Found is green, DefaultUsed is orange, and NotDealt, or any other value, is black.
        return qRgb(0x00, 0xC0, 0x00);
    case ReportState::DefaultUsed:
        return qRgb(0xFF, 0x80, 0x00);
    case ReportState::NotDealt:
        break;
    }
    return qRgb(0, 0, 0);
}

QRgb SkinModel::urlButtonRgb(UrlButtonColour colour)
{
    switch (colour) {
    case UrlButtonColour::Cyan:
        return qRgb(0x00, 0xFF, 0xFF);
    case UrlButtonColour::LightGreen:
        return qRgb(0x80, 0xFF, 0x80);
    case UrlButtonColour::Grey:
        break;
    }
    // Grey, and any value not named above, gives light grey.
    return qRgb(0xC0, 0xC0, 0xC0);
}

bool operator==(const SkinModel::Component &a, const SkinModel::Component &b)
{
    // Pictures are compared with picture::same, not by identity, so an equal copy counts as the
    // same component.
    return a.offset == b.offset && picture::same(a.source, b.source) && a.canvas == b.canvas;
}

// Each component starts with a blank canvas of its table size, using its kind's background, and
// with no source. Settings start as empty strings, and every indicator starts as NotDealt.
SkinModel::SkinModel(QObject *parent) : QObject(parent)
{
    Skin &skin = m_doc.skin;
    skin.components.reserve(skin::kComponents.size());
    for (const skin::ComponentInfo &info : skin::kComponents)
        skin.components.push_back({Canvas(QSize(info.width, info.height), skin::canvasBackground(info.kind)), {}, {}});
    skin.settings.resize(std::size_t(settingNames().size()));
    m_doc.report.indicators.assign(std::size_t(indicatorNames().size()), ReportState::NotDealt);
    m_doc.editing.placements.resize(skin::kComponents.size());
}

void SkinModel::restore(Document document)
{
    // Assigned whole first: a listener that reads the document sees all of it restored.
    const Document before = std::exchange(m_doc, std::move(document));
    // Emits only for the parts that differ from the old document.
    announceChanges(before);
}

// The old document is indexed by the new one's sizes. Both must therefore hold the same number of
// components, settings, rectangles, indicators and placements.
void SkinModel::announceChanges(const Document &before)
{
    const Skin &was = before.skin;
    const Skin &is = m_doc.skin;
    if (was.progressWidth != is.progressWidth)
        emit progressBarWidthChanged(is.progressWidth);
    if (was.menuBackgroundMode != is.menuBackgroundMode)
        emit menuBackgroundModeChanged(is.menuBackgroundMode);
    for (std::size_t i = 0; i < is.components.size(); ++i) {
        if (!(was.components[i] == is.components[i]))
            emit componentChanged(int(i));
    }
    const QStringList &names = settingNames();
    for (std::size_t i = 0; i < is.settings.size(); ++i) {
        if (was.settings[i] != is.settings[i])
            emit settingChanged(names[qsizetype(i)]);
    }
    for (std::size_t i = 0; i < is.windowRects.size(); ++i) {
        if (!(was.windowRects[i] == is.windowRects[i]))
            emit windowRectChanged(int(i));
    }
    if (was.urlToWrite != is.urlToWrite)
        emit urlToWriteChanged(is.urlToWrite);
    if (was.checkUrl != is.checkUrl)
        emit checkUrlChanged(is.checkUrl);

    const LoadReport &wasReport = before.report;
    const LoadReport &report = m_doc.report;
    if (wasReport.sourceFolder != report.sourceFolder)
        emit sourceFolderChanged(report.sourceFolder);
    if (wasReport.versionMark != report.versionMark)
        emit versionMarkChanged(report.versionMark);
    if (wasReport.detectedUrl != report.detectedUrl)
        emit detectedUrlChanged(report.detectedUrl);
    // A change in colour, in enabled state, or in both gives a single signal.
    if (wasReport.urlButtonColour != report.urlButtonColour || wasReport.urlButtonEnabled != report.urlButtonEnabled)
        emit urlButtonChanged();
    const QStringList &indicators = indicatorNames();
    for (std::size_t i = 0; i < report.indicators.size(); ++i) {
        if (wasReport.indicators[i] != report.indicators[i])
            emit indicatorChanged(indicators[qsizetype(i)], report.indicators[i]);
    }
    if (wasReport.loadProblems != report.loadProblems)
        emit loadProblemsChanged();

    const EditingState &wasEditing = before.editing;
    const EditingState &editing = m_doc.editing;
    for (std::size_t i = 0; i < editing.placements.size(); ++i) {
        if (wasEditing.placements[i].zonesActive != editing.placements[i].zonesActive)
            emit moveZonesChanged(int(i));
        if (wasEditing.placements[i].step != editing.placements[i].step)
            emit moveStepChanged(int(i), editing.placements[i].step);
    }
    if (wasEditing.dualScreenMode != editing.dualScreenMode)
        emit dualScreenModeChanged(editing.dualScreenMode);
    if (!(wasEditing.menuBarSwap == editing.menuBarSwap))
        emit menuBarSwapChanged();
}

// --- Components ---------------------------------------------------------------------------

const Canvas &SkinModel::canvas(int index) const
{
    // An invalid index returns a shared empty canvas rather than failing.
    static const Canvas none;
    return validComponent(index) ? m_doc.skin.components[std::size_t(index)].canvas : none;
}

const QImage &SkinModel::sourcePicture(int index) const
{
    static const QImage none;
    return validComponent(index) ? m_doc.skin.components[std::size_t(index)].source : none;
}

QPoint SkinModel::placementOffset(int index) const
{
    return validComponent(index) ? m_doc.skin.components[std::size_t(index)].offset : QPoint();
}

void SkinModel::setComponentPicture(int index, const QImage &picture, QPoint offset)
{
    if (!validComponent(index))
        return;
    Component &c = component(index);
    // The source counts as changed when either the offset or the picture differs.
    const bool sourceChanged = c.offset != offset || !picture::same(c.source, picture);
    // Only an unchanged source needs the canvas compared; a canvas that was its source and
    // is its new source needs no compare either. (Not looking at the canvas before leaves
    // a new document's blank canvases unpainted.)
    const bool wasSource = !sourceChanged && !c.source.isNull() && c.canvas.image().cacheKey() == c.source.cacheKey();
    // The canvas is copied only when it may need to be compared afterwards.
    const QImage before = sourceChanged ? QImage() : c.canvas.image();
    c.source = picture;
    c.offset = offset;
    // A null picture clears the canvas. Otherwise the picture is loaded at the offset.
    if (picture.isNull())
        c.canvas.clear();
    else
        c.canvas.load(picture, offset);
    // With an unchanged source, the signal depends only on whether the canvas now looks different.
    // Suppose the same picture is set again over a canvas changed by editCanvas: the reload
    // repaints it, the image differs from before, and the signal is emitted.
    bool changed = sourceChanged;
    if (!changed) {
        const bool stillSource = wasSource && c.canvas.image().cacheKey() == picture.cacheKey();
        changed = !stillSource && !picture::same(c.canvas.image(), before);
    }
    if (changed)
        emit componentChanged(index);
}

void SkinModel::setPlacementOffset(int index, QPoint offset)
{
    if (!validComponent(index))
        return;
    Component &c = component(index);
    // A repeated offset returns early and emits nothing.
    if (c.offset == offset)
        return;
    // The offset is state of its own, so it is announced even when the canvas looks the same.
    c.offset = offset;
    // Without a source, the canvas keeps its content and only the offset is stored.
    if (!c.source.isNull())
        c.canvas.load(c.source, offset);
    emit componentChanged(index);
}

void SkinModel::clearComponent(int index)
{
    // Passes a null picture, which clears the canvas. This counts as a change only when a source
    // or canvas change is found as above.
    setComponentPicture(index, QImage());
}

void SkinModel::setComponentBackground(int index, QRgb background)
{
    if (!validComponent(index))
        return;
    Canvas &canvas = component(index).canvas;
    const QImage before = canvas.image();
    // The signal is emitted only if the new background alters the visible image.
    canvas.setBackground(background);
    if (!picture::same(canvas.image(), before))
        emit componentChanged(index);
}

void SkinModel::editCanvas(int index, const std::function<void(Canvas &)> &edit)
{
    // An empty function is ignored, like an invalid index.
    if (!validComponent(index) || !edit)
        return;
    Canvas &canvas = component(index).canvas;
    const QImage before = canvas.image();
    edit(canvas);
    // Compares the image itself, so an edit that leaves the pixels unchanged stays silent.
    if (!picture::same(canvas.image(), before))
        emit componentChanged(index);
}

void SkinModel::setMenuBackgroundMode(MenuBackgroundMode mode)
{
    if (assign(m_doc.skin.menuBackgroundMode, mode))
        emit menuBackgroundModeChanged(mode);
}

void SkinModel::setDualScreenMode(DualScreenMode mode)
{
    if (assign(m_doc.editing.dualScreenMode, mode))
        emit dualScreenModeChanged(mode);
}

void SkinModel::setMenuBarSwap(MenuBarSwap swap)
{
    // A swap that is not enabled cannot stay ticked. enabled=false with ticked=true is stored with
    // ticked=false.
    swap.ticked = swap.ticked && swap.enabled;
    if (assign(m_doc.editing.menuBarSwap, swap))
        emit menuBarSwapChanged();
}

bool SkinModel::moveZonesActive(int index) const
{
    return validComponent(index) && m_doc.editing.placements[std::size_t(index)].zonesActive;
}

void SkinModel::setMoveZonesActive(int index, bool active)
{
    if (validComponent(index) && assign(placement(index).zonesActive, active))
        emit moveZonesChanged(index);
}

int SkinModel::moveStep(int index) const
{
    // An invalid index reports kMoveStepStart.
    return validComponent(index) ? m_doc.editing.placements[std::size_t(index)].step : kMoveStepStart;
}

bool SkinModel::setMoveStep(int index, int step)
{
    // A step outside kMoveStepMin..kMoveStepMax returns false and stores nothing. An equal step
    // returns true without a signal.
    if (!validComponent(index) || step < kMoveStepMin || step > kMoveStepMax)
        return false;
    if (assign(placement(index).step, step))
        emit moveStepChanged(index, step);
    return true;
}

bool SkinModel::setProgressBarWidth(int width)
{
    // Only the two progress widths are accepted. Setting the current width again returns true and
    // emits nothing.
    if (width != skin::kProgressLargeWidth && width != skin::kProgressSmallWidth)
        return false;
    if (!assign(m_doc.skin.progressWidth, width))
        return true;
    for (int i = 0; i < componentCount(); ++i) {
        if (!isProgressBar(i))
            continue;
        Canvas &canvas = component(i).canvas;
        // The progress bar canvases keep their height and take the new width. Each emits
        // componentChanged before the single width signal.
        canvas.resize(QSize(width, canvas.size().height()));
        emit componentChanged(i);
    }
    emit progressBarWidthChanged(width);
    return true;
}

// --- Settings --------------------------------------------------------------------------------

const QStringList &SkinModel::settingNames()
{
    // Built once, on first use, and shared by every model.
    static const QStringList names = makeSettingNames();
    return names;
}

QString SkinModel::setting(const QString &name) const
{
    // A linear search. An unknown name gives an empty string.
    const qsizetype i = settingNames().indexOf(name);
    return i < 0 ? QString() : m_doc.skin.settings[std::size_t(i)];
}

bool SkinModel::setSetting(const QString &name, const QString &value)
{
    const qsizetype i = settingNames().indexOf(name);
    // An unknown name is refused with false and stores nothing.
    if (i < 0)
        return false;
    if (assign(m_doc.skin.settings[std::size_t(i)], value))
        emit settingChanged(name);
    return true;
}

WindowRect SkinModel::windowRect(int index) const
{
    // An index out of range gives a default rectangle.
    if (index < 0 || index >= windowRectCount())
        return {};
    return m_doc.skin.windowRects[std::size_t(index)];
}

void SkinModel::setWindowRect(int index, const WindowRect &rect)
{
    if (index < 0 || index >= windowRectCount())
        return;
    if (assign(m_doc.skin.windowRects[std::size_t(index)], rect))
        emit windowRectChanged(index);
}

void SkinModel::setStartupSound(const QString &path)
{
    // The sounds are stored without a signal, as is iniPath.
    m_doc.skin.startupSound = path;
}

void SkinModel::setShutdownSound(const QString &path)
{
    m_doc.skin.shutdownSound = path;
}

void SkinModel::setUrlToWrite(const QString &address)
{
    if (assign(m_doc.skin.urlToWrite, address))
        emit urlToWriteChanged(address);
}

void SkinModel::setCheckUrl(bool checked)
{
    if (assign(m_doc.skin.checkUrl, checked))
        emit checkUrlChanged(checked);
}

// --- Load report -----------------------------------------------------------------------------

void SkinModel::setSourceFolder(const QString &folder)
{
    // The folder is compared in its slashed form, so setting "a" and then "a/" emits once.
    if (assign(m_doc.report.sourceFolder, withTrailingSlash(folder)))
        emit sourceFolderChanged(m_doc.report.sourceFolder);
}

void SkinModel::setIniPath(const QString &path)
{
    m_doc.report.iniPath = path;
}

void SkinModel::setVersionMark(const QString &mark)
{
    if (assign(m_doc.report.versionMark, mark))
        emit versionMarkChanged(mark);
}

void SkinModel::setDetectedUrl(const QString &address)
{
    if (assign(m_doc.report.detectedUrl, address))
        emit detectedUrlChanged(address);
}

void SkinModel::setUrlButton(UrlButtonColour colour, bool enabled)
{
    const bool colourChanged = assign(m_doc.report.urlButtonColour, colour);
    const bool enabledChanged = assign(m_doc.report.urlButtonEnabled, enabled);
    if (colourChanged || enabledChanged)
        emit urlButtonChanged();
}

const QStringList &SkinModel::indicatorNames()
{
    static const QStringList names = makeIndicatorNames();
    return names;
}

namespace {

// Where `name` stands in indicatorNames(), or -1.
qsizetype indicatorAt(const QString &name)
{
    // The name-to-position table is built on the first call from indicatorNames().
    static const QHash<QString, qsizetype> at = [] {
        QHash<QString, qsizetype> positions;
        const QStringList &names = SkinModel::indicatorNames();
        for (qsizetype i = 0; i < names.size(); ++i)
            positions.insert(names[i], i);
        return positions;
    }();
    return at.value(name, -1);
}

} // namespace

SkinModel::ReportState SkinModel::indicator(const QString &name) const
{
    const qsizetype at = indicatorAt(name);
    return at < 0 ? ReportState::NotDealt : m_doc.report.indicators[std::size_t(at)];
}

bool SkinModel::setIndicator(const QString &name, ReportState state)
{
    const qsizetype at = indicatorAt(name);
    if (at < 0)
        return false;
    setIndicatorAt(at, state);
    return true;
}

void SkinModel::setComponentIndicator(int index, ReportState state)
{
    if (validComponent(index))
        setIndicatorAt(index, state); // the components' indicators come first, in table order
}

// Callers pass an index already checked against the indicator list.
void SkinModel::setIndicatorAt(qsizetype at, ReportState state)
{
    if (assign(m_doc.report.indicators[std::size_t(at)], state))
        emit indicatorChanged(indicatorNames()[at], state);
}

void SkinModel::setLoadProblems(const QList<LoadProblem> &problems)
{
    if (assign(m_doc.report.loadProblems, problems))
        emit loadProblemsChanged();
}

// --- Save choices ------------------------------------------------------------------------------

void SkinModel::setSaveLayout(SaveLayout layout)
{
    // Choosing Sp3 also turns commenting off, and any change to either option emits one signal.
    bool changed = assign(m_saveLayout, layout);
    if (layout == SaveLayout::Sp3)
        changed |= assign(m_commentIni, false);
    if (changed)
        emit saveOptionsChanged();
}

void SkinModel::setCommentIni(bool comment)
{
    if (assign(m_commentIni, comment))
        emit saveOptionsChanged();
}
