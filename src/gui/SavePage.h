#pragma once

#include "gui/EditorContext.h"
#include "library/WriteSkinFolder.h"

#include <QObject>
#include <QString>

#include <functional>

class MainWindow;
class QWidget;
class SkinOpener;
class WindowLists;

namespace savepage {

// The three save frames, the card drive list with its check label, the note on the
// folder's name and the progress bar, on the save page.
void buildSaveControls(QWidget *page);

} // namespace savepage

// The save page's commands: the skin saved into the collection, onto the card or anywhere,
// and skin.ini alone. The main window is disabled while one runs and enabled again however
// it ends; the progress bar shows only during a save.
class SavePage : public QObject
{
    Q_OBJECT
public:
    SavePage(const EditorContext &context, SkinOpener &opener, WindowLists &lists, MainWindow &window,
             QObject *parent = nullptr);

    // cmdSaveInIAS and CmdSaveSkinAs, disabled until a skin has been loaded.
    void enableSaveCommands();
    // CheckCardFolder for the drive DriverCard shows.
    void checkCardFolder();
    // The drive list refilled, its check waiting, then done again.
    void refreshCardDrive();

    // CmdSaveCollection; a skin saved there joins the collection's lists.
    library::SaveResult saveIntoCollection();
    // CmdSaveDriverCard; the card's drive list and its check are renewed afterwards.
    library::SaveResult saveOntoCard();
    // CmdSaveSkinAs.
    library::SaveResult saveSkinAs();
    // cmdSaveInIAS: skin.ini alone, where a save dialog says.
    void exportSkinIni();

    // The root of the volume DriverCard shows; empty when none is chosen.
    QString cardRoot() const;

private:
    template <typename T>
    T *find(const char *name) const;

    library::SaveResult runSave(const std::function<library::SaveResult(const library::SaveContext &)> &save);
    // The card controls follow the layout: the card only takes the newer one.
    void showLayout();

    EditorContext m_context;
    SkinOpener &m_opener;
    WindowLists &m_lists;
    MainWindow &m_window;
};
