#pragma once

#include "editors/ComponentEditing.h"
#include "gui/EditorContext.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QTimer;
class QWidget;

namespace componentpages {

// The frames of the wizard pages "Etape 01" to "Etape 03": for each component its file
// label, collection list, "Importer" buttons, move pad and step slider, its picture in the
// right-hand column; the two sound frames with the player; the dual-screen modes and the
// start-menu bar's swap box.
void buildLaunchPage(QWidget *page);
void buildDesktopPage(QWidget *page);
void buildWindowsPage(QWidget *page);

} // namespace componentpages

// The reactions of the three component pages. Every action goes through one function of
// editors::; this class adds what is the window's own: the dialogs, the controls' enabled
// state, the scenes at the moments they follow, and playing sounds.
class ComponentPages : public QObject
{
    Q_OBJECT
public:
    // `window` holds the pages built by componentpages::build*Page.
    ComponentPages(const EditorContext &context, QWidget &window, QObject *parent = nullptr);

    // The actions, as the controls call them (tests call them too).
    void importPicture(int component, bool scaled);
    void importPictureFile(int component, const QString &path, bool scaled);
    void importMenuBar();
    void importMenuBarFile(const QString &path);
    void pick(int component, const QString &entry);
    void importSound(editors::Sound sound);
    void importSoundFile(editors::Sound sound, const QString &path);
    void pickSound(editors::Sound sound, const QString &entry);
    void testSound(editors::Sound sound);

private:
    void bindOverlays();
    void importFrom(int component, const std::optional<QString> &path, bool scaled);
    template <typename T>
    T *find(const char *name) const;
    void bindComponent(int row);
    void bindMenuBar();
    void bindSounds();
    void bindModes();
    // The scenes that follow a change at once: the file window composed, the bar handed on.
    void follow(const editors::EditReport &report);
    void play(const QString &path);
    // Pads, sliders, imports and lists as the zones and the dual-screen mode allow.
    void refreshEnabled();
    void refreshPlayer();
    std::optional<QString> askPicture();
    QString text(const char *key) const;
    // An undo step's name about `component`: by its name ("c_file") or its file ("logo.bmp").
    QString stepName(const char *key, int component, bool byFile = false) const;

    editors::Folders folders() const;

    EditorContext m_context;
    QWidget *m_window;
    QString m_pictureFolder;
    QString m_soundFolder;
    QString m_lastPlayed;
    QTimer *m_playerTimer = nullptr;
};
