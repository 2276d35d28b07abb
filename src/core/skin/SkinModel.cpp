#include "skin/SkinModel.h"

#include <cstring>

namespace {

// QImage's own comparison goes pixel by pixel; a skin reloaded as it was compares every
// picture equal, so the common case is checked a row at a time first. Any difference
// found that way is left to QImage to judge (the unused byte of RGB32 pixels).
bool sameImage(const QImage &a, const QImage &b)
{
    if (a.cacheKey() == b.cacheKey())
        return true;
    if (a.size() != b.size() || a.format() != b.format() || a.isNull() || a.depth() != 32
        || a.bytesPerLine() != b.bytesPerLine())
        return a == b;
    const std::size_t rowBytes = std::size_t(a.width()) * 4;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0)
            return a == b;
    }
    return true;
}

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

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

QStringList makeIndicatorNames()
{
    QStringList names;
    for (const skin::ComponentInfo &info : skin::kComponents)
        names.append(fromView(info.indicator));
    for (std::string_view name : skin::kOtherIndicators)
        names.append(fromView(name));
    return names;
}

QString withTrailingSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')))
        return folder;
    return folder + QLatin1Char('/');
}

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
    return qRgb(0xC0, 0xC0, 0xC0);
}

SkinModel::SkinModel(QObject *parent)
    : QObject(parent), m_settings(settingNames().size())
{
    m_components.reserve(skin::kComponents.size());
    for (const skin::ComponentInfo &info : skin::kComponents)
        m_components.push_back({Canvas(QSize(info.width, info.height), skin::canvasBackground(info.kind)), {}, {}, false, kMoveStepStart});
    m_indicators.assign(std::size_t(indicatorNames().size()), ReportState::NotDealt);
}

// --- Components ---------------------------------------------------------------------------

const Canvas &SkinModel::canvas(int index) const
{
    static const Canvas none;
    return validComponent(index) ? m_components[std::size_t(index)].canvas : none;
}

const QImage &SkinModel::sourcePicture(int index) const
{
    static const QImage none;
    return validComponent(index) ? m_components[std::size_t(index)].source : none;
}

QPoint SkinModel::placementOffset(int index) const
{
    return validComponent(index) ? m_components[std::size_t(index)].offset : QPoint();
}

void SkinModel::setComponentPicture(int index, const QImage &picture, QPoint offset)
{
    if (!validComponent(index))
        return;
    Component &c = m_components[std::size_t(index)];
    const bool sourceChanged = c.offset != offset || !sameImage(c.source, picture);
    // Only an unchanged source needs the canvas compared; a canvas that was its source and
    // is its new source needs no compare either. (Not looking at the canvas before leaves
    // a new document's blank canvases unpainted.)
    const bool wasSource = !sourceChanged && !c.source.isNull() && c.canvas.image().cacheKey() == c.source.cacheKey();
    const QImage before = sourceChanged ? QImage() : c.canvas.image();
    c.source = picture;
    c.offset = offset;
    if (picture.isNull())
        c.canvas.clear();
    else
        c.canvas.load(picture, offset);
    bool changed = sourceChanged;
    if (!changed) {
        const bool stillSource = wasSource && c.canvas.image().cacheKey() == picture.cacheKey();
        changed = !stillSource && !sameImage(c.canvas.image(), before);
    }
    if (changed)
        emit componentChanged(index);
}

void SkinModel::setPlacementOffset(int index, QPoint offset)
{
    if (!validComponent(index))
        return;
    Component &c = m_components[std::size_t(index)];
    if (c.offset == offset)
        return;
    // The offset is state of its own, so it is announced even when the canvas looks the same.
    c.offset = offset;
    if (!c.source.isNull())
        c.canvas.load(c.source, offset);
    emit componentChanged(index);
}

void SkinModel::clearComponent(int index)
{
    setComponentPicture(index, QImage());
}

void SkinModel::setComponentBackground(int index, QRgb background)
{
    if (!validComponent(index))
        return;
    Canvas &canvas = m_components[std::size_t(index)].canvas;
    const QImage before = canvas.image();
    canvas.setBackground(background);
    if (!sameImage(canvas.image(), before))
        emit componentChanged(index);
}

void SkinModel::editCanvas(int index, const std::function<void(Canvas &)> &edit)
{
    if (!validComponent(index) || !edit)
        return;
    Canvas &canvas = m_components[std::size_t(index)].canvas;
    const QImage before = canvas.image();
    edit(canvas);
    if (!sameImage(canvas.image(), before))
        emit componentChanged(index);
}

SkinModel::ComponentState SkinModel::componentState(int index) const
{
    if (!validComponent(index))
        return {};
    const Component &c = m_components[std::size_t(index)];
    return {c.canvas, c.source, c.offset, c.zonesActive, c.step};
}

void SkinModel::restoreComponentState(int index, const ComponentState &state)
{
    if (!validComponent(index))
        return;
    Component &c = m_components[std::size_t(index)];
    c.canvas = state.canvas;
    c.source = state.source;
    c.offset = state.offset;
    emit componentChanged(index);
    if (assign(c.zonesActive, state.zonesActive))
        emit moveZonesChanged(index);
    if (assign(c.step, state.step))
        emit moveStepChanged(index, c.step);
}

void SkinModel::setMenuBackgroundMode(MenuBackgroundMode mode)
{
    if (mode == m_menuBackgroundMode)
        return;
    m_menuBackgroundMode = mode;
    emit menuBackgroundModeChanged(mode);
}

void SkinModel::setDualScreenMode(DualScreenMode mode)
{
    if (assign(m_dualScreenMode, mode))
        emit dualScreenModeChanged(mode);
}

void SkinModel::setMenuBarSwap(MenuBarSwap swap)
{
    swap.ticked = swap.ticked && swap.enabled;
    if (assign(m_menuBarSwap, swap))
        emit menuBarSwapChanged();
}

bool SkinModel::moveZonesActive(int index) const
{
    return validComponent(index) && m_components[std::size_t(index)].zonesActive;
}

void SkinModel::setMoveZonesActive(int index, bool active)
{
    if (validComponent(index) && assign(m_components[std::size_t(index)].zonesActive, active))
        emit moveZonesChanged(index);
}

int SkinModel::moveStep(int index) const
{
    return validComponent(index) ? m_components[std::size_t(index)].step : kMoveStepStart;
}

bool SkinModel::setMoveStep(int index, int step)
{
    if (!validComponent(index) || step < kMoveStepMin || step > kMoveStepMax)
        return false;
    if (assign(m_components[std::size_t(index)].step, step))
        emit moveStepChanged(index, step);
    return true;
}

bool SkinModel::setProgressBarWidth(int width)
{
    if (width != skin::kProgressLargeWidth && width != skin::kProgressSmallWidth)
        return false;
    if (width == m_progressWidth)
        return true;
    m_progressWidth = width;
    for (int i = 0; i < componentCount(); ++i) {
        if (!isProgressBar(i))
            continue;
        Canvas &canvas = m_components[std::size_t(i)].canvas;
        canvas.resize(QSize(width, canvas.size().height()));
        emit componentChanged(i);
    }
    emit progressBarWidthChanged(width);
    return true;
}

// --- Settings --------------------------------------------------------------------------------

const QStringList &SkinModel::settingNames()
{
    static const QStringList names = makeSettingNames();
    return names;
}

bool SkinModel::isSettingName(const QString &name)
{
    return settingNames().contains(name);
}

QString SkinModel::setting(const QString &name) const
{
    const qsizetype i = settingNames().indexOf(name);
    return i < 0 ? QString() : m_settings[std::size_t(i)];
}

bool SkinModel::setSetting(const QString &name, const QString &value)
{
    const qsizetype i = settingNames().indexOf(name);
    if (i < 0)
        return false;
    if (assign(m_settings[std::size_t(i)], value))
        emit settingChanged(name);
    return true;
}

WindowRect SkinModel::windowRect(int index) const
{
    if (index < 0 || index >= windowRectCount())
        return {};
    return m_windowRects[std::size_t(index)];
}

void SkinModel::setWindowRect(int index, const WindowRect &rect)
{
    if (index < 0 || index >= windowRectCount())
        return;
    if (assign(m_windowRects[std::size_t(index)], rect))
        emit windowRectChanged(index);
}

// --- Document state --------------------------------------------------------------------------

void SkinModel::setSourceFolder(const QString &folder)
{
    if (assign(m_sourceFolder, withTrailingSlash(folder)))
        emit sourceFolderChanged(m_sourceFolder);
}

void SkinModel::setIniPath(const QString &path)
{
    if (assign(m_iniPath, path))
        emit iniPathChanged(path);
}

void SkinModel::setStartupSound(const QString &path)
{
    if (assign(m_startupSound, path))
        emit startupSoundChanged(path);
}

void SkinModel::setShutdownSound(const QString &path)
{
    if (assign(m_shutdownSound, path))
        emit shutdownSoundChanged(path);
}

void SkinModel::setVersionMark(const QString &mark)
{
    if (assign(m_versionMark, mark))
        emit versionMarkChanged(mark);
}

void SkinModel::setDetectedUrl(const QString &address)
{
    if (assign(m_detectedUrl, address))
        emit detectedUrlChanged(address);
}

void SkinModel::setUrlToWrite(const QString &address)
{
    if (assign(m_urlToWrite, address))
        emit urlToWriteChanged(address);
}

void SkinModel::setCheckUrl(bool checked)
{
    if (assign(m_checkUrl, checked))
        emit checkUrlChanged(checked);
}

void SkinModel::setUrlButton(UrlButtonColour colour, bool enabled)
{
    const bool colourChanged = assign(m_urlButtonColour, colour);
    const bool enabledChanged = assign(m_urlButtonEnabled, enabled);
    if (colourChanged || enabledChanged)
        emit urlButtonChanged();
}

void SkinModel::setSaveLayout(SaveLayout layout)
{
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

// --- Load report -----------------------------------------------------------------------------

const QStringList &SkinModel::indicatorNames()
{
    static const QStringList names = makeIndicatorNames();
    return names;
}

namespace {

// Where `name` stands in indicatorNames(), or -1.
qsizetype indicatorAt(const QString &name)
{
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
    return at < 0 ? ReportState::NotDealt : m_indicators[std::size_t(at)];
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

void SkinModel::setIndicatorAt(qsizetype at, ReportState state)
{
    ReportState &current = m_indicators[std::size_t(at)];
    if (current == state)
        return;
    current = state;
    emit indicatorChanged(indicatorNames()[at], state);
}

void SkinModel::setLoadProblems(const QList<LoadProblem> &problems)
{
    if (problems == m_loadProblems)
        return;
    m_loadProblems = problems;
    emit loadProblemsChanged();
}
