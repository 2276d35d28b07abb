/*
 * Builds the two-page options window. Each control is created under its frame with a fixed object
 * name and geometry, and its pointer is stored in m_first or m_second for OptionsPage to wire up.
 * The constructor makes the heading and tab control, fills tab surfaces 0 and 1, and passes the
 * back button's click on as backRequested. Controls get their starting state here (boxes ticked,
 * the first option of each group chosen, the language list disabled), which holds until options
 * are shown from AppState.
 */
#include "gui/OptionsWindow.h"

#include "gui/BundledPictures.h"
#include "preview/DefaultGameIcon.h"
#include "gui/Controls.h"
#include "gui/FittingButton.h"
#include "gui/TabControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace controls;

namespace {

// Names and positions any widget and returns it as its own type, so each helper below creates and
// places a control in one expression.
template <typename T>
T *place(T *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    // Every check box starts ticked.
    auto *box = place(new FittingCheckBox(text, parent), name, geometry);
    box->setChecked(true);
    return box;
}

QRadioButton *optionButton(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    return place(new FittingOptionButton(text, parent), name, geometry);
}

QLineEdit *textBox(QWidget *parent, const char *name, const QRect &geometry)
{
    return place(new QLineEdit(parent), name, geometry);
}

// A bordered, centred label that wraps a long path.
QLabel *pathLabel(QWidget *parent, const char *name, const QRect &geometry, bool bold)
{
    // Bold is used for the collection folder label, plain for the icon file label.
    QLabel *path = label(parent, name, geometry);
    path->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    path->setAlignment(Qt::AlignCenter);
    path->setWordWrap(true);
    if (bold)
        setBold(path);
    return path;
}

} // namespace

OptionsWindow::OptionsWindow()
    : FrameWindow("LanceurOptions", QStringLiteral("Palomir"), QSize(774, 533), true)
{
    heading(this, "Titre11", QRect(8, 8, 757, 25), QStringLiteral("Options"));
    // Surface 0 holds page 1 and surface 1 holds page 2, in the order of the tab texts.
    m_tabs = new TabControl(this, "SSTab1", QRect(8, 40, 757, 457), {QStringLiteral("Page 1"), QStringLiteral("Page 2")});
    buildFirstPage(m_tabs->surface(0));
    buildSecondPage(m_tabs->surface(1));

    connect(backButton(this, "CmdBack", QRect(664, 504, 105, 25)), &QPushButton::clicked, this,
            &OptionsWindow::backRequested);
}

void OptionsWindow::buildFirstPage(QWidget *page)
{
    FirstPage &v = m_first;
    // The frames of page 1 stack in a left column 369 pixels wide; the collection frame fills the
    // right column.
    QGroupBox *language = frame(page, "STitre27", QRect(8, 24, 369, 49), QStringLiteral("Changer de langue"));
    // Enabled once the language files have been listed.
    v.languages = dropDown(language, "CblisteLangue", QRect(8, 20, 353, 21));
    v.languages->setEnabled(false);
    nameAfter(v.languages, language);

    QGroupBox *address = frame(page, "STitre40", QRect(8, 80, 369, 49), QStringLiteral("Mon URL"));
    v.myUrl = textBox(address, "OptMyURL", QRect(8, 20, 353, 21));
    nameAfter(v.myUrl, address);

    QGroupBox *preview = frame(page, "STitre38", QRect(8, 136, 369, 153), QStringLiteral("Options  de la Preview"));
    // The custom thumbnails box and the two preview options are indented 16 pixels under the
    // thumbnails box they depend on.
    v.thumbnails = checkBox(preview, "CheckPreview01", QRect(8, 20, 353, 20), QStringLiteral("Afficher la Preview"));
    v.customThumbnails =
        checkBox(preview, "CheckPreviewPerso", QRect(24, 44, 337, 20), QStringLiteral("Afficher la Preview personnaliséé"));
    v.logoAndFile = optionButton(preview, "OptionPreview01", QRect(24, 68, 337, 20),
                                 QStringLiteral("Afficher le logo.bmp et le c_file.bmp"));
    // Logo and file is the preview option chosen until options are shown.
    v.logoAndFile->setChecked(true);
    v.fileAndDesktop = optionButton(preview, "OptionPreview02", QRect(24, 92, 337, 20),
                                    QStringLiteral("Afficher le c_file.bmp et le desktop.bmp"));
    v.savePreview = checkBox(preview, "CheckSavePreview", QRect(8, 122, 353, 20),
                             QStringLiteral("Créer une copie de l'image preview lors des enregistrements"));

    QGroupBox *various = frame(page, "STitre39", QRect(8, 296, 369, 89), QStringLiteral("Diverses"));
    v.copyMenuBarVariant = checkBox(various, "CheckCopyqbmenub", QRect(8, 24, 353, 20),
                                    QStringLiteral("Créer une copie du qbmenub.bmp lors des enregistrements"));
    v.diagnostic = checkBox(various, "CheckDiag", QRect(8, 54, 353, 20),
                            QStringLiteral("Activer la liste de diagnostic rapide d'une skin"));

    QGroupBox *save = frame(page, "STitre29", QRect(8, 392, 369, 57), QStringLiteral("Enregistrer vos options"));
    v.saveButton = button(save, "CmdSaveOptionsINI", QRect(8, 22, 169, 25), QStringLiteral("Enregistrer"));
    v.loadButton = button(save, "CmdLoadINI", QRect(192, 22, 169, 25), QStringLiteral("Charger"));

    QGroupBox *collection = frame(page, "STitre28", QRect(384, 24, 361, 425), QStringLiteral("Emplacement du dossier Collection"));
    v.drives = dropDown(collection, "Drive1", QRect(8, 20, 345, 21));
    v.folders = listBox(collection, "Dir1", QRect(8, 48, 345, 201));
    v.files = listBox(collection, "File1", QRect(8, 256, 345, 113));
    // The file list is for looking only; it allows no selection.
    v.files->setSelectionMode(QAbstractItemView::NoSelection);
    nameAfter(v.drives, "CMDHabDisque");
    nameAfter(v.folders, "CMDHabDossiers");
    nameAfter(v.files, "CMDHabFichiers");
    v.folderLabel = pathLabel(collection, "LbFolderSelect", QRect(8, 376, 345, 41), true);
}

void OptionsWindow::buildSecondPage(QWidget *page)
{
    SecondPage &v = m_second;
    QGroupBox *icons = frame(page, "STitre42", QRect(8, 32, 361, 417), QStringLiteral("Icônes des aperçus"));
    v.defaultIcon = picture(icons, "imgIconeJeu(0)", QRect(8, 24, 36, 36), true);
    v.defaultIcon->setAlignment(Qt::AlignCenter);
    // Both icon pictures can start from the default game icon. The custom one is given it when
    // OptionsPage is built, and later takes the picture of each chosen file.
    v.defaultIcon->setPixmap(QPixmap::fromImage(preview::defaultGameIcon()));
    v.customIcon = picture(icons, "imgIconeJeu(1)", QRect(8, 64, 36, 36), true);
    v.customIcon->setAlignment(Qt::AlignCenter);
    v.defaultIconOption = optionButton(icons, "OptIcone01", QRect(52, 32, 301, 20), QStringLiteral("Icône PLM par défaut"));
    // The default icon and the first forum banner are the starting choices, matching Icon and
    // Forum values of "0" in OptionsPage.
    v.defaultIconOption->setChecked(true);
    v.customIconOption = optionButton(icons, "OptIcone02", QRect(52, 72, 301, 20), QStringLiteral("Icône personalisée"));
    // Each icon is described by its option.
    nameAfter(v.defaultIcon, v.defaultIconOption);
    nameAfter(v.customIcon, v.customIconOption);

    // The custom icon's options sit inside the icons frame, below the two pictures.
    QGroupBox *custom = frame(icons, "STitre45", QRect(8, 112, 345, 297), QStringLiteral("Options de l'icône personnalisée"));
    v.iconList = dropDown(custom, "CbIconCollection", QRect(8, 24, 329, 21));
    nameAfter(v.iconList, custom);
    v.openIconsFolderButton = button(custom, "CmdOpenFolderIcons", QRect(8, 56, 161, 25), QStringLiteral("Ouvrir le dossier icône"));
    v.importIconButton = button(custom, "CmdImportIcons", QRect(176, 56, 161, 25), QStringLiteral("Importer"));
    v.iconFile = pathLabel(custom, "LbIconSelect", QRect(8, 92, 329, 57), false);
    QGroupBox *name = frame(custom, "STitre44", QRect(8, 160, 329, 57), QStringLiteral("Nom de l'icône"));
    v.iconName = textBox(name, "TxtIcons", QRect(8, 24, 313, 21));
    // The same default name that OptionsPage falls back to for an empty name.
    v.iconName->setText(QStringLiteral("Palomir"));
    nameAfter(v.iconName, name);

    QGroupBox *banner = frame(page, "STitre43", QRect(376, 32, 369, 201), QStringLiteral("Bannière du forum"));
    QLabel *proSilver = picture(banner, "ImgSponsor01", QRect(8, 18, 204, 67), false);
    // The banner pictures are keyed "0" and "1", the same texts OptionsPage writes to
    // AppState::Forum for each option.
    proSilver->setPixmap(bundledpictures::forumBanner(QStringLiteral("0")));
    v.proSilver = optionButton(banner, "OptBan01", QRect(8, 87, 200, 20), QStringLiteral("ProSilver"));
    v.proSilver->setChecked(true);
    QLabel *subSilver2 = picture(banner, "ImgSponsor02", QRect(8, 108, 204, 67), false);
    subSilver2->setPixmap(bundledpictures::forumBanner(QStringLiteral("1")));
    v.subSilver2 = optionButton(banner, "OptBan02", QRect(8, 177, 200, 20), QStringLiteral("SubSilver2"));
    nameAfter(proSilver, v.proSilver);
    nameAfter(subSilver2, v.subSilver2);
}
