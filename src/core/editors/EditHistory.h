#pragma once

#include "editors/EditReport.h"
#include "skin/SkinModel.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

class InterfaceTexts;

namespace editors {

struct HistoryStep;

// The document's undo and redo. Every editing action runs through `record`, which looks at
// the document before and after it and keeps, as one step, only what the action changed:
// the affected components whole (canvas, source, offset, move zones, step), the changed
// settings, rectangles, sounds and indicators, and the progress-bar width, menu background
// mode, dual-screen mode and bar swap when they changed. Pictures are shared with the
// document, so a step costs only the pictures that really differ.
//
// The history keeps at most kMaxSteps steps and kMaxBytes of pictures, dropping the oldest.
// Consecutive changes of one setting are one step until `endTyping` (the box lost focus);
// the steps of one gesture (a drag, a slider held) with one name are one step.
// Opening a skin, "Nouveau" and a reload call `clear`; saving does not.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaxSteps = 200;
    static constexpr qint64 kMaxBytes = qint64(256) * 1024 * 1024;

    explicit EditHistory(SkinModel &model, QObject *parent = nullptr);
    ~EditHistory() override;

    // Runs `action` (any editing function over the model) and records what it changed as one
    // step named `name`; an action that changes nothing records nothing. Returns what the
    // action returns. Inside another recording, or while undoing, the action just runs.
    template <class Action>
    decltype(auto) record(const QString &name, Action &&action)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
            const bool began = begin();
            std::forward<Action>(action)();
            if (began)
                commit(name);
        } else {
            const bool began = begin();
            auto result = std::forward<Action>(action)();
            if (began)
                commit(name);
            return result;
        }
    }

    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    // The names of the next steps, for the buttons' tooltips.
    QString undoText() const { return m_stack.undoText(); }
    QString redoText() const { return m_stack.redoText(); }
    int count() const { return m_stack.count(); }
    int index() const { return m_stack.index(); }
    // Bytes of pictures the steps hold (an upper bound: a picture shared by two steps counts twice).
    qint64 recordedBytes() const;

    // Put the document back one step, or forward again; `components` names the canvases that
    // changed (the caller gives them to the scenes as after a fresh edit). Nothing happens,
    // and the report is empty, when there is no such step.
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
    QUndoStack &stack() { return m_stack; }

signals:
    // After an undo or a redo, with the components it changed.
    void stepApplied(const editors::EditReport &report);

private:
    friend class HistoryCommand;
    struct Pending;

    bool begin();
    void commit(const QString &name);
    void keepWithinBudget();
    // One step back, or forward again.
    EditReport take(bool forward);

    SkinModel &m_model;
    QUndoStack m_stack;
    std::unique_ptr<Pending> m_pending;
    bool m_applying = false;
    bool m_rebuilding = false;
    int m_session = 0;
    bool m_gesture = false;
};

// A step's name in the interface language: the text of `key` with `subjects` for its %1, %2
// ("Importer %1" -> "Importer logo.bmp"). A text without them (a language file of the user's
// own) is followed by the subjects.
QString stepName(const InterfaceTexts &texts, const char *key, std::initializer_list<QString> subjects = {});

} // namespace editors
