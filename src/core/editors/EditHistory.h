#pragma once

#include "editors/EditReport.h"
#include "skin/SkinModel.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

class InterfaceTexts;

namespace editors {

class EditHistory;

// One recording under way: the document as it was when it began. `commit` keeps what changed
// since as one step; a recording that ends uncommitted (a cancelled dialog) keeps nothing. A
// recording begun inside another one, or while a step is undone, records nothing itself.
class Recording
{
public:
    Recording(Recording &&other) noexcept;
    Recording(const Recording &) = delete;
    Recording &operator=(const Recording &) = delete;
    Recording &operator=(Recording &&) = delete;
    ~Recording();

    void commit(const QString &name);

private:
    friend class EditHistory;
    explicit Recording(EditHistory *history) : m_history(history) {}

    EditHistory *m_history; // null when this recording records nothing
};

// The document's undo and redo. A step is the difference of two snapshots of the document's
// whole values (the skin, the load report, the editing state): each value that differs is
// kept as it was and as it became. Pictures are shared with the document, so a step costs
// only the pictures that really differ, and each distinct picture counts once however many
// steps hold it.
//
// The history keeps at most kMaxSteps steps and kMaxBytes of pictures, dropping the oldest.
// Keystrokes in one box are one step until `endTyping` (the box lost focus); the steps of one
// gesture (a drag, a slider held) with one name are one step. Opening a skin, "Nouveau" and
// a reload call `clear`; saving does not.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxSteps = 200;
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

    explicit EditHistory(SkinModel &model, QObject *parent = nullptr);
    ~EditHistory() override;

    // Begins a recording. `typingBox` names the box a keystroke was typed in: keystrokes in
    // the same box merge into one step until endTyping().
    Recording begin(const QString &typingBox = QString());

    // Runs `action` (any editing function over the model) and records what it changed as one
    // step named `name`; an action that changes nothing records nothing. Returns what the
    // action returns.
    template <class Action>
    decltype(auto) record(const QString &name, Action &&action)
    {
        Recording recording = begin();
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
            std::forward<Action>(action)();
            recording.commit(name);
        } else {
            auto result = std::forward<Action>(action)();
            recording.commit(name);
            return result;
        }
    }

    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    // The names of the next steps, for the buttons' tooltips.
    QString undoText() const { return m_stack.undoText(); }
    QString redoText() const { return m_stack.redoText(); }
    // Where the next steps were made, as the place function answered when they were
    // recorded; empty without one.
    QString undoPlace() const;
    QString redoPlace() const;
    // Asked as each step is recorded: where the user made it (a window and its page), so that
    // an undo can say where it acts and show it. The history keeps the answer, opaque.
    void setPlaceOfSteps(std::function<QString()> placeOf) { m_placeOf = std::move(placeOf); }
    int count() const { return m_stack.count(); }
    // Whether the document is as it was when last opened or saved.
    bool isClean() const { return m_stack.isClean(); }
    void setClean() { m_stack.setClean(); }
    int index() const { return m_stack.index(); }
    // Bytes of the distinct pictures the steps hold.
    qint64 recordedBytes() const { return m_pictures.bytes(); }

    // Put the document back one step, or forward again; `components` names the canvases that
    // changed. Nothing happens, and the report is empty, when there is no such step.
    EditReport undo();
    EditReport redo();

    // The box being typed in lost focus: its next keystroke starts a new step.
    void endTyping() { ++m_session; }
    // A gesture begins (mouse or slider pressed) or ends (released): what it records under
    // one name in between is one step.
    void beginGesture()
    {
        ++m_session;
        m_gesture = true;
    }
    void endGesture()
    {
        m_gesture = false;
        ++m_session;
    }
    // A new document: every step is forgotten.
    void clear();

    // For the window's actions and shortcuts.
    const QUndoStack &stack() const { return m_stack; }

signals:
    // After an undo or a redo, with the components it changed.
    void stepApplied(const editors::EditReport &report);

private:
    friend class Recording;
    friend class HistoryCommand;

    // The distinct pictures the steps hold, each counted once.
    class PictureLedger
    {
    public:
        void add(const SkinModel::Skin &skin) { count(skin, +1); }
        void remove(const SkinModel::Skin &skin) { count(skin, -1); }
        qint64 bytes() const { return m_bytes; }

    private:
        void count(const SkinModel::Skin &skin, int delta);
        struct Entry {
            qint64 bytes = 0;
            int holders = 0;
        };
        QHash<qint64, Entry> m_entries;
        qint64 m_bytes = 0;
    };

    void commit(const QString &name);
    void abandon();
    void keepWithinBudget();
    // One step back, or forward again.
    EditReport take(bool forward);
    QString placeAt(int index) const;

    SkinModel &m_model;
    PictureLedger m_pictures; // before the stack: its steps leave the ledger as they go
    QUndoStack m_stack;
    std::unique_ptr<SkinModel::Document> m_pending;
    QString m_pendingBox;
    bool m_applying = false;
    bool m_rebuilding = false;
    int m_session = 0;
    bool m_gesture = false;
    std::function<QString()> m_placeOf;
};

// A step's name in the interface language: the text of `key` with `subjects` for its %1, %2
// ("Importer %1" -> "Importer logo.bmp"). A text without them (a language file of the user's
// own) is followed by the subjects.
QString stepName(const InterfaceTexts &texts, const char *key, std::initializer_list<QString> subjects = {});

} // namespace editors
