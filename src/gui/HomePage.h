#pragma once

#include "archive/UnpackedArchive.h"
#include "gui/EditorContext.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MainWindow;
class WindowLists;
struct HomePageView;

namespace library {
struct SkinThumbnail;
}

// The home page's reactions: the collection and card lists, the card drive, the refresh,
// the thumbnails, and every way of opening a skin (from the lists, from a folder, anew,
// again) or of taking only the settings of another skin.ini. It forwards the user's actions
// to the core and to the edit session; what other pages do in answer goes out as signals.
class HomePage : public QObject
{
    Q_OBJECT
public:
    HomePage(const EditorContext &context, WindowLists &lists, MainWindow &window);

    // The options just read: the diagnostic list and the collection list's height, the
    // thumbnails, the forum banner.
    void applyOptions();
    // The two thumbnails of a skin.
    void showSkinThumbnail(const library::SkinThumbnail &thumbnail);

    // The card list and its check label for the drive chosen in DriverCard2. False when the
    // skin folder could not be listed to its end ("Error"; the list keeps what was read).
    bool fillCardList();
    // "Actualisation": clock, lists, save commands, both card drives. False when a step
    // failed and the remaining ones were skipped; the window is usable again either way.
    bool actualise();

    // Single click: the thumbnails and, when the option is on, the quick diagnosis.
    void previewSkin(const QString &folder, const QString &item, const QString &caption);
    // Opens the skin of `folder` with the settings of `iniPath`, then offers the report.
    // False when it was not opened.
    bool openSkin(const QString &folder, const QString &iniPath);
    // Opens the skin of an archive, unpacked into a private folder kept while the skin is
    // open; one of several is chosen in a list. A refused archive is one notice.
    void openArchive(const QString &archivePath);
    // A skin folder, a skin.ini or an archive, dropped on the home page or named at start-up.
    void openPath(const QString &path);
    // The archive the skin in the editor was opened from, or an empty origin.
    skinarchive::ArchiveOrigin archiveOrigin() const;
    // How the choice among an archive's skins is asked: the index of the item chosen, or
    // nullopt for a cancel. Unset, a list dialog asks.
    using SkinChooser = std::function<std::optional<int>(const QString &title, const QString &text, const QStringList &items)>;
    void setSkinChooser(SkinChooser chooser) { m_chooseSkin = std::move(chooser); }
    // "Nouveau": the default skin, then the first step of the wizard.
    void newSkin();
    // "Nouvelle skin depuis une image…": a picture asked for, the skin made from it in one
    // step (titled by the file's name), then the first step of the wizard.
    void newSkinFromPicture();
    // "Recharger la skin": the current folder and settings again.
    void reloadSkin();
    // Asked before opening, "Nouveau" and reloading would drop edits not saved; false stops
    // the action.
    void setEditsGuard(std::function<bool()> mayDrop) { m_mayDropEdits = std::move(mayDrop); }

    // "Ouvrir un fichier skin.ini": only the settings of a chosen file.
    void importSkinIni();
    // CbINI: only the settings of the collection skin at `index`.
    void takeCollectionSettings(int index);

    // The folder of a collection entry and of a card entry, ending with "/".
    QString collectionSkinFolder(const QString &item) const;
    QString cardEntryFolder(const QString &item) const;

signals:
    // A skin, or its settings alone, now stand in the model: the save commands are offered.
    void skinOpened();
    // "Actualisation" renews the save page's card drive too.
    void drivesRefreshed();
    // The user asked to see the report of the skin just opened.
    void reportRequested();

private:
    MainWindow *main() const { return &m_window; }
    void chooseSkinIni();
    bool diagnosticEnabled() const;
    // The text of the main window's title box.
    QString shownTitle() const;
    QString text(const char *key) const;
    bool mayDropEdits() const { return !m_mayDropEdits || m_mayDropEdits(); }

    EditorContext m_context;
    WindowLists &m_lists;
    std::function<bool()> m_mayDropEdits;
    // The unpacked archive of the skin open, if it came from one, and that skin.
    skinarchive::UnpackedArchive m_openArchive;
    skinarchive::ArchiveSkin m_archiveSkin;
    SkinChooser m_chooseSkin;
    MainWindow &m_window;
    // The home page's controls.
    const HomePageView &m_home;
};
