#include "gui/CommandsIconsWindow.h"

#include "gui/UndoControls.h"
#include "gui/Controls.h"
#include "editors/CommandsIcons.h"
#include "gui/TabControl.h"

#include <QRadioButton>

using namespace controls;

namespace {

// The icon types as laid out on page 2: the list box, its category label 16 pixels above.
struct IconRow {
    const char *list;
    const char *category;
    const char *caption;
    QPoint at; // the list box
};

constexpr QRgb kCategoryTextRgb = 0xFFFFFF;
constexpr QRgb kPageRgb = 0x808080;
constexpr QRgb kPreviewPanelRgb = 0x404040;

const IconRow kIconRows[] = {
    {"Cpth", "Ligne08001", "Dossier", {72, 88}},
    {"Cnds", "Ligne08003", "NDS", {72, 144}},
    {"Csav", "Ligne08005", "Sauvegarde", {72, 200}},
    {"Ctxt", "Ligne08007", "Texte", {72, 256}},
    {"Cdpg", "Ligne08009", "Video", {72, 312}},
    {"Crph", "Ligne08002", "Dossier Parent", {408, 88}},
    {"Cgba", "Ligne08004", "GBA", {408, 144}},
    {"Cunk", "Ligne08006", "Inconnus", {408, 200}},
    {"Cbmp", "Ligne08008", "Image", {408, 256}},
    {"Cwav", "Ligne08010", "Audio", {408, 312}},
};

} // namespace

CommandsIconsWindow::CommandsIconsWindow()
    : FrameWindow("LanceurCommandesIcones", QStringLiteral("Palomir QBX1"), QSize(770, 529), false)
{
    m_tabs = new TabControl(this, "SSTab1", QRect(8, 8, 753, 457),
                            {QStringLiteral("Page 1 (Commandes)"), QStringLiteral("Page 2 (Icones)")});
    buildCommandsPage(m_tabs->surface(kCommandsPage));
    buildIconsPage(m_tabs->surface(kIconsPage));
    undocontrols::addButtons(this, QRect(8, 500, 70, 17), QRect(82, 500, 70, 17));
    connect(backButton(this, "cmdBACK", QRect(648, 496, 113, 25)), &QPushButton::clicked, this,
            &CommandsIconsWindow::backRequested);
}

// An editable list of element names: typing picks nothing, Enter inserts nothing.
static QComboBox *elementList(QWidget *parent, const char *name, const QRect &geometry, const QStringList &names)
{
    QComboBox *list = dropDown(parent, name, geometry);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->addItems(names);
    list->setCurrentIndex(-1);
    return list;
}

void CommandsIconsWindow::buildCommandsPage(QWidget *page)
{
    setBackground(page, kPageRgb);
    heading(page, "Titre06", QRect(16, 32, 441, 25), QStringLiteral("Sélection d'un model de commande:"));
    heading(page, "Titre07", QRect(472, 32, 265, 25), QStringLiteral("Aperçus"));
    // The command canvases stand on this panel; the controller puts them in place.
    auto *previews = new QWidget(page);
    previews->setObjectName(QStringLiteral("PanelApercus"));
    previews->setGeometry(472, 64, 265, 281);
    setBackground(previews, kPreviewPanelRgb);

    QGroupBox *model = frame(page, "STitre15", QRect(16, 72, 441, 57), QStringLiteral("Sélection des bouttons de commandes:"));
    dropDown(model, "CbCommandes", QRect(8, 24, 361, 21));
    button(model, "cmdimportimage01", QRect(368, 24, 66, 21), QStringLiteral("Importer"));

    QGroupBox *one = frame(page, "STitre41", QRect(16, 144, 441, 89), QStringLiteral("Importer ou exporter, un élément unique"));
    elementList(one, "CbElement01", QRect(8, 24, 425, 21), editors::elementNames(editors::ElementKind::Command));
    button(one, "CmdElement01", QRect(8, 56, 209, 21), QStringLiteral("Importer"));
    button(one, "CmdElement02", QRect(216, 56, 217, 21), QStringLiteral("Exporter"));

    QGroupBox *bar = frame(page, "STitre16", QRect(16, 248, 441, 65),
                           QStringLiteral("Sélection de la taille de la barre de progression:"));
    auto *large = new QRadioButton(QStringLiteral("Grande taille 256x16 pixels (recommandée)"), bar);
    large->setObjectName(QStringLiteral("OptCmd02"));
    large->setGeometry(8, 24, 425, 17);
    large->setChecked(true);
    auto *small = new QRadioButton(QStringLiteral("Petite taille 16x16 pixels"), bar);
    small->setObjectName(QStringLiteral("OptCmd01"));
    small->setGeometry(8, 40, 425, 17);
}

void CommandsIconsWindow::buildIconsPage(QWidget *page)
{
    setBackground(page, kPageRgb);
    heading(page, "Titre08", QRect(16, 32, 721, 25), QStringLiteral("Sélection des icônes:"));
    // Black strips behind the icon canvases, which the controller puts in place.
    for (int x : {16, 352, 688})
        setBackground(label(page, "", QRect(x, 64, 49, 281)), 0x000000);
    for (const IconRow &row : kIconRows) {
        QLabel *category = label(page, row.category, QRect(row.at - QPoint(0, 16), QSize(177, 21)),
                                 QString::fromUtf8(row.caption));
        category->setAlignment(Qt::AlignCenter);
        setBold(category);
        setBackground(category, QPalette().color(QPalette::WindowText).rgb());
        setTextColour(category, kCategoryTextRgb);
        dropDown(page, row.list, QRect(row.at, QSize(273, 21)));
        QLabel *file = label(page, "", QRect(row.at + QPoint(176, -16), QSize(97, 19)),
                             QString::fromLatin1(row.list + 1) + QStringLiteral(".bmp"));
        file->setAlignment(Qt::AlignCenter);
        setBold(file);
        setBackground(file, 0x000000);
        setTextColour(file, kCategoryTextRgb);
    }

    setBackground(label(page, "", QRect(16, 344, 721, 97)), 0x000000);
    QGroupBox *one = frame(page, "STitre41b", QRect(24, 344, 441, 89), QStringLiteral("Importer ou exporter, un élément unique"));
    setTextColour(one, kCategoryTextRgb);
    elementList(one, "CbElement01b", QRect(8, 24, 425, 21), editors::elementNames(editors::ElementKind::Icon));
    button(one, "CmdElement01b", QRect(8, 56, 209, 21), QStringLiteral("Importer"));
    button(one, "CmdElement02b", QRect(216, 56, 217, 21), QStringLiteral("Exporter"));
    QGroupBox *all = frame(page, "Frame2", QRect(472, 344, 257, 89), QString());
    QPushButton *importAll = button(all, "cmdimportimage02", QRect(8, 32, 241, 29), QStringLiteral("Importer"));
    setBold(importAll);
    QFont larger = importAll->font();
    if (larger.pixelSize() > 0)
        larger.setPixelSize(larger.pixelSize() * 5 / 4);
    else
        larger.setPointSizeF(larger.pointSizeF() * 1.25);
    importAll->setFont(larger);
}
