/*
 * Answers the desktop requests from queues the caller fills beforehand, and records each request
 * for later checking. File dialogs take the next queued path. Yes/No boxes take the next queued
 * bool, or defaultYes once that queue is empty. Save questions work the same way with defaultSave.
 */
#include "platform/ScriptedServices.h"

#include "platform/WebAddress.h"

// Both dialog kinds share this one queue, so open and save dialogs take paths in call order. An
// empty queue gives nullopt, which callers read as a cancel.
std::optional<QString> ScriptedServices::nextDialogAnswer()
{
    if (dialogAnswers.isEmpty())
        return std::nullopt;
    return dialogAnswers.takeFirst();
}

std::optional<QString> ScriptedServices::openFileDialog(const QString &title, const QString &initialName,
                                                        const QString &filter)
{
    dialogs.append({false, title, initialName, filter});
    return nextDialogAnswer();
}

std::optional<QString> ScriptedServices::saveFileDialog(const QString &title, const QString &initialName,
                                                        const QString &filter)
{
    dialogs.append({true, title, initialName, filter});
    return nextDialogAnswer();
}

Services::Answer ScriptedServices::message(const QString &title, const QString &text, Buttons buttons, Icon icon)
{
    // OkCancel and other non-YesNo boxes always answer Ok and leave yesNoAnswers untouched.
    Answer answer = Answer::Ok;
    if (buttons == Buttons::YesNo) {
        const bool yes = yesNoAnswers.isEmpty() ? defaultYes : yesNoAnswers.takeFirst();
        answer = yes ? Answer::Yes : Answer::No;
    }
    messages.append({title, text, buttons, icon, answer});
    return answer;
}

Services::Answer ScriptedServices::askToSave(const QString &title, const QString &text, const QString &, const QString &,
                                             const QString &)
{
    const Answer answer = saveAnswers.isEmpty() ? defaultSave : saveAnswers.takeFirst();
    // The three button captions are not recorded; the message is logged as SaveDiscardCancel with
    // a Question icon.
    messages.append({title, text, Buttons::SaveDiscardCancel, Icon::Question, answer});
    return answer;
}

void ScriptedServices::openWebAddress(const QString &address)
{
    // An address that webAddressToOpen() rejects leaves no record. An accepted one is stored as
    // the URL's string form, not the raw text.
    if (const auto url = webAddressToOpen(address))
        openedAddresses.append(url->toString());
}
