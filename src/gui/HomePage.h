#pragma once

#include <QObject>
#include <QString>

class AppFrame;
class MainWindow;
class QComboBox;
class QLabel;
class QListWidget;

// The home page's reactions: the collection and card lists, the card drive, the refresh,
// and every way of opening a skin (from the lists, from a folder, anew, again) or of taking
// only the settings of another skin.ini. The frame owns the windows and the model; this
// class only forwards the user's actions to them and to the core.
class HomePage : public QObject
{
    Q_OBJECT
public:
    explicit HomePage(AppFrame &frame);

    // The card list and its check label for the drive chosen in DriverCard2. False when the
    // skin folder could not be listed to its end ("Error"; the list keeps what was read).
    bool listCardSkins();
    // "Actualisation": clock, lists, save commands, both card drives. False when a step
    // failed and the remaining ones were skipped; the window is usable again either way.
    bool actualise();

    // Single click: the thumbnails and, when the option is on, the quick diagnosis.
    void previewSkin(const QString &folder, const QString &item, const QString &caption);
    // Opens the skin of `folder` with the settings of `iniPath`, then offers the report.
    void openSkin(const QString &folder, const QString &iniPath);
    // "Nouveau": the default skin, then the first step of the wizard.
    void newSkin();
    // "Recharger la skin": the current folder and settings again, without a question.
    void reloadSkin();

    // "Ouvrir un fichier skin.ini": only the settings of a chosen file.
    void importSkinIni();
    // CbINI: only the settings of the collection skin at `index`.
    void takeCollectionSettings(int index);

    // The folder of a collection entry and of a card entry, ending with "/".
    QString collectionSkinFolder(const QString &item) const;
    QString cardSkinFolder(const QString &item) const;

private:
    MainWindow *main() const;
    void chooseSkinIni();
    bool diagnosticEnabled() const;
    // The text of the main window's title box, or the model's title where there is no box.
    QString shownTitle() const;
    QString text(const char *key) const;

    AppFrame &m_frame;
    QListWidget *m_collection = nullptr;
    QListWidget *m_card = nullptr;
    QListWidget *m_diagnostic = nullptr;
    QComboBox *m_cardDrive = nullptr;
    QLabel *m_cardCheck = nullptr;
};
