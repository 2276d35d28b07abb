#include "editors/EditHistory.h"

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
    }
};

struct HistoryStep {
    Side before;
    Side after;
    qint64 bytes = 0;
    int typingSession = -1; // >= 0 for a step that changed one setting and nothing else

    bool empty() const
    {
        const Side &s = after;
        return s.components.empty() && s.settings.empty() && s.rects.empty() && !s.progressWidth
            && !s.menuMode && !s.dualMode && !s.swap && !s.startup && !s.shutdown && s.indicators.empty();
    }
    // A keystroke: one setting, and the canvases the scenes redraw for it (ClientBG's menu
    // background).
    bool onlyOneSetting() const
    {
        const Side &s = after;
        return s.settings.size() == 1 && s.rects.empty() && !s.progressWidth
            && !s.menuMode && !s.dualMode && !s.swap && !s.startup && !s.shutdown && s.indicators.empty();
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
    const QStringList &indicators = SkinModel::indicatorNames();
    for (qsizetype i = 0; i < indicators.size(); ++i) {
        if (a.indicators[std::size_t(i)] != b.indicators[std::size_t(i)]) {
            step.before.indicators.emplace_back(indicators[i], a.indicators[std::size_t(i)]);
            step.after.indicators.emplace_back(indicators[i], b.indicators[std::size_t(i)]);
        }
    }
    return step;
}

constexpr int kTypingId = 1;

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

    int id() const override { return m_step->typingSession >= 0 ? kTypingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const HistoryCommand *>(other);
        HistoryStep &mine = *m_step;
        const HistoryStep &theirs = *next->m_step;
        if (m_history.m_rebuilding || mine.typingSession != theirs.typingSession
            || mine.after.settings.front().first != theirs.after.settings.front().first)
            return false;
        mine.after.settings = theirs.after.settings;
        for (std::size_t i = 0; i < theirs.after.components.size(); ++i) {
            const auto &[index, state] = theirs.after.components[i];
            auto found = std::find_if(mine.after.components.begin(), mine.after.components.end(),
                                      [index = index](const auto &entry) { return entry.first == index; });
            if (found != mine.after.components.end()) {
                found->second = state;
            } else {
                mine.after.components.emplace_back(index, state);
                mine.before.components.push_back(theirs.before.components[i]);
            }
        }
        mine.bytes += theirs.bytes;
        if (mine.after.components.empty() && mine.after.settings.front().second == mine.before.settings.front().second)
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
    if (step->onlyOneSetting())
        step->typingSession = m_typingSession;
    else
        endTyping();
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
    EditReport report;
    if (!m_stack.canUndo() || m_pending)
        return report;
    report.components = static_cast<const HistoryCommand *>(m_stack.command(m_stack.index() - 1))->step()->components();
    endTyping();
    m_stack.undo();
    emit stepApplied(report);
    return report;
}

EditReport EditHistory::redo()
{
    EditReport report;
    if (!m_stack.canRedo() || m_pending)
        return report;
    report.components = static_cast<const HistoryCommand *>(m_stack.command(m_stack.index()))->step()->components();
    endTyping();
    m_stack.redo();
    emit stepApplied(report);
    return report;
}

void EditHistory::clear()
{
    m_stack.clear();
    endTyping();
}

} // namespace editors
