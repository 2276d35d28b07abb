#pragma once

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "app/Startup.h"
#include "editors/EditSession.h"
#include "gui/EditorContext.h"
#include "gui/UndoControls.h"
#include "gui/WindowLists.h"
#include "i18n/InterfaceTexts.h"
#include "i18n/LanguageFile.h"
#include "app/OptionsFile.h"
#include "skin/ShellCheck.h"
#include "skin/SkinModel.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

class CommandsIconsPage;
class CommandsIconsWindow;
class PhotoWorkshop;
class PreviewOptionsPage;
class HomePage;
class FrameWindow;
class MainWindow;
class OptionsPage;
class OptionsWindow;
class PhotoWindow;
class ResultWindow;
class SavePage;
class ComponentPages;
class Services;
class SkinInfoControls;
class SkinIniEditor;
class SkinIniWindow;

namespace preview {
class DisplayOptions;
class PreviewScenes;
}

// The application frame: it makes the document, the six windows and their controllers,
// hands each controller what it uses, connects them, switches between the windows and runs
// the start-up sequence. The reactions to the user live in the controllers. Only the main
// window is made at once; each other window, with its controller, is made the first time it
// is asked for, and then shows what the document, the state and the lists hold.
class AppFrame : public QObject, private StartupHost
{
    Q_OBJECT
public:
    AppFrame(const AppPaths &paths, Services &services, QObject *parent = nullptr);
    ~AppFrame() override;

    MainWindow *mainWindow() const { return m_main.get(); }
    // These make their window on first use.
    SkinIniWindow *skinIniWindow() const;
    CommandsIconsWindow *commandsIconsWindow() const;
    OptionsWindow *optionsWindow() const;
    PhotoWindow *photoWindow() const;
    ResultWindow *resultWindow() const;
    // A window by its name ("Lanceur", "LanceurINI", ...), made on first use; nullptr for any
    // other name.
    FrameWindow *window(std::string_view name) const;
    // The same, but nullptr for a window not made yet.
    FrameWindow *builtWindow(std::string_view name) const;

    const AppPaths &paths() const { return m_paths; }
    AppState &state() { return m_state; }
    InterfaceTexts &texts() { return m_texts; }
    SkinModel &model() { return m_model; }
    // The three preview scenes, bound to the model.
    preview::PreviewScenes &preview() { return *m_preview; }
    Services &services() { return m_services; }
    // What every controller is handed.
    const EditorContext &context() const { return m_context; }
    // Opening a skin, for every command that opens or reloads one.
    // Every edit, opening and undo of the document.
    editors::EditSession &session() { return *m_session; }
    const editors::EditHistory &history() const { return m_session->history(); }
    // The display options of the main window and the photo workshop, over their scenes.
    preview::DisplayOptions &displayOptions() { return *m_display; }

    // Runs the start-up sequence; the main window is shown at its end.
    bool runStartup();

    // What ends the program when a window is closed from its title bar; the default
    // quits the application. Tests put their own.
    void setExitHandler(std::function<void()> handler) { m_exit = std::move(handler); }

    // True when nothing would be lost by dropping the document: it has no edits since it was
    // opened or saved, or the user saved them (into the skin's own folder) or chose not to.
    // Otherwise the user stays, on the save page when the skin has no folder of its own.
    bool mayDropEdits();

    // Shows `to` and then hides `from`, so that one window is always on screen.
    void switchWindow(FrameWindow *to, FrameWindow *from);

    // Ctrl+S: the skin saved into its own folder (the question of mayDropEdits' "Enregistrer");
    // a skin with no folder of its own brings up the save page. True when it was saved.
    bool saveDocument();
    // Ctrl+Q: the program ends once the edits may be dropped.
    void quit();
    // F1: the version, where the data lives, the command line and the keys.
    void showAbout();

    // Where the user is: the window on screen and its page ("Lanceur:2"), as undo steps keep it.
    QString currentPlace() const;
    // A place in the interface texts ("Etape 02"); empty for none.
    QString placeCaption(const QString &place) const;
    // The place's window and page brought into view.
    void showPlace(const QString &place);

    // Reads AppState::LanguageFile and writes its texts into every window, Qt's own texts
    // following; a file that cannot be read changes nothing.
    void ApplyLanguageFile();
    // The built-in message texts, which are French, as are Qt's own texts then; no caption
    // changes.
    void useBuiltInTexts() override;

    // The game icon chosen in the options and its label, in the three scenes, as "Retour"
    // of the options window applies them.
    void ApplyPreviewIcon();

    HomePage *homePage() const { return m_home.get(); }
    SavePage *savePage() const { return m_savePage.get(); }
    // Makes the options window on first use.
    OptionsPage *optionsPage() const;

private:
    // StartupHost
    void showCalibration(int calibrageY, int calibrageX) override;
    void showDefaultOptions(const AppState &state) override;
    bool readOptions() override;
    bool applyLanguage() override;
    void fillLists() override;
    void useDefaultSounds(const QString &startupSound, const QString &shutdownSound) override;
    bool applyDateBar(const QString &dateLine) override;
    void useDefaultSkinSource(const QString &iniPath, const QString &sourceFolder) override;
    bool loadDefaultSkin() override;
    void enableSaveButtons() override;
    bool testCardFolder() override;
    bool fillCardList() override;
    bool fillPhotoStrips() override;
    void showMainWindow() override;

    // The icon texts take `alias` as their alias line when the default icon is chosen: the
    // start-up writes another one than "Retour" does.
    void showPreviewIcon(const QString &defaultAlias);
    void connectWindows();
    void connectControllers();
    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y in a window that edits; the scenes follow each step.
    void bindUndo(QWidget *window, const undocontrols::UndoButtons &buttons);
    // Closing a window, opening a skin, "Nouveau" and a reload ask before edits are dropped.
    void guardEdits();
    // Ctrl+N, Ctrl+O, Ctrl+S, Ctrl+Q, Ctrl+PgUp/PgDn and F1.
    void bindKeys();
    // Ctrl+S, Ctrl+Q, F1 and the page keys, in a window as it is made.
    void bindWindowKeys(FrameWindow *w);
    // The window on screen (the main window when none is).
    FrameWindow *shownWindow() const;
    // The windows built so far.
    std::vector<FrameWindow *> windows() const;
    // What every window gets as it is made: closing it ends the program after the edits
    // guard, and it shows the captions of the language file in use and its lists.
    void adopt(FrameWindow *window, std::vector<WindowLists::List> lists);
    void buildEditor();
    void buildCommands();
    void buildOptions();
    void buildPhoto();
    void buildResult();
    // What the options read at start-up change outside the options window.
    void followReadOptions(const OptionsFileResult &read);
    // The folders picks come from and how a skin loads, as the options stand.
    editors::SessionEnvironment sessionEnvironment() const;
    void openReportWindow();
    // The report's "Shell" frame, in the interface texts now in use.
    void showShellFindings();
    void endProgram();
    // The lists a rebuild fills in the main window.
    std::vector<WindowLists::List> listControls() const;
    // A control by its window's and its own name, as the language files name them.
    QWidget *control(std::string_view window, std::string_view control) const;

    AppPaths m_paths;
    Services &m_services;
    AppState m_state;
    InterfaceTexts m_texts;
    SkinModel m_model;
    std::vector<library::ShellFinding> m_shellFindings; // of the skin last loaded, as on disk
    QString m_reportFolder;                             // of the skin last loaded
    // The language file last applied, for the windows made after it.
    std::optional<LanguageFileContent> m_captions;
    // Made before the windows, which show its scenes, and ended after them.
    std::unique_ptr<preview::PreviewScenes> m_preview;
    std::unique_ptr<editors::EditSession> m_session;
    std::unique_ptr<preview::DisplayOptions> m_display;
    EditorContext m_context;

    std::unique_ptr<MainWindow> m_main;
    std::unique_ptr<SkinIniWindow> m_editor;
    std::unique_ptr<CommandsIconsWindow> m_commands;
    std::unique_ptr<OptionsWindow> m_options;
    std::unique_ptr<PhotoWindow> m_photo;
    std::unique_ptr<ResultWindow> m_result;
    std::unique_ptr<WindowLists> m_lists;
    // The controllers, made once the windows exist and ended before them.
    std::unique_ptr<HomePage> m_home;
    std::unique_ptr<SkinInfoControls> m_skinInfo;
    std::unique_ptr<SavePage> m_savePage;
    std::unique_ptr<SkinIniEditor> m_skinIniEditor;
    std::unique_ptr<CommandsIconsPage> m_commandsPage;
    std::unique_ptr<ComponentPages> m_componentPages;
    std::unique_ptr<PreviewOptionsPage> m_previewOptions;
    std::unique_ptr<PhotoWorkshop> m_photoWorkshop;
    std::unique_ptr<OptionsPage> m_optionsPage;

    std::function<void()> m_exit;
    bool m_ending = false;
    // What shows the undo buttons' tooltips again in new interface texts.
    std::vector<std::function<void()>> m_undoTips;
};
