#pragma once

#include "editors/ColourEditor.h"
#include "editors/CommandsIcons.h"
#include "editors/ComponentEditing.h"
#include "editors/EditHistory.h"
#include "editors/EditReport.h"
#include "library/LoadSkinComponents.h"
#include "skin/SkinModel.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class InterfaceTexts;

namespace preview {
class PreviewScenes;
}

namespace editors {

// What the session reads from the program as it stands at each action: the folders picks
// come from, and how a skin is loaded (the options can change while the program runs).
struct SessionEnvironment {
    std::function<Folders()> folders;
    std::function<library::LoadSkinOptions()> loadOptions;
};

// The one path of every edit. The session holds the document, its history and the three
// preview scenes that follow it, and has one method per user action: each records one step, applies the
// operation through its editors:: function and hands what changed to the scenes. The
// windows, `palomir-skin edit` and the tests call these methods; nothing else records a
// step or hands pictures to the scenes.
//
// What reaches the scenes at once: the file window is composed after every change of
// c_file.bmp, the other screens wait for the next refresh of all pictures (a page of the
// main window entered), every other component is copied at once; an undo or a redo shows
// its whole result at once.
class EditSession : public QObject
{
    Q_OBJECT

public:
    // Asks for a file; nothing when the user cancels.
    using FileChooser = std::function<std::optional<QString>()>;

    // `scenes` follow `model`; both live as long as the session.
    EditSession(SkinModel &model, preview::PreviewScenes &scenes, const InterfaceTexts &texts,
                SessionEnvironment environment, QObject *parent = nullptr);
    ~EditSession() override;

    // Read only: every change goes through the methods below.
    const SkinModel &model() const { return m_model; }
    const EditHistory &history() const { return m_history; }
    // Whether the document changed since it was opened or last saved (an undo back to that
    // state is no change).
    bool modified() const { return !m_history.isClean(); }
    // The document has just been saved as it stands.
    void markSaved() { m_history.setClean(); }
    // Where each step is made, kept with it (EditHistory::setPlaceOfSteps).
    void setPlaceOfSteps(std::function<QString()> placeOf) { m_history.setPlaceOfSteps(std::move(placeOf)); }

    // --- What is no edit of the skin ---------------------------------------------------------
    // How the next save writes skin.ini: choices of the save page.
    void setSaveLayout(SkinModel::SaveLayout layout) { m_model.setSaveLayout(layout); }
    void setCommentIni(bool comment) { m_model.setCommentIni(comment); }
    // Where load() takes the skin from, and its sounds, before anything is loaded (the
    // start-up's default skin).
    void setSource(const QString &folder, const QString &iniPath);
    void setSounds(const QString &startup, const QString &shutdown);

    // --- Opening: a new document, so nothing of the previous one can be undone ---------------
    // The skin of the document's SourceFolder and IniPath (the start-up's default skin).
    library::LoadSkinResult load();
    // The skin of `folder` with the settings of `iniPath`. A folder that cannot be listed
    // loads nothing and leaves the document as it was (the result's folderError says why).
    library::LoadSkinResult open(const QString &folder, const QString &iniPath);
    // The folder and settings last opened (or imported) again, as they were opened, with the
    // scenes' pictures renewed. A folder without skin.ini stays one: the load points IniPath
    // at the default skin.ini it read instead, which must not become the skin's own.
    void reload();
    // Only the settings of `iniPath` (one step): the pictures, the sounds and the source
    // folder stay.
    void importSettings(const QString &iniPath);
    // "Nouvelle skin depuis une image…": the default skin made over from the picture at
    // `path`, titled `title` (see makeSkinFromPicture), as one step, so that an undo goes back
    // to the skin that was open. A file that cannot be read as a picture changes nothing.
    EditReport newSkinFromPicture(const QString &path, const QString &title);

    // --- The component pages -------------------------------------------------------------------
    // "Importer": the move zones go inactive before `choose` asks; a cancel or a file that
    // cannot be read records no step (the zones stay inactive); otherwise one step.
    EditReport importPicture(int component, const FileChooser &choose, bool scaled = false);
    // A file given without a dialog (a drop): one that cannot be read changes nothing.
    EditReport importPictureFile(int component, const QString &path, bool scaled = false);
    EditReport movePicture(int component, Direction direction);
    EditReport movePictureBy(int component, QPoint delta);
    EditReport centrePicture(int component);
    EditReport setMoveStep(int component, int step);
    EditReport chooseDualScreenMode(SkinModel::DualScreenMode mode);
    EditReport swapMenuBars(bool ticked);
    EditReport importMenuBar(const QString &path);
    // A component's collection list (the menu background's included).
    EditReport pickComponent(int component, const QString &entry);
    EditReport importSound(Sound sound, const QString &path);
    EditReport pickSound(Sound sound, const QString &entry);

    // --- Settings: colour keys, skin information, the menu background line -----------------
    // A keystroke in a setting's box: the keystrokes in one box are one step.
    EditReport typeSetting(const QString &name, const QString &text);
    // A setting set whole (a value given on the command line).
    EditReport setSetting(const QString &name, const QString &text);
    // A row's "+": the mixer's text into the key's box.
    EditReport dropMixerColour(const QString &key, const QString &mixerText);
    // Leaving a colour key's box (MWC_ICOSelect takes 000000 when left empty).
    EditReport leaveColourKey(const QString &key);
    // "cmdLU": today's date as LastUpdate.
    EditReport fillLastUpdate(QDate today);
    // The address a save writes: typed (keystrokes merge), or taken whole.
    EditReport typeUrlToWrite(const QString &address);
    EditReport setUrlToWrite(const QString &address);
    EditReport setCheckUrl(bool checked);

    // --- The advanced editor ---------------------------------------------------------------------
    EditReport storeWindowRect(const QString &selectorText, const WindowRect &boxes);
    EditReport setMenuBackgroundMode(MenuBackgroundMode mode);

    // --- The commands and icons window -------------------------------------------------------
    // The 24 commands (or the ten icons) from a folder, each missing one from the defaults.
    EditReport loadCommands(const QString &folder);
    EditReport loadIcons(const QString &folder);
    // The commands' collection list, and one icon's.
    EditReport pickCommands(const QString &entry);
    EditReport pickIcon(const QString &type, const QString &entry);
    EditReport importElement(ElementKind kind, const QString &name, const QString &file);
    EditReport setProgressBarSize(ProgressBarSize size);

    // --- Undo -------------------------------------------------------------------------------------
    EditReport undo();
    EditReport redo();
    // Typing merges until the box loses focus; a gesture (a drag, a slider held) is one step.
    void endTyping() { m_history.endTyping(); }
    void beginGesture() { m_history.beginGesture(); }
    void endGesture() { m_history.endGesture(); }

signals:
    // A skin was opened, reloaded or loaded at start-up.
    void loaded(const library::LoadSkinResult &result);
    void thumbnailChosen(const library::SkinThumbnail &thumbnail);
    // A skin.ini has been read, with a whole skin or alone.
    void settingsRead();
    // An undo or a redo was applied.
    void stepApplied(const editors::EditReport &report);
    void modifiedChanged(bool modified);

private:
    // Runs `action` as one step named `name` and hands its changes to the scenes.
    template <class Action>
    EditReport edit(const QString &name, Action &&action);
    template <class Action>
    EditReport typing(const QString &name, const QString &box, Action &&action);
    void follow(const EditReport &report);
    void showStep(const EditReport &report);
    library::LoadSkinResult loadDocument();
    QString stepName(const char *key, std::initializer_list<QString> subjects = {}) const;
    QString componentStep(const char *key, int component, bool byFile = false) const;

    SkinModel &m_model;
    preview::PreviewScenes &m_scenes;
    const InterfaceTexts &m_texts;
    SessionEnvironment m_environment;
    EditHistory m_history{m_model};
    QString m_openedIniPath; // as open() or importSettings() was given it; empty before either
};

} // namespace editors
