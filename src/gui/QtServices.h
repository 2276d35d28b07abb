#pragma once

#include "platform/Services.h"

#include <memory>

class QAudioOutput;
class QMediaPlayer;

// The desktop's own dialogs, message boxes, browser, volumes, clock and audio.
class QtServices : public Services
{
public:
    QtServices();
    ~QtServices() override;

    std::optional<QString> openFileDialog(const QString &title, const QString &initialName,
                                          const QString &filter) override;
    std::optional<QString> saveFileDialog(const QString &title, const QString &initialName,
                                          const QString &filter) override;
    Answer message(const QString &title, const QString &text, Buttons buttons, Icon icon) override;
    Answer askToSave(const QString &title, const QString &text, const QString &save, const QString &discard,
                     const QString &cancel) override;
    void openFolder(const QString &folder) override;
    void openWebAddress(const QString &address) override;
    QList<Drive> drives() override;
    QList<Drive> cardDrives() override;
    QDateTime now() override;
    void playSound(const QString &path) override;
    std::optional<QRgb> chooseColour(const QString &title, QRgb initial) override;
    void stopSound() override;
    SoundProgress soundProgress() override;

    // "Description (*.a;*.b)|*.a;*.b" as a Qt name filter: "Description (*.a *.b)".
    static QString qtFileFilter(const QString &filter);
    // A message's text with a place to wrap in every unbroken run longer than `run` characters
    // (a long file name), so that the box wraps it instead of growing past the screen.
    static QString breakableText(const QString &text, int run = 60);

private:
    // The output outlives the player that plays on it.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};
