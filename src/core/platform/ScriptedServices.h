#pragma once

#include "platform/Services.h"

#include <QList>
#include <QStringList>

// Services that answer from a script and record every request: used by the tests and by
// the command line, which answers its questions from its options.
class ScriptedServices : public Services
{
public:
    struct Message {
        QString title;
        QString text;
        Buttons buttons;
        Icon icon;
        Answer answer;
    };
    struct Dialog {
        bool save;
        QString title;
        QString initialName;
        QString filter;
    };

    // Answers for Yes/No boxes, used in order; when the queue is empty `defaultYes` decides.
    QList<bool> yesNoAnswers;
    bool defaultYes = false;
    // Answers for the save questions, used in order; when the queue is empty, `defaultSave`.
    QList<Answer> saveAnswers;
    Answer defaultSave = Answer::Discard;
    // Paths returned by file dialogs in order; an empty queue cancels.
    QStringList dialogAnswers;
    QList<Drive> driveList;
    QDateTime clock = QDateTime(QDate(2009, 3, 7), QTime(9, 5, 7));

    QList<Message> messages;
    QList<Dialog> dialogs;
    QStringList openedFolders;
    QStringList openedAddresses;
    QStringList playedSounds;

    std::optional<QString> openFileDialog(const QString &title, const QString &initialName,
                                          const QString &filter) override;
    std::optional<QString> saveFileDialog(const QString &title, const QString &initialName,
                                          const QString &filter) override;
    Answer message(const QString &title, const QString &text, Buttons buttons, Icon icon) override;
    Answer askToSave(const QString &title, const QString &text, const QString &save, const QString &discard,
                     const QString &cancel) override;
    void openFolder(const QString &folder) override { openedFolders.append(folder); }
    void openWebAddress(const QString &address) override;
    // Answers of the colour dialog in order; an empty queue cancels.
    QList<QRgb> colourAnswers;
    std::optional<QRgb> chooseColour(const QString &, QRgb) override
    {
        if (colourAnswers.isEmpty())
            return std::nullopt;
        return colourAnswers.takeFirst();
    }
    QList<Drive> drives() override { return driveList; }
    QDateTime now() override { return clock; }
    void playSound(const QString &path) override { playedSounds.append(path); }
    void stopSound() override { ++stops; }
    int stops = 0;

private:
    std::optional<QString> nextDialogAnswer();
};
