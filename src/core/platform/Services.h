#pragma once

#include <QDateTime>
#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

// Everything the program asks of the desktop: dialogs, message boxes, opening a folder or
// a web address, the mounted volumes, the clock and sound. Windows supply a Qt
// implementation; tests and the command line supply their own answers.
class Services
{
public:
    enum class Buttons { YesNo, OkCancel, SaveDiscardCancel };
    enum class Icon { Question, Information };
    enum class Answer { Yes, No, Ok, Cancel, Save, Discard };

    struct Drive {
        QString root;  // mount point, ends with "/"
        QString label; // volume name, may be empty
    };

    virtual ~Services() = default;

    // `filter` is "Description (*.a;*.b)|*.a;*.b". nullopt is a cancel.
    virtual std::optional<QString> openFileDialog(const QString &title, const QString &initialName,
                                                  const QString &filter) = 0;
    virtual std::optional<QString> saveFileDialog(const QString &title, const QString &initialName,
                                                  const QString &filter) = 0;

    // Lines of `text` are separated by "\n".
    virtual Answer message(const QString &title, const QString &text, Buttons buttons, Icon icon) = 0;

    // Whether to save edits before they would be dropped: three buttons captioned `save`,
    // `discard` and `cancel`. Closing the box is a cancel.
    virtual Answer askToSave(const QString &title, const QString &text, const QString &save, const QString &discard,
                             const QString &cancel) = 0;

    virtual void openFolder(const QString &folder) = 0;
    // Only what webAddressToOpen() accepts is ever opened.
    virtual void openWebAddress(const QString &address) = 0;

    // The system's colour dialog opened on `initial`; nullopt is a cancel. Without a dialog
    // of its own a platform answers nothing.
    virtual std::optional<QRgb> chooseColour(const QString &title, QRgb initial)
    {
        Q_UNUSED(title);
        Q_UNUSED(initial);
        return std::nullopt;
    }

    virtual QList<Drive> drives() = 0;
    // The volumes a memory card list offers; every drive unless a platform knows better.
    virtual QList<Drive> cardDrives() { return drives(); }
    virtual QDateTime now() = 0;
    virtual void playSound(const QString &path) = 0;
    // The player's state for its small controls; without a player nothing plays.
    struct SoundProgress {
        bool playing = false;
        qint64 positionMs = 0;
        qint64 durationMs = 0;
    };
    virtual void stopSound() {}
    virtual SoundProgress soundProgress() { return {}; }

    // Convenience for the two kinds of box the program shows.
    bool ask(const QString &title, const QString &text)
    {
        return message(title, text, Buttons::YesNo, Icon::Question) == Answer::Yes;
    }
    void notify(const QString &title, const QString &text, Icon icon = Icon::Information)
    {
        message(title, text, Buttons::OkCancel, icon);
    }
};
