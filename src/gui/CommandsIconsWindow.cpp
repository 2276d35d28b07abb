/*
 * Builds the two-page commands and icons window: a tab control with a commands page and an icons
 * page, undo/redo buttons, a back button, and then one CanvasView for each entry of kCanvasPlaces.
 * The layout comes from constant tables. kIconRows places the ten icon lists with their category
 * and file-name labels. kCanvasPlaces gives each canvas's page and position by control name, which
 * is looked up in skin::kComponents to find its size and file. The widgets are stored in the
 * CommandsPage and IconsPage structs and the canvases vector, which CommandsIconsPage reads to
 * wire behaviour; the window holds no editing logic of its own.
 */
#include "gui/CommandsIconsWindow.h"

#include "gui/CanvasView.h"
#include "gui/Controls.h"
#include "gui/TabControl.h"
#include "skin/SkinComponents.h"

#include <QRadioButton>

using namespace controls;

namespace {

// The icon types as laid out on page 2: the list box, its category label 16 pixels above.
struct IconRow {
    // Object name of the list box; the text after its first character is the icon type.
    const char *list;
    // Object name of the category label above the list.
    const char *category;
    // Shown text of the category label, read as UTF-8.
    const char *caption;
    QPoint at; // the list box
};

// Text colour of the category and file-name labels, and of the icon page's single-element frame.
constexpr QRgb kCategoryTextRgb = 0xFFFFFF;
// Background of both tab pages.
constexpr QRgb kPageRgb = 0x808080;
// Background of the commands page's preview panel, which the command canvases stand on.
constexpr QRgb kPreviewPanelRgb = 0x404040;

// Entries map by index onto IconsPage::lists; the list boxes step 56 pixels down, in two columns
// at x 72 and x 408.
const std::array<IconRow, 10> kIconRows = {{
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
}};

// control must equal the control name of some skin::kComponents entry, or buildCanvases asserts.
struct CanvasPlace {
    std::string_view control; // as in skin::kComponents
    // kCommandsPage (0) makes the canvas a Command element; any other page makes it an Icon.
    int page;
    QPoint at;
};

// Where each canvas stands on its page.
constexpr CanvasPlace kCanvasPlaces[] = {
    {"imgadd", 0, {480, 72}},      {"imgcopy", 0, {512, 72}},      {"imgdel", 0, {480, 96}},
    {"imgchange", 0, {512, 96}},   {"imgload", 0, {480, 120}},     {"imgdefault", 0, {512, 120}},
    {"imgok", 0, {480, 144}},      {"imgsetpatch", 0, {512, 144}}, {"imgsave", 0, {480, 168}},
    {"imgmulitsv", 0, {512, 168}}, {"imgwait", 0, {480, 192}},     {"imgsdspeed", 0, {480, 216}},
    {"imgprgbard", 0, {480, 248}}, {"imgprgbara", 0, {480, 272}},  {"imgtitlea", 0, {480, 296}},
    {"imgtitled", 0, {480, 320}},  {"imgminiBtn", 0, {672, 72}},   {"imgnoclose", 0, {688, 72}},
    {"imgclosebtn", 0, {704, 72}}, {"imguncheck", 0, {672, 96}},   {"imgcheck", 0, {688, 96}},
    {"imgsb_part", 0, {728, 72}},  {"imgsb_body", 0, {728, 88}},   {"imgsb_bg", 0, {728, 104}},
    {"imgpth", 1, {24, 72}},       {"imgnds", 1, {24, 128}},       {"imgsav", 1, {24, 184}},
    {"imgtxt", 1, {24, 240}},      {"imgdpg", 1, {24, 296}},       {"imgrph", 1, {360, 72}},
    {"imggba", 1, {360, 128}},     {"imgunk", 1, {360, 184}},      {"imgbmp", 1, {360, 240}},
    {"imgwav", 1, {360, 296}},
};

} // namespace

CommandsIconsWindow::CommandsIconsWindow()
    : FrameWindow("LanceurCommandesIcones", QStringLiteral("Palomir QBX1"), QSize(770, 529), false)
{
    // The tab control's surfaces are the parents of everything built on each page, and of the
    // canvases.
    m_tabs = new TabControl(this, "SSTab1", QRect(8, 8, 753, 457),
                            {QStringLiteral("Page 1 (Commandes)"), QStringLiteral("Page 2 (Icones)")});
    buildCommandsPage(m_tabs->surface(kCommandsPage));
    buildIconsPage(m_tabs->surface(kIconsPage));
    // m_undo keeps both undo buttons for undoButtons().
    m_undo = undocontrols::addButtons(this, QRect(8, 500, 70, 17), QRect(82, 500, 70, 17));
    connect(backButton(this, "cmdBACK", QRect(648, 496, 113, 25)), &QPushButton::clicked, this,
            &CommandsIconsWindow::backRequested);
    // Last, so that they come last in the focus chain and lie over the pages' panels.
    buildCanvases();
}

// Each place is matched by a linear search over kComponents; if two entries shared a control name,
// the last one would win.
void CommandsIconsWindow::buildCanvases()
{
    for (const CanvasPlace &place : kCanvasPlaces) {
        int component = -1;
        for (std::size_t i = 0; i < skin::kComponents.size(); ++i) {
            if (skin::kComponents[i].control == place.control)
                component = int(i);
        }
        Q_ASSERT(component >= 0);
        const skin::ComponentInfo &info = skin::kComponents[std::size_t(component)];
        // The canvas takes the component's own width and height, so it matches the bitmap it
        // shows.
        auto *view = new CanvasView(m_tabs->surface(place.page), place.control.data(), place.at,
                                    QSize(info.width, info.height));
        nameAfter(view, "CMDHabImage", QString::fromLatin1(info.file.data(), qsizetype(info.file.size())));
        // Canvases are stored in kCanvasPlaces order, and the kind is decided by the page alone.
        m_canvases.push_back({component, place.page == kCommandsPage ? editors::ElementKind::Command : editors::ElementKind::Icon,
                              view});
    }
}

// An editable list of element names: typing picks nothing, Enter inserts nothing.
static QComboBox *elementList(QWidget *parent, const char *name, const QRect &geometry, const QStringList &names)
{
    QComboBox *list = dropDown(parent, name, geometry);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, typing never fills in an existing name.
    list->setCompleter(nullptr);
    list->addItems(names);
    // Nothing is selected at start, so the list's text is empty until the user picks or types;
    // knownName then rejects the empty name.
    list->setCurrentIndex(-1);
    return list;
}

// Fills page 1 with headings, the preview panel that the command canvases later cover, the
// commands list with its import button, the single-element frame and the progress-bar radio pair.
void CommandsIconsWindow::buildCommandsPage(QWidget *page)
{
    setBackground(page, kPageRgb);
    heading(page, "Titre06", QRect(16, 32, 441, 25), QStringLiteral("Sélection d'un model de commande:"));
    heading(page, "Titre07", QRect(472, 32, 265, 25), QStringLiteral("Aperçus"));
    // The command canvases stand on this panel.
    auto *previews = new QWidget(page);
    previews->setObjectName(QStringLiteral("PanelApercus"));
    previews->setGeometry(472, 64, 265, 281);
    setBackground(previews, kPreviewPanelRgb);

    CommandsPage &v = m_commandsPage;
    QGroupBox *model = frame(page, "STitre15", QRect(16, 72, 441, 57), QStringLiteral("Sélection des bouttons de commandes:"));
    v.commandsList = dropDown(model, "CbCommandes", QRect(8, 24, 361, 21));
    v.importCommandsButton = button(model, "cmdimportimage01", QRect(368, 24, 66, 21), QStringLiteral("Importer"));

    QGroupBox *one = frame(page, "STitre41", QRect(16, 144, 441, 89), QStringLiteral("Importer ou exporter, un élément unique"));
    v.element.list = elementList(one, "CbElement01", QRect(8, 24, 425, 21), editors::elementNames(editors::ElementKind::Command));
    v.element.importButton = button(one, "CmdElement01", QRect(8, 56, 209, 21), QStringLiteral("Importer"));
    v.element.exportButton = button(one, "CmdElement02", QRect(216, 56, 217, 21), QStringLiteral("Exporter"));
    nameAfter(v.commandsList, model);
    nameAfter(v.importCommandsButton, "CMDHabCommandes");
    nameAfter(v.element.list, "CMDHabCmdListe");
    nameAfter(v.element.importButton, "CMDHabImpCmd");
    nameAfter(v.element.exportButton, "CMDHabExpCmd");

    QGroupBox *bar = frame(page, "STitre16", QRect(16, 248, 441, 65),
                           QStringLiteral("Sélection de la taille de la barre de progression:"));
    auto *large = v.largeBar = new QRadioButton(QStringLiteral("Grande taille 256x16 pixels (recommandée)"), bar);
    large->setObjectName(QStringLiteral("OptCmd02"));
    large->setGeometry(8, 24, 425, 17);
    // Large is checked when the window is built; afterwards the model's progress-bar width decides
    // which button is checked.
    large->setChecked(true);
    auto *small = v.smallBar = new QRadioButton(QStringLiteral("Petite taille 16x16 pixels"), bar);
    small->setObjectName(QStringLiteral("OptCmd01"));
    small->setGeometry(8, 40, 425, 17);
}

void CommandsIconsWindow::buildIconsPage(QWidget *page)
{
    setBackground(page, kPageRgb);
    heading(page, "Titre08", QRect(16, 32, 721, 25), QStringLiteral("Sélection des icônes:"));
    // Black strips behind the icon canvases.
    for (int x : {16, 352, 688})
        setBackground(label(page, "", QRect(x, 64, 49, 281)), 0x000000);
    IconsPage &v = m_iconsPage;
    for (std::size_t i = 0; i < kIconRows.size(); ++i) {
        const IconRow &row = kIconRows[i];
        // The category label sits 16 pixels above its list; for example, the list at (72, 88) gets
        // its label at (72, 72).
        QLabel *category = label(page, row.category, QRect(row.at - QPoint(0, 16), QSize(177, 21)),
                                 QString::fromUtf8(row.caption));
        category->setAlignment(Qt::AlignCenter);
        setBold(category);
        // The label's background takes the palette's window-text colour, with kCategoryTextRgb
        // text on it.
        setBackground(category, QPalette().color(QPalette::WindowText).rgb());
        setTextColour(category, kCategoryTextRgb);
        // row.list + 1 skips the leading character, so "Cpth" gives the type "pth", the same
        // suffix the file label shows.
        v.lists[i] = {QLatin1String(row.list + 1), dropDown(page, row.list, QRect(row.at, QSize(273, 21)))};
        // The buddy lets the label's mnemonic move focus to the list.
        category->setBuddy(v.lists[i].list);
        // The file-name label covers the list's right end, from 176 to 273, on the category line;
        // for "Cpth" it reads "pth.bmp".
        QLabel *file = label(page, "", QRect(row.at + QPoint(176, -16), QSize(97, 19)),
                             QString::fromLatin1(row.list + 1) + QStringLiteral(".bmp"));
        file->setAlignment(Qt::AlignCenter);
        setBold(file);
        setBackground(file, 0x000000);
        setTextColour(file, kCategoryTextRgb);
    }

    // A black band behind both lower frames of the icons page.
    setBackground(label(page, "", QRect(16, 344, 721, 97)), 0x000000);
    QGroupBox *one = frame(page, "STitre41b", QRect(24, 344, 441, 89), QStringLiteral("Importer ou exporter, un élément unique"));
    setTextColour(one, kCategoryTextRgb);
    v.element.list = elementList(one, "CbElement01b", QRect(8, 24, 425, 21), editors::elementNames(editors::ElementKind::Icon));
    v.element.importButton = button(one, "CmdElement01b", QRect(8, 56, 209, 21), QStringLiteral("Importer"));
    v.element.exportButton = button(one, "CmdElement02b", QRect(216, 56, 217, 21), QStringLiteral("Exporter"));
    nameAfter(v.element.list, "CMDHabIcoListe");
    nameAfter(v.element.importButton, "CMDHabImpIco");
    nameAfter(v.element.exportButton, "CMDHabExpIco");
    QGroupBox *all = frame(page, "Frame2", QRect(472, 344, 257, 89), QString());
    QPushButton *importAll = v.importIconsButton = button(all, "cmdimportimage02", QRect(8, 32, 241, 29), QStringLiteral("Importer"));
    nameAfter(importAll, "CMDHabIcones");
    setBold(importAll);
    // The import-all font grows by a quarter. A font set in points reports a pixel size of -1, so
    // the point size is scaled instead; a 12 px font becomes 15 px.
    QFont larger = importAll->font();
    if (larger.pixelSize() > 0)
        larger.setPixelSize(larger.pixelSize() * 5 / 4);
    else
        larger.setPointSizeF(larger.pointSizeF() * 1.25);
    importAll->setFont(larger);
}
