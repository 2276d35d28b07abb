#include "editors/EditHistory.h"

#include "i18n/InterfaceTexts.h"

#include <QHash>
#include <QSet>
#include <QUndoCommand>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace editors {

namespace {

using Swap = SkinModel::MenuBarSwap;
using State = SkinModel::ReportState;

// What reading a skin.ini sets besides the settings: the file read, the version mark and
// the address it found, which the save page and the report show.
struct Address {
    QString iniPath;
    QString versionMark;
    QString detectedUrl;
    QString urlToWrite;
    bool checkUrl = false;
    SkinModel::UrlButtonColour buttonColour{};
    bool buttonEnabled = false;

    bool operator==(const Address &) const = default;

    static Address of(const SkinModel &model)
    {
        return {model.iniPath(),  model.versionMark(),      model.detectedUrl(),       model.urlToWrite(),
                model.checkUrl(), model.urlButtonColour(), model.urlButtonEnabled()};
    }
    void applyTo(SkinModel &model) const
    {
        model.setIniPath(iniPath);
        model.setVersionMark(versionMark);
        model.setDetectedUrl(detectedUrl);
        model.setUrlToWrite(urlToWrite);
        model.setCheckUrl(checkUrl);
        model.setUrlButton(buttonColour, buttonEnabled);
    }
};

// The whole document as the model holds it; cheap, since pictures and texts are shared.
struct Snapshot {
    std::vector<SkinModel::ComponentState> components;
    QStringList settings; // SkinModel::settingNames() order
    std::vector<WindowRect> rects;
    int progressWidth = 0;
    MenuBackgroundMode menuMode{};
    SkinModel::DualScreenMode dualMode{};
    Swap swap;
    QString startup;
    QString shutdown;
    std::vector<State> indicators; // SkinModel::indicatorNames() order
    Address address;

    static Snapshot of(const SkinModel &model)
    {
        Snapshot s;
        s.components.reserve(std::size_t(SkinModel::componentCount()));
        for (int i = 0; i < SkinModel::componentCount(); ++i)
            s.components.push_back(model.componentState(i));
        for (const QString &name : SkinModel::settingNames())
            s.settings.append(model.setting(name));
        for (int i = 0; i < SkinModel::windowRectCount(); ++i)
            s.rects.push_back(model.windowRect(i));
        s.progressWidth = model.progressBarWidth();
        s.menuMode = model.menuBackgroundMode();
        s.dualMode = model.dualScreenMode();
        s.swap = model.menuBarSwap();
        s.startup = model.startupSound();
        s.shutdown = model.shutdownSound();
        for (const QString &name : SkinModel::indicatorNames())
            s.indicators.push_back(model.indicator(name));
        s.address = Address::of(model);
        return s;
    }
};

bool sameComponent(const SkinModel::ComponentState &a, const SkinModel::ComponentState &b)
{
    return a.offset == b.offset && a.zonesActive == b.zonesActive && a.step == b.step
        && a.canvas.size() == b.canvas.size() && a.canvas.background() == b.canvas.background()
        && a.canvas.loadedOffset() == b.canvas.loadedOffset() && a.source == b.source
        && a.canvas.image() == b.canvas.image() && a.canvas.loadedPicture() == b.canvas.loadedPicture();
}

} // namespace

// One side of a step: the values of what the action changed, as they were or became.
struct Side {
    std::vector<std::pair<int, SkinModel::ComponentState>> components;
    std::vector<std::pair<QString, QString>> settings;
    std::vector<std::pair<int, WindowRect>> rects;
    std::optional<int> progressWidth;
    std::optional<MenuBackgroundMode> menuMode;
    std::optional<SkinModel::DualScreenMode> dualMode;
    std::optional<Swap> swap;
    std::optional<QString> startup;
    std::optional<QString> shutdown;
    std::vector<std::pair<QString, State>> indicators;
    std::optional<Address> address;

    bool empty() const
    {
        return components.empty() && settings.empty() && rects.empty() && !progressWidth && !menuMode && !dualMode
            && !swap && !startup && !shutdown && indicators.empty() && !address;
    }

    // The width first: it resizes the progress bars, whose canvases are then put back whole.
    void applyTo(SkinModel &model) const
    {
        if (progressWidth)
            model.setProgressBarWidth(*progressWidth);
        if (menuMode)
            model.setMenuBackgroundMode(*menuMode);
        if (dualMode)
            model.setDualScreenMode(*dualMode);
        if (swap)
            model.setMenuBarSwap(*swap);
        for (const auto &[index, state] : components)
            model.restoreComponentState(index, state);
        for (const auto &[name, value] : settings)
            model.setSetting(name, value);
        for (const auto &[index, rect] : rects)
            model.setWindowRect(index, rect);
        if (startup)
            model.setStartupSound(*startup);
        if (shutdown)
            model.setShutdownSound(*shutdown);
        for (const auto &[name, state] : indicators)
            model.setIndicator(name, state);
        if (address)
            address->applyTo(model);
    }
};

struct HistoryStep {
    Side before;
    Side after;
    qint64 bytes = 0;
    // Steps of one session with the same name and merge key are one step: the keystrokes in
    // one box (keyed by the setting), the moves of one drag (no key). -1: merges with nothing.
    int session = -1;
    QString mergeKey;

    bool empty() const { return after.empty(); }
    // A keystroke: one setting, and the canvases the scenes redraw for it (ClientBG's menu
    // background).
    bool onlyOneSetting() const
    {
        const Side &s = after;
        return s.settings.size() == 1 && s.rects.empty() && !s.progressWidth && !s.menuMode && !s.dualMode
            && !s.swap && !s.startup && !s.shutdown && s.indicators.empty() && !s.address;
    }
    std::vector<int> components() const
    {
        std::vector<int> list;
        for (const auto &entry : after.components)
            list.push_back(entry.first);
        return list;
    }
};

namespace {

HistoryStep difference(const Snapshot &a, const Snapshot &b)
{
    HistoryStep step;
    QSet<qint64> counted;
    const auto count = [&](const QImage &image) {
        if (!image.isNull() && !counted.contains(image.cacheKey())) {
            counted.insert(image.cacheKey());
            step.bytes += image.sizeInBytes();
        }
    };
    for (std::size_t i = 0; i < a.components.size(); ++i) {
        if (sameComponent(a.components[i], b.components[i]))
            continue;
        step.before.components.emplace_back(int(i), a.components[i]);
        step.after.components.emplace_back(int(i), b.components[i]);
        for (const auto *state : {&a.components[i], &b.components[i]}) {
            count(state->canvas.image());
            count(state->canvas.loadedPicture());
            count(state->source);
        }
    }
    const QStringList &names = SkinModel::settingNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (a.settings[i] != b.settings[i]) {
            step.before.settings.emplace_back(names[i], a.settings[i]);
            step.after.settings.emplace_back(names[i], b.settings[i]);
        }
    }
    for (std::size_t i = 0; i < a.rects.size(); ++i) {
        if (!(a.rects[i] == b.rects[i])) {
            step.before.rects.emplace_back(int(i), a.rects[i]);
            step.after.rects.emplace_back(int(i), b.rects[i]);
        }
    }
    const auto value = [](auto &before, auto &after, const auto &x, const auto &y) {
        if (!(x == y)) {
            before = x;
            after = y;
        }
    };
    value(step.before.progressWidth, step.after.progressWidth, a.progressWidth, b.progressWidth);
    value(step.before.menuMode, step.after.menuMode, a.menuMode, b.menuMode);
    value(step.before.dualMode, step.after.dualMode, a.dualMode, b.dualMode);
    value(step.before.swap, step.after.swap, a.swap, b.swap);
    value(step.before.startup, step.after.startup, a.startup, b.startup);
    value(step.before.shutdown, step.after.shutdown, a.shutdown, b.shutdown);
    value(step.before.address, step.after.address, a.address, b.address);
    const QStringList &indicators = SkinModel::indicatorNames();
    for (qsizetype i = 0; i < indicators.size(); ++i) {
        if (a.indicators[std::size_t(i)] != b.indicators[std::size_t(i)]) {
            step.before.indicators.emplace_back(indicators[i], a.indicators[std::size_t(i)]);
            step.after.indicators.emplace_back(indicators[i], b.indicators[std::size_t(i)]);
        }
    }
    return step;
}

constexpr int kMergingId = 1;

// Entries keyed by what they change: `theirs` (a later step) on top of `mine`; what only the
// later step changed takes its value from before that step.
template <class Key, class Value>
void mergeEntries(std::vector<std::pair<Key, Value>> &mineBefore, std::vector<std::pair<Key, Value>> &mineAfter,
                  const std::vector<std::pair<Key, Value>> &theirsBefore,
                  const std::vector<std::pair<Key, Value>> &theirsAfter)
{
    for (std::size_t i = 0; i < theirsAfter.size(); ++i) {
        const Key &key = theirsAfter[i].first;
        auto found = std::find_if(mineAfter.begin(), mineAfter.end(), [&](const auto &entry) { return entry.first == key; });
        if (found != mineAfter.end()) {
            found->second = theirsAfter[i].second;
        } else {
            mineAfter.push_back(theirsAfter[i]);
            mineBefore.push_back(theirsBefore[i]);
        }
    }
}

template <class T>
void mergeValue(std::optional<T> &mineBefore, std::optional<T> &mineAfter, const std::optional<T> &theirsBefore,
                const std::optional<T> &theirsAfter)
{
    if (!theirsAfter)
        return;
    if (!mineAfter)
        mineBefore = theirsBefore;
    mineAfter = theirsAfter;
}

// Drops what the merged steps brought back to where it was (a drag back to its start).
template <class Key, class Value, class Same>
void dropUnchanged(std::vector<std::pair<Key, Value>> &before, std::vector<std::pair<Key, Value>> &after, Same same)
{
    for (std::size_t i = after.size(); i-- > 0;) {
        if (same(before[i].second, after[i].second)) {
            before.erase(before.begin() + qsizetype(i));
            after.erase(after.begin() + qsizetype(i));
        }
    }
}

template <class T>
void dropUnchanged(std::optional<T> &before, std::optional<T> &after)
{
    if (after && before == after) {
        before.reset();
        after.reset();
    }
}

void merge(HistoryStep &mine, const HistoryStep &theirs)
{
    Side &b = mine.before;
    Side &a = mine.after;
    const Side &tb = theirs.before;
    const Side &ta = theirs.after;
    mergeEntries(b.components, a.components, tb.components, ta.components);
    mergeEntries(b.settings, a.settings, tb.settings, ta.settings);
    mergeEntries(b.rects, a.rects, tb.rects, ta.rects);
    mergeEntries(b.indicators, a.indicators, tb.indicators, ta.indicators);
    mergeValue(b.progressWidth, a.progressWidth, tb.progressWidth, ta.progressWidth);
    mergeValue(b.menuMode, a.menuMode, tb.menuMode, ta.menuMode);
    mergeValue(b.dualMode, a.dualMode, tb.dualMode, ta.dualMode);
    mergeValue(b.swap, a.swap, tb.swap, ta.swap);
    mergeValue(b.startup, a.startup, tb.startup, ta.startup);
    mergeValue(b.shutdown, a.shutdown, tb.shutdown, ta.shutdown);
    mergeValue(b.address, a.address, tb.address, ta.address);
    mine.bytes += theirs.bytes;

    const auto equal = [](const auto &x, const auto &y) { return x == y; };
    dropUnchanged(b.components, a.components, sameComponent);
    dropUnchanged(b.settings, a.settings, equal);
    dropUnchanged(b.rects, a.rects, equal);
    dropUnchanged(b.indicators, a.indicators, equal);
    dropUnchanged(b.progressWidth, a.progressWidth);
    dropUnchanged(b.menuMode, a.menuMode);
    dropUnchanged(b.dualMode, a.dualMode);
    dropUnchanged(b.swap, a.swap);
    dropUnchanged(b.startup, a.startup);
    dropUnchanged(b.shutdown, a.shutdown);
    dropUnchanged(b.address, a.address);
}

} // namespace

// The stack's entry for one step. The action was done when it was recorded, so the push's
// own redo does nothing; so it is when the history is rebuilt to drop its oldest steps.
class HistoryCommand : public QUndoCommand
{
public:
    HistoryCommand(EditHistory &history, std::shared_ptr<HistoryStep> step, const QString &name)
        : QUndoCommand(name), m_history(history), m_step(std::move(step))
    {
    }

    int id() const override { return m_step->session >= 0 ? kMergingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const HistoryCommand *>(other);
        const HistoryStep &theirs = *next->m_step;
        if (m_history.m_rebuilding || m_step->session != theirs.session || m_step->mergeKey != theirs.mergeKey
            || text() != other->text())
            return false;
        merge(*m_step, theirs);
        if (m_step->empty())
            setObsolete(true);
        return true;
    }

    void undo() override { apply(m_step->before); }
    void redo() override
    {
        if (m_pushed)
            apply(m_step->after);
        m_pushed = true;
    }

    const std::shared_ptr<HistoryStep> &step() const { return m_step; }

private:
    void apply(const Side &side)
    {
        m_history.m_applying = true;
        side.applyTo(m_history.m_model);
        m_history.m_applying = false;
    }

    EditHistory &m_history;
    std::shared_ptr<HistoryStep> m_step;
    bool m_pushed = false;
};

struct EditHistory::Pending {
    Snapshot before;
};

EditHistory::EditHistory(SkinModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    m_stack.setUndoLimit(kMaxSteps);
}

EditHistory::~EditHistory() = default;

bool EditHistory::begin()
{
    if (m_pending || m_applying)
        return false;
    m_pending = std::make_unique<Pending>(Pending{Snapshot::of(m_model)});
    return true;
}

void EditHistory::commit(const QString &name)
{
    const std::unique_ptr<Pending> pending = std::move(m_pending);
    auto step = std::make_shared<HistoryStep>(difference(pending->before, Snapshot::of(m_model)));
    if (step->empty())
        return;
    if (m_gesture) {
        step->session = m_session;
    } else if (step->onlyOneSetting()) {
        step->session = m_session;
        step->mergeKey = step->after.settings.front().first;
    } else {
        endTyping();
    }
    m_stack.push(new HistoryCommand(*this, step, name));
    keepWithinBudget();
}

qint64 EditHistory::recordedBytes() const
{
    qint64 total = 0;
    for (int i = 0; i < m_stack.count(); ++i)
        total += static_cast<const HistoryCommand *>(m_stack.command(i))->step()->bytes;
    return total;
}

// QUndoStack cannot drop its oldest commands but by its step limit: past the byte budget the
// stack is filled again with the newest steps that fit (the latest always stays). This only
// happens right after a push, when every step is done, so no step's action runs.
void EditHistory::keepWithinBudget()
{
    if (recordedBytes() <= kMaxBytes || m_stack.count() < 2)
        return;
    std::vector<std::pair<std::shared_ptr<HistoryStep>, QString>> kept;
    qint64 total = 0;
    for (int i = m_stack.count() - 1; i >= 0; --i) {
        const auto *command = static_cast<const HistoryCommand *>(m_stack.command(i));
        total += command->step()->bytes;
        if (total > kMaxBytes && !kept.empty())
            break;
        kept.emplace_back(command->step(), command->text());
    }
    m_rebuilding = true;
    m_stack.clear();
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        m_stack.push(new HistoryCommand(*this, it->first, it->second));
    m_rebuilding = false;
}

EditReport EditHistory::undo()
{
    return take(false);
}

EditReport EditHistory::redo()
{
    return take(true);
}

EditReport EditHistory::take(bool forward)
{
    EditReport report;
    if (!(forward ? m_stack.canRedo() : m_stack.canUndo()) || m_pending)
        return report;
    const int index = forward ? m_stack.index() : m_stack.index() - 1;
    report.components = static_cast<const HistoryCommand *>(m_stack.command(index))->step()->components();
    // A gesture or typing never spans an undo or a redo: what follows starts a new step.
    m_gesture = false;
    endTyping();
    if (forward)
        m_stack.redo();
    else
        m_stack.undo();
    emit stepApplied(report);
    return report;
}

void EditHistory::clear()
{
    m_stack.clear();
    m_gesture = false;
    endTyping();
}

QString stepName(const InterfaceTexts &texts, const char *key, std::initializer_list<QString> subjects)
{
    const QString text = texts.text(QLatin1String(key));
    const std::vector<QString> list(subjects);
    std::vector<bool> used(list.size(), false);
    // One pass, so that a subject holding "%2" (a file's name) is not read as a mark.
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int number = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && number >= 1 && std::size_t(number) <= list.size()) {
            name += list[std::size_t(number - 1)];
            used[std::size_t(number - 1)] = true;
            ++i;
        } else {
            name += text[i];
        }
    }
    for (std::size_t n = 0; n < list.size(); ++n) {
        if (!used[n] && !list[n].isEmpty())
            name += (name.isEmpty() ? QString() : QStringLiteral(" ")) + list[n];
    }
    return name;
}

} // namespace editors
