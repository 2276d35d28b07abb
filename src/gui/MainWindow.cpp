/*
 * Builds the wizard window: a six-tab control, the stepping and undo buttons laid over its tab
 * strip, then the home page and the five step pages on the tabs' surfaces. Each builder stores the
 * widgets other code must reach in a view struct (m_home, m_components, m_theme, m_save), which
 * HomePage and the other pages read through MainWindow's accessors. The window handles only
 * stepping and the scene view itself; every other button or link just re-emits a MainWindow signal
 * for outside code to answer. showScene replaces the preview page's scene view each time it is
 * called.
 */
#include "gui/MainWindow.h"

#include "app/PageStepping.h"
#include "platform/WebAddresses.h"
#include "gui/UndoControls.h"
#include "gui/BundledPictures.h"
#include "gui/ComponentPages.h"
#include "gui/Controls.h"
#include "gui/HandheldColoursBox.h"
#include "gui/SavePage.h"
#include "gui/PreviewOptionsPage.h"
#include "gui/SceneView.h"
#include "gui/SkinInfoControls.h"
#include "gui/TabControl.h"

using namespace controls;

namespace {

// Background of "Précédent" and "Suivant"; kLinkRgb is the text colour of every link made by
// webLink.
constexpr QRgb kSteppingButtonRgb = 0xC0C0C0;
constexpr QRgb kLinkRgb = 0xFFFF00;

// Every page title sits in the same strip under the tabs; page 4 calls heading directly because
// its title must be narrower.
QLabel *pageTitle(QWidget *page, const char *name, const QString &text)
{
    return heading(page, name, QRect(8, 32, 745, 25), text);
}

// The label only looks like a link: the caller connects its clicked signal, and nothing here opens
// an address.
ClickableLabel *webLink(QWidget *page, const char *name, const QRect &geometry, const QString &text)
{
    auto *link = new ClickableLabel(text, page);
    link->setObjectName(QLatin1String(name));
    link->setGeometry(geometry);
    link->setWordWrap(true);
    link->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    link->setCursor(Qt::UpArrowCursor);
    setTextColour(link, kLinkRgb);
    setBold(link);
    return link;
}

// Used for the captions over the collection and card lists.
QLabel *centredBoldLabel(QWidget *page, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *l = label(page, name, geometry, text);
    l->setAlignment(Qt::AlignCenter);
    setBold(l);
    return l;
}

} // namespace

MainWindow::MainWindow()
    : FrameWindow("Lanceur", QStringLiteral("Palomir QBX1"), QSize(774, 533), true)
{
    // pagestepping works from kPageCount, so this list and that constant must keep the same
    // length: six names here, kPageCount = 6.
    m_tabs = new TabControl(this, "SSTab1", QRect(8, 8, 761, 521),
                            {QStringLiteral("Accueil"), QStringLiteral("Etape 01"), QStringLiteral("Etape 02"),
                             QStringLiteral("Etape 03"), QStringLiteral("Etape 04"), QStringLiteral("Etape Final")});

    // The stepping buttons lie over the right end of the tab strip.
    QPushButton *back = button(this, "CmdOB", QRect(584, 8, 89, 17), QStringLiteral("Précédent"));
    QPushButton *next = button(this, "CmdON", QRect(680, 8, 89, 17), QStringLiteral("Suivant"));
    // The buttons overlap the tab control's strip, so raise() keeps them drawn above it and able
    // to receive clicks.
    for (QPushButton *b : {back, next}) {
        setBackground(b, kSteppingButtonRgb);
        setBold(b);
        b->raise();
    }
    connect(back, &QPushButton::clicked, this, &MainWindow::stepBack);
    // Undo and redo, between the last tab and the stepping buttons: Ctrl+Z acts on every page.
    m_undo = undocontrols::addButtons(this, QRect(460, 8, 58, 17), QRect(522, 8, 58, 17));
    connect(next, &QPushButton::clicked, this, &MainWindow::stepOn);

    // The home page fills m_home before the step pages are built; the homePage() accessor exposes
    // those pointers, so they must be set before HomePage is constructed with this window.
    buildHomePage(m_tabs->surface(0));
    buildStepPages();

    // currentChanged is connected only after page 0 is set, so building the window never emits
    // pageEntered.
    m_tabs->setCurrentIndex(0);
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::pageEntered);
}

int MainWindow::currentPage() const
{
    return m_tabs->currentIndex();
}

void MainWindow::setCurrentPage(int index)
{
    m_tabs->setCurrentIndex(index);
}

// setCurrentPage goes through the tab control, so stepping emits pageEntered through
// currentChanged just as a click on a tab does, and only when the index actually changes.
void MainWindow::stepBack()
{
    setCurrentPage(pagestepping::previousPage(currentPage(), kPageCount));
}

void MainWindow::stepOn()
{
    setCurrentPage(pagestepping::nextPage(currentPage(), kPageCount));
}

// The previous view is deleted first; on the first call m_sceneView is null and the delete does
// nothing. Any pointer taken earlier from sceneView() no longer points to a live view after this
// call.
void MainWindow::showScene(const preview::Scene &scene)
{
    delete m_sceneView;
    m_sceneView = new SceneView(scene, m_tabs->surface(kPreviewPage));
    m_sceneView->move(kSceneOrigin);
    // A child added to a parent that is already visible stays hidden until show() is called.
    m_sceneView->show();
}

// Only controls that HomePage must reach are kept in m_home; the language label, home picture,
// logo, options and report buttons are local because nothing else needs them.
void MainWindow::buildHomePage(QWidget *page)
{
    pageTitle(page, "Titre00", programVersionCaption());
    QLabel *language = label(page, "Titre01", QRect(576, 37, 169, 17), QStringLiteral("Version Française"));
    language->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setBold(language);

    // Left half: the home picture with the banner, the links and the thumbnails over it.
    // The pictures are as large as their boxes: centred, the border hides their outer ring
    // and their pixels line up with the page's.
    QLabel *home = picture(page, "Image1", QRect(8, 64, 442, 417), true);
    home->setAlignment(Qt::AlignCenter);
    home->setPixmap(bundledpictures::home());
    nameAfter(home, "CMDHabAccueil");

    // The banner is both stored for HomePage, which changes its picture once the options are read,
    // and wired here to forumBannerClicked.
    auto *banner = m_home.banner = new ClickableLabel(page);
    banner->setObjectName(QStringLiteral("ImgSponsor01"));
    banner->setGeometry(16, 72, 204, 67);
    banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    banner->setCursor(Qt::UpArrowCursor);
    banner->setAlignment(Qt::AlignCenter);
    banner->setPixmap(bundledpictures::forumBanner(QString())); // until the options are read
    connect(banner, &ClickableLabel::clicked, this, &MainWindow::forumBannerClicked);
    nameAfter(banner, "CMDHabForum");

    // "LabelLiens02" and "Label1" both emit authorPageLinkClicked, so either label leads to the
    // same reaction.
    connect(webLink(page, "LabelLiens02", QRect(16, 152, 121, 21), QStringLiteral("Author: Orvande")),
            &ClickableLabel::clicked, this, &MainWindow::authorPageLinkClicked);
    connect(webLink(page, "LabelLiens01", QRect(16, 248, 233, 29),
                    QStringLiteral("Official Palomir website here    Site Web officiel de Palomir ici")),
            &ClickableLabel::clicked, this, &MainWindow::programPageLinkClicked);
    connect(webLink(page, "Label1", QRect(16, 288, 193, 29),
                    QStringLiteral("Official Author website here    Site Web officiel de l'auteur ici")),
            &ClickableLabel::clicked, this, &MainWindow::authorPageLinkClicked);

    // Unlike the home picture, the thumbnails scale their contents, so a skin's pictures of any
    // size fill the fixed boxes.
    m_home.logoThumbnail = picture(page, "ImgPreviewLogo", QRect(264, 72, 179, 135), false);
    m_home.thumbnail = picture(page, "ImgPreview", QRect(264, 208, 179, 261), false);
    for (QLabel *thumbnail : {m_home.logoThumbnail, m_home.thumbnail})
        thumbnail->setScaledContents(true);
    nameAfter(m_home.logoThumbnail, "CMDHabApercuLogo");
    nameAfter(m_home.thumbnail, "CMDHabApercu");
    QLabel *logo = picture(page, "ImgLogoPLM", QRect(392, 424, 48, 48), false);
    logo->setPixmap(bundledpictures::logo());
    nameAfter(logo, "CMDHabLogo");

    // Right half: the collection, then the card.
    m_home.collectionCaption = centredBoldLabel(page, "MaCollection", QRect(456, 64, 297, 25), QStringLiteral("Ma Collection"));
    m_home.collection = listBox(page, "CblisteOpenSkin", QRect(456, 88, 297, 147));
    m_home.openCollectionButton =
        button(page, "CmdOpenCollection", QRect(456, 240, 297, 25), QStringLiteral("Ouvrir le dossier Collection"));
    // The diagnostic list is stored but not connected here; HomePage fills it when a skin is
    // previewed and the option is on.
    m_home.diagnostic = listBox(page, "CbListeDiagnostic", QRect(456, 272, 297, 56));
    m_home.collectionCaption->setBuddy(m_home.collection);
    nameAfter(m_home.diagnostic, "CMDHabDiagnostic");

    m_home.cardCaption = centredBoldLabel(page, "MaMicroSD", QRect(456, 336, 297, 25), QStringLiteral("Ma Micro SD"));
    m_home.card = listBox(page, "CblisteOpenSkinMicro", QRect(456, 360, 297, 69));
    m_home.cardDrives = dropDown(page, "DriverCard2", QRect(456, 432, 185, 21));
    m_home.cardCaption->setBuddy(m_home.card);
    nameAfter(m_home.cardDrives, "CMDHabLecteur");
    // "En attente" stays until HomePage fills the card list for the drive chosen in DriverCard2
    // and sets the check result.
    m_home.cardCheck = statusLabel(page, "LbResultatCheckFolder2", QRect(640, 432, 113, 21), QStringLiteral("En attente"));
    m_home.openCardButton =
        button(page, "CmdOpenMicroSD", QRect(456, 456, 297, 25), QStringLiteral("Ouvrir le dossier de la MicroSD"));

    m_home.newButton = button(page, "CmdNouveauSkin", QRect(8, 488, 145, 25), QStringLiteral("Nouveau"));
    // Over the home picture, under its links.
    m_home.fromPictureButton = button(page, "CmdNouveauDepuisImage", QRect(16, 440, 233, 25),
                                      QStringLiteral("Nouvelle skin depuis une image…"));
    m_home.openButton = button(page, "CmdOuvrirSkin", QRect(152, 488, 153, 25), QStringLiteral("Ouvrir une skin éxistante"));
    QPushButton *options = button(page, "CmdOptions", QRect(304, 488, 145, 25), QStringLiteral("Options"));
    QPushButton *report = button(page, "CmdResultWindow", QRect(456, 488, 185, 25),
                                 QStringLiteral("Ouvrir la fenêtre de résultat"));
    m_home.refreshButton = button(page, "CmdActualise", QRect(640, 488, 113, 25), QStringLiteral("Actualisation"));
    for (QPushButton *b : {m_home.newButton, m_home.openButton, options, report, m_home.refreshButton})
        setBold(b);

    // These two buttons emit window signals directly instead of going through HomePage.
    connect(options, &QPushButton::clicked, this, &MainWindow::optionsRequested);
    connect(report, &QPushButton::clicked, this, &MainWindow::reportRequested);
}

// Each step page's builder returns or fills a view struct; the window keeps those structs so
// outside code can wire and read the controls after construction.
void MainWindow::buildStepPages()
{
    // Page 1: launch screen and sounds.
    QWidget *launch = m_tabs->surface(1);
    pageTitle(launch, "Titre02", QStringLiteral("Etape 01: Ecran de démarrage et sons"));
    // The builders for pages 1 to 3 share m_components, so all three pages' controls land in one
    // ComponentPagesView.
    componentpages::buildLaunchPage(launch, m_components);

    // Page 2: start-menu bar, file window, desktop.
    QWidget *desk = m_tabs->surface(2);
    pageTitle(desk, "Titre03", QStringLiteral("Etape 02: Barre de menu, fenêtre des fichiers et bureau"));
    componentpages::buildDesktopPage(desk, m_components);

    // Page 3: information and text windows.
    QWidget *windows = m_tabs->surface(3);
    pageTitle(windows, "Titre04", QStringLiteral("Etape 03: Fenêtres d'informations et fenêtre texte"));
    componentpages::buildWindowsPage(windows, m_components);

    // Page 4: colours, commands and icons, photo workshop.
    QWidget *theme = m_tabs->surface(4);
    // Shorter than the other titles: the skin's information stands at its right.
    heading(theme, "Titre05", QRect(8, 32, 465, 25), QStringLiteral("Etape 04: Couleurs, commandes, icônes et aperçu"));
    m_theme.info = skininfo::buildInfoControls(theme);
    // These four buttons are not stored; each click only re-emits a window signal.
    connect(button(theme, "CmdEditAvancee", QRect(16, 72, 217, 25), QStringLiteral("Edition du fichier skin.ini")),
            &QPushButton::clicked, this, &MainWindow::editorRequested);
    connect(button(theme, "cmdLanceurCommandesIcones", QRect(16, 104, 105, 25), QStringLiteral("Commandes")),
            &QPushButton::clicked, this, &MainWindow::commandsRequested);
    connect(button(theme, "cmdLanceurCommandesIcones2", QRect(128, 104, 105, 25), QStringLiteral("Icônes")),
            &QPushButton::clicked, this, &MainWindow::iconsRequested);
    connect(button(theme, "CmdScreenshot03", QRect(16, 136, 217, 25), QStringLiteral("Atelier Photo")),
            &QPushButton::clicked, this, &MainWindow::photoRequested);
    // Their reactions live with the other openings (HomePage).
    m_theme.importSkinIniButton = button(theme, "cmdOpen", QRect(16, 184, 217, 25), QStringLiteral("Ouvrir un fichier skin.ini"));
    m_theme.reloadButton = button(theme, "CmdReloadSkin", QRect(16, 216, 217, 25), QStringLiteral("Recharger la skin"));
    m_theme.handheldColours = handheldcoloursbox::build(theme, QPoint(248, 76));
    m_theme.previewOptions = previewoptions::buildFrame(theme);

    // Page 5: saving.
    QWidget *save = m_tabs->surface(5);
    pageTitle(save, "Titre09", QStringLiteral("Etape Final: Enregistrement de la skin"));
    // CbINI is the list whose index HomePage::takeCollectionSettings receives, so its entries must
    // follow the order of the collection list.
    m_save.settingsList = dropDown(save, "CbINI", QRect(392, 104, 353, 21));
    nameAfter(m_save.settingsList, "CMDHabListeIni");
    m_save.save = savepage::buildSaveControls(save);
    m_save.skinIni = skininfo::buildSkinIniFrame(save);
}
