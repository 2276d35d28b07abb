#include "editors/EditHistory.h"

#include "i18n/InterfaceTexts.h"

#include <QUndoCommand>

#include <optional>
#include <vector>

namespace editors {

namespace {

using Document = SkinModel::Document;

// One of the document's values as it was before a step and as it became.
template <class Value>
struct Change {
    Value before;
    Value after;
};

// Every part of the document a step can change: each of the three values, whole.
template <class Value>
using Part = std::optional<Change<Value>>;

struct Parts {
    Part<SkinModel::Skin> skin;
    Part<SkinModel::LoadReport> report;
    Part<SkinModel::EditingState> editing;
};

// Calls f(member of Document, member of Parts) for each of the three values.
template <class F>
void forEachValue(F &&f)
{
    f(&Document::skin, &Parts::skin);
    f(&Document::report, &Parts::report);
    f(&Document::editing, &Parts::editing);
}

std::vector<int> changedComponents(const Part<SkinModel::Skin> &skin)
{
    std::vector<int> list;
    if (!skin)
        return list;
    for (std::size_t i = 0; i < skin->after.components.size(); ++i) {
        if (!(skin->before.components[i] == skin->after.components[i]))
            list.push_back(int(i));
    }
    return list;
}

} // namespace

struct HistoryStep {
    Parts parts;
    std::vector<int> components; // the canvases whose pixels or placement differ
    // Steps of one session with the same name and merge key are one step: the keystrokes in
    // one box (keyed by the box), the moves of one drag (no key). -1: merges with nothing.
    int session = -1;
    QString mergeKey;
    QString place; // where it was made; a merged step keeps the first one's

    static HistoryStep between(const Document &a, const Document &b)
    {
        HistoryStep step;
        forEachValue([&](auto value, auto part) {
            if (!(a.*value == b.*value))
                step.parts.*part = {a.*value, b.*value};
        });
        step.components = changedComponents(step.parts.skin);
        return step;
    }

    bool empty() const { return !parts.skin && !parts.report && !parts.editing; }

    // `later` on top of this step: what only the later step changed keeps its value from
    // before that step; a value brought back to where it was (a drag back to its start) is
    // no change.
    void absorb(const HistoryStep &later)
    {
        forEachValue([&](auto value, auto part) {
            (void)value;
            auto &mine = parts.*part;
            const auto &theirs = later.parts.*part;
            if (theirs) {
                if (mine)
                    mine->after = theirs->after;
                else
                    mine = theirs;
            }
            if (mine && mine->before == mine->after)
                mine.reset();
        });
        components = changedComponents(parts.skin);
    }

    // The document with every value this step changed as it was (forward: as it became).
    Document applied(const Document &current, bool forward) const
    {
        Document document = current;
        forEachValue([&](auto value, auto part) {
            if (const auto &change = parts.*part)
                document.*value = forward ? change->after : change->before;
        });
        return document;
    }

    template <class F>
    void forEachSkin(F &&f) const
    {
        if (parts.skin) {
            f(parts.skin->before);
            f(parts.skin->after);
        }
    }
};

void EditHistory::PictureLedger::count(const SkinModel::Skin &skin, int delta)
{
    const auto one = [&](const QImage &image) {
        if (image.isNull())
            return;
        Entry &entry = m_entries[image.cacheKey()];
        if (entry.holders == 0) {
            entry.bytes = image.sizeInBytes();
            m_bytes += entry.bytes;
        }
        entry.holders += delta;
        if (entry.holders <= 0) {
            m_bytes -= entry.bytes;
            m_entries.remove(image.cacheKey());
        }
    };
    for (const SkinModel::Component &component : skin.components) {
        component.canvas.forEachPicture(one);
        one(component.source);
    }
}

namespace {
constexpr int kMergingId = 1;
}

// The stack's entry for one step. The action was done when it was recorded, so the push's
// own redo does nothing; so it is when the history is rebuilt to drop its oldest steps.
class HistoryCommand : public QUndoCommand
{
public:
    HistoryCommand(EditHistory &history, std::shared_ptr<HistoryStep> step, const QString &name)
        : QUndoCommand(name), m_history(history), m_step(std::move(step))
    {
        m_step->forEachSkin([this](const SkinModel::Skin &skin) { m_history.m_pictures.add(skin); });
    }
    ~HistoryCommand() override
    {
        m_step->forEachSkin([this](const SkinModel::Skin &skin) { m_history.m_pictures.remove(skin); });
    }

    int id() const override { return m_step->session >= 0 ? kMergingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const HistoryCommand *>(other);
        const HistoryStep &theirs = *next->m_step;
        if (m_history.m_rebuilding || m_step->session != theirs.session || m_step->mergeKey != theirs.mergeKey
            || text() != other->text())
            return false;
        // Shared steps are never merged into: a rebuilt stack may hold this one twice.
        auto merged = std::make_shared<HistoryStep>(*m_step);
        merged->absorb(theirs);
        if (merged->place.isEmpty())
            merged->place = theirs.place;
        merged->forEachSkin([this](const SkinModel::Skin &skin) { m_history.m_pictures.add(skin); });
        m_step->forEachSkin([this](const SkinModel::Skin &skin) { m_history.m_pictures.remove(skin); });
        m_step = std::move(merged);
        if (m_step->empty())
            setObsolete(true);
        return true;
    }

    void undo() override { apply(false); }
    void redo() override
    {
        if (m_pushed)
            apply(true);
        m_pushed = true;
    }

    const std::shared_ptr<HistoryStep> &step() const { return m_step; }

private:
    void apply(bool forward)
    {
        m_history.m_applying = true;
        m_history.m_model.restore(m_step->applied(m_history.m_model.document(), forward));
        m_history.m_applying = false;
    }

    EditHistory &m_history;
    std::shared_ptr<HistoryStep> m_step;
    bool m_pushed = false;
};

Recording::Recording(Recording &&other) noexcept : m_history(std::exchange(other.m_history, nullptr)) {}

Recording::~Recording()
{
    if (m_history)
        m_history->abandon();
}

void Recording::commit(const QString &name)
{
    if (EditHistory *history = std::exchange(m_history, nullptr))
        history->commit(name);
}

EditHistory::EditHistory(SkinModel &model, QObject *parent) : QObject(parent), m_model(model)
{
    m_stack.setUndoLimit(kMaxSteps);
}

EditHistory::~EditHistory() = default;

Recording EditHistory::begin(const QString &typingBox)
{
    if (m_pending || m_applying)
        return Recording(nullptr);
    m_pending = std::make_unique<Document>(m_model.document());
    m_pendingBox = typingBox;
    return Recording(this);
}

void EditHistory::abandon()
{
    m_pending.reset();
}

void EditHistory::commit(const QString &name)
{
    const std::unique_ptr<Document> before = std::move(m_pending);
    auto step = std::make_shared<HistoryStep>(HistoryStep::between(*before, m_model.document()));
    if (step->empty())
        return;
    if (m_gesture) {
        step->session = m_session;
    } else if (!m_pendingBox.isEmpty()) {
        step->session = m_session;
        step->mergeKey = m_pendingBox;
    } else {
        endTyping();
    }
    if (m_placeOf)
        step->place = m_placeOf();
    m_stack.push(new HistoryCommand(*this, step, name));
    keepWithinBudget();
}

// QUndoStack cannot drop its oldest commands but by its step limit: past the byte budget the
// stack is filled again with the newest steps whose distinct pictures fit (the latest always
// stays). This only happens right after a push, when every step is done, so no step's action
// runs.
void EditHistory::keepWithinBudget()
{
    if (recordedBytes() <= kMaxBytes || m_stack.count() < 2)
        return;
    std::vector<std::pair<std::shared_ptr<HistoryStep>, QString>> kept;
    PictureLedger newest;
    for (int i = m_stack.count() - 1; i >= 0; --i) {
        const auto *command = static_cast<const HistoryCommand *>(m_stack.command(i));
        command->step()->forEachSkin([&](const SkinModel::Skin &skin) { newest.add(skin); });
        if (newest.bytes() > kMaxBytes && !kept.empty())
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
    report.components = static_cast<const HistoryCommand *>(m_stack.command(index))->step()->components;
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

QString EditHistory::placeAt(int index) const
{
    if (index < 0 || index >= m_stack.count())
        return QString();
    return static_cast<const HistoryCommand *>(m_stack.command(index))->step()->place;
}

QString EditHistory::undoPlace() const
{
    return canUndo() ? placeAt(m_stack.index() - 1) : QString();
}

QString EditHistory::redoPlace() const
{
    return canRedo() ? placeAt(m_stack.index()) : QString();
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
