#pragma once

#include "gui/EditorContext.h"
#include "gui/SkinInfoControls.h"
#include "library/WriteSkinFolder.h"

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class WindowLists;

// The three save frames with the card drive list and its check label, and the progress bar.
struct SaveControlsView {
    QPushButton *collectionButton = nullptr;  // CmdSaveCollection
    QComboBox *cardDrives = nullptr;          // DriverCard
    QLabel *cardCheck = nullptr;              // LbResultatCheckFolder
    QPushButton *refreshCardButton = nullptr; // CmdActualiseDriverCard
    QPushButton *cardButton = nullptr;        // CmdSaveDriverCard
    QPushButton *saveAsButton = nullptr;      // CmdSaveSkinAs
    QProgressBar *progress = nullptr;
};

// "Etape Final", the save page.
struct SavePageView {
    QComboBox *settingsList = nullptr; // CbINI: the settings of a collection skin
    SaveControlsView save;
    SkinIniFrameView skinIni;
};

namespace savepage {

// The three save frames, the card drive list with its check label, the note on the
// folder's name and the progress bar, on the save page.
SaveControlsView buildSaveControls(QWidget *page);

} // namespace savepage

// The save page's commands: the skin saved into the collection, onto the card or anywhere,
// and skin.ini alone. The main window is disabled while one runs and enabled again however
// it ends; the progress bar shows only during a save.
class SavePage : public QObject
{
    Q_OBJECT
public:
    // `window` is disabled while a command runs.
    SavePage(const EditorContext &context, WindowLists &lists, QWidget &window, const SavePageView &view,
             QObject *parent = nullptr);

    // cmdSaveInIAS and CmdSaveSkinAs, disabled until a skin has been loaded.
    void enableSaveCommands();
    // CheckCardFolder for the drive DriverCard shows.
    void refreshCardCheck();
    // The drive list refilled, its check waiting, then done again.
    void refreshCardDrive();

    // CmdSaveCollection; a skin saved there joins the collection's lists.
    library::SaveResult saveToCollection();
    // CmdSaveDriverCard; the card's drive list and its check are renewed afterwards.
    library::SaveResult saveToCard();
    // CmdSaveSkinAs.
    library::SaveResult saveAnywhere();
    // The skin saved over the folder it was opened from, when that folder belongs to the
    // collection or to a card; true when it was saved. A skin with no such folder of its own
    // saves nothing here: false.
    bool saveInOwnFolder();
    // cmdSaveInIAS: skin.ini alone, where a save dialog says.
    void exportSkinIni();

    // The root of the volume DriverCard shows; empty when none is chosen.
    QString cardRoot() const;

private:
    // A save with the window disabled and the progress bar showing; a success leaves the
    // document saved (nothing to lose on closing).
    library::SaveResult runSave(const std::function<library::SaveResult(const library::SaveContext &)> &save);
    library::SaveResult runSaveSteps(const std::function<library::SaveResult(const library::SaveContext &)> &save);
    HaltingValuesCheck haltingValuesQuestion(const QString &titleKey) const;
    // The card controls follow the layout: the card only takes the newer one.
    void showLayout();

    EditorContext m_context;
    WindowLists &m_lists;
    QWidget &m_window;
    SavePageView m_view;
};
