#include "gui/CommandsIconsWindow.h"

#include "gui/Controls.h"
#include "gui/TabControl.h"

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
    connect(backButton(this, "cmdBACK", QRect(648, 496, 113, 25)), &QPushButton::clicked, this,
            &CommandsIconsWindow::backRequested);
}

void CommandsIconsWindow::buildCommandsPage(QWidget *page)
{
    heading(page, "Titre06", QRect(16, 32, 441, 25), QStringLiteral("Sélection d'un model de commande:"));
    heading(page, "Titre07", QRect(472, 32, 265, 25), QStringLiteral("Aperçus"));
    QGroupBox *model = frame(page, "STitre15", QRect(16, 72, 441, 57), QStringLiteral("Sélection des bouttons de commandes:"));
    dropDown(model, "CbCommandes", QRect(8, 24, 361, 21));
}

void CommandsIconsWindow::buildIconsPage(QWidget *page)
{
    heading(page, "Titre08", QRect(16, 32, 721, 25), QStringLiteral("Sélection des icônes:"));
    for (const IconRow &row : kIconRows) {
        QLabel *category = label(page, row.category, QRect(row.at - QPoint(0, 16), QSize(177, 21)),
                                 QString::fromUtf8(row.caption));
        category->setAlignment(Qt::AlignCenter);
        setBold(category);
        setBackground(category, QPalette().color(QPalette::WindowText).rgb());
        setTextColour(category, kCategoryTextRgb);
        dropDown(page, row.list, QRect(row.at, QSize(273, 21)));
    }
}
