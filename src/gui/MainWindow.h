#pragma once

#include "gui/ComponentPages.h"
#include "gui/FrameWindow.h"
#include "gui/PreviewOptionsPage.h"
#include "gui/SavePage.h"
#include "gui/SkinInfoControls.h"
#include "gui/UndoControls.h"

class ClickableLabel;
class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class SceneView;
class TabControl;

namespace preview {
class Scene;
}

// "Accueil": the collection and card lists, the thumbnails and the commands that open skins.
struct HomePageView {
    QLabel *collectionCaption = nullptr; // MaCollection
    QListWidget *collection = nullptr;
    QPushButton *openCollectionButton = nullptr;
    QListWidget *diagnostic = nullptr;
    QLabel *cardCaption = nullptr; // MaMicroSD
    QListWidget *card = nullptr;
    QComboBox *cardDrives = nullptr; // DriverCard2
    QLabel *cardCheck = nullptr;     // LbResultatCheckFolder2
    QPushButton *openCardButton = nullptr;
    QLabel *logoThumbnail = nullptr;  // ImgPreviewLogo
    QLabel *thumbnail = nullptr;      // ImgPreview
    ClickableLabel *banner = nullptr; // ImgSponsor01
    QPushButton *newButton = nullptr;
    QPushButton *fromPictureButton = nullptr; // CmdNouveauDepuisImage
    QPushButton *openButton = nullptr; // CmdOuvrirSkin
    QPushButton *refreshButton = nullptr; // CmdActualise
};

// "Etape 04": the skin's information, the commands that open the other windows or a
// skin.ini, and the display options.
struct ThemePageView {
    SkinInfoView info;
    QPushButton *importSkinIniButton = nullptr; // cmdOpen
    QPushButton *reloadButton = nullptr;        // CmdReloadSkin
    QCheckBox *handheldColours = nullptr;
    PreviewOptionsView previewOptions;
};

// `Lanceur`, the wizard: six pages stepped with "Précédent" and "Suivant", the home page
// with the collection and card lists, and the commands that open the other windows.
class MainWindow : public FrameWindow
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 6;
    // The page of the display options, which shows the preview scene.
    static constexpr int kPreviewPage = 4;
    // Where the scene's grey backing stands on that page, in the right-hand column, under
    // the skin's title, author, date and version mark.
    static constexpr QPoint kSceneOrigin{480, 112};

    MainWindow();

    TabControl *tabs() const { return m_tabs; }
    int currentPage() const;
    void setCurrentPage(int index);

    // The pages' controls.
    const HomePageView &homePage() const { return m_home; }
    // "Etape 01" to "Etape 03".
    const ComponentPagesView &componentPages() const { return m_components; }
    const ThemePageView &themePage() const { return m_theme; }
    const SavePageView &savePage() const { return m_save; }
    const undocontrols::UndoButtons &undoButtons() const { return m_undo; }

    // "Précédent" and "Suivant".
    void stepBack();
    void stepOn();

    // The main window's scene, on the page of the display options.
    void showScene(const preview::Scene &scene);
    SceneView *sceneView() const { return m_sceneView; }

signals:
    // A page became current, by a click on its tab or by stepping.
    void pageEntered(int index);

    void optionsRequested();
    void reportRequested();
    void editorRequested();
    void commandsRequested();
    void iconsRequested();
    void photoRequested();

    void programPageLinkClicked();
    void authorPageLinkClicked();
    void forumBannerClicked();

private:
    void buildHomePage(QWidget *page);
    void buildStepPages();

    TabControl *m_tabs = nullptr;
    SceneView *m_sceneView = nullptr;
    undocontrols::UndoButtons m_undo;
    HomePageView m_home;
    ComponentPagesView m_components;
    ThemePageView m_theme;
    SavePageView m_save;
};
