/*
 * Builds the advanced editor window's widgets. It makes a four-page tab control, undo and redo
 * buttons, and the back button and handheld colours box drawn over the tab strip. It then adds one
 * row per colour key, the menu background panel, the window rectangle boxes, the simple viewer
 * with its picker, and the mixer beside the scene. Every control gets an object name and a fixed
 * rectangle through the helpers at the top, and the window keeps pointers to them in its structs
 * for the accessors. Nothing here reacts to edits, and showScene may be called repeatedly,
 * replacing the scene view and the text sample each time.
 */
#include "gui/SkinIniWindow.h"

#include "platform/StringView.h"
#include "editors/ColourKeyRows.h"
#include "editors/ColourEditor.h"
#include "editors/WindowRectEditor.h"
#include "gui/UndoControls.h"
#include "gui/Controls.h"
#include "gui/HandheldColoursBox.h"
#include "gui/MovePad.h"
#include "gui/PickerView.h"
#include "gui/SceneView.h"
#include "gui/TabControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QSlider>

using namespace controls;

namespace {

// Sets the object name from the UTF-8 view and the geometry, then returns the same pointer with
// its own type, so a widget can be created, named and placed in one expression.
template <typename T>
T *named(T *widget, std::string_view name, const QRect &geometry)
{
    widget->setObjectName(fromUtf8View(name));
    widget->setGeometry(geometry);
    return widget;
}

// A centred line edit; `grey` of zero keeps the palette's base colour, any other value paints the
// box's background with it (0xC0C0C0 for the rectangle and mixer boxes).
QLineEdit *textBox(QWidget *parent, std::string_view name, const QRect &geometry, QRgb grey = 0)
{
    auto *box = named(new QLineEdit(parent), name, geometry);
    box->setAlignment(Qt::AlignCenter);
    if (grey) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, QColor(grey));
        box->setPalette(palette);
    }
    return box;
}

// The range is set before the value because the value is clamped to whatever range is current;
// arrow keys move by 1 and Page Up or Page Down by 5.
QSlider *slider(QWidget *parent, const char *name, const QRect &geometry, int minimum, int maximum, int value)
{
    auto *s = named(new QSlider(Qt::Horizontal, parent), name, geometry);
    s->setRange(minimum, maximum);
    s->setSingleStep(1);
    s->setPageStep(5);
    s->setValue(value);
    return s;
}

// A filled rectangle: the swatches and the picked colour.
QLabel *swatch(QWidget *parent, std::string_view name, const QRect &geometry)
{
    auto *box = named(new QLabel(parent), name, geometry);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Black until a colour is shown, matching the mixer's initial "000000".
    setBackground(box, 0x000000);
    return box;
}

} // namespace

// The tab control spans (8, 40) to (486, 521); the back button and the handheld colours box are
// placed over its strip, so both are raised to draw above it.
SkinIniWindow::SkinIniWindow()
    : FrameWindow("LanceurINI", QStringLiteral("Palomir QBX1"), QSize(772, 531), true)
{
    heading(this, "Titre10", QRect(8, 8, 357, 25), QStringLiteral("Mode Avancée: Edition du fichier skin.ini:"));
    m_undo = undocontrols::addButtons(this, QRect(369, 12, 58, 17), QRect(431, 12, 58, 17));
    m_tabs = new TabControl(this, "SSTab2", QRect(8, 40, 478, 481),
                            {QStringLiteral("Page 1"), QStringLiteral("Page 2"), QStringLiteral("Page 3"),
                             QStringLiteral("Page 4")});
    // Over the right end of the tab strip.
    QPushButton *back = backButton(this, "CmdBack", QRect(392, 40, 89, 17));
    back->raise();
    m_handheldColours = handheldcoloursbox::build(this, QPoint(272, 40));
    m_handheldColours->raise();
    connect(back, &QPushButton::clicked, this, &SkinIniWindow::backRequested);

    heading(m_tabs->surface(0), "STitre23", QRect(8, 28, 465, 25), QStringLiteral("Edition de la barre de menu:"));
    heading(m_tabs->surface(1), "STitre25", QRect(8, 28, 465, 25),
            QStringLiteral("Edition de l'écran de navigation et du bureau:"));
    heading(m_tabs->surface(2), "STitre26", QRect(8, 28, 465, 25), QStringLiteral("Autres options:"));
    // Key rows need the tab pages to exist; the rectangles and the picker share page 4, the picker
    // below; the mixer goes on the window itself, so it stays visible whichever tab is open.
    buildKeyRows();
    buildMenuBackground(m_tabs->surface(kMenuPage));
    buildRectangles(m_tabs->surface(kRectanglePage));
    buildPicker(m_tabs->surface(kRectanglePage));
    buildMixer();
}

void SkinIniWindow::buildKeyRows()
{
    // Each table row gives its page, its y and its widget names. Across the row, label at x 8 (249
    // wide), key name at 256 (121), box at 376 (65), "+" at 440 (17) and swatch at 456 (17), each
    // overlapping the previous one by one pixel so the frames share an edge.
    for (std::size_t i = 0; i < editors::kColourKeyRows.size(); ++i) {
        const editors::ColourKeyRow &row = editors::kColourKeyRows[i];
        QWidget *page = m_tabs->surface(row.page);
        named(new QLabel(fromUtf8View(row.text), page), row.label, QRect(8, row.y, 249, 20));
        auto *keyName = new QLabel(fromUtf8View(editors::shownKeyName(row)), page);
        keyName->setObjectName(QStringLiteral("Lb") + fromUtf8View(row.key));
        keyName->setGeometry(256, row.y, 121, 20);
        // m_keys.rows has exactly kColourKeyRows.size() entries, so row i of the table maps to
        // entry i; `row` points into the static table rather than copying it.
        ColourKey &key = m_keys.rows[i];
        key.row = &row;
        key.box = textBox(page, row.key, QRect(376, row.y, 65, 20));
        key.plus = named(new QPushButton(QStringLiteral("+"), page), row.plus, QRect(440, row.y, 17, 20));
        key.swatch = swatch(page, row.swatch, QRect(456, row.y, 17, 20));
    }
    QWidget *menu = m_tabs->surface(kMenuPage);
    label(menu, "Label50", QRect(8, 237, 465, 20), QStringLiteral("menu_background"));
    // Spans the page's full width, and its left alignment overrides textBox's centring.
    m_keys.menuBackground = textBox(menu, "menu_background", QRect(8, 257, 465, 20));
    m_keys.menuBackground->setAlignment(Qt::AlignLeft);
}

void SkinIniWindow::buildMenuBackground(QWidget *page)
{
    MenuBackground &v = m_menuBackground;
    QLabel *panel = label(page, "FondSubmenu", QRect(8, 280, 465, 187));
    setBackground(panel, 0xC0C0C0);
    v.picture = picture(page, "Imgsubmenu", QRect(16, 288, 170, 170), false);
    QLabel *title = heading(page, "STitre24", QRect(192, 288, 273, 36),
                            QStringLiteral("Alternative au fond des menus déroulant (ClientBG)(170x170 pixels)"));
    title->setWordWrap(true);
    v.list = dropDown(page, "Cbsunmenu", QRect(192, 328, 273, 21));
    // The list, the import button and the step slider start disabled while the plain-colour option
    // is the checked one.
    v.list->setEnabled(false);
    v.colourOption = named(new QRadioButton(QStringLiteral("Utiliser une couleur simple"), page),
                           std::string_view("Option1"), QRect(192, 360, 204, 25));
    v.colourOption->setChecked(true);
    v.pictureOption = named(new QRadioButton(QStringLiteral("Utiliser une image comme fond"), page),
                            std::string_view("Option2"), QRect(192, 384, 204, 25));
    QPushButton *import = v.importButton =
        button(page, "CmdImportImagesubmenu", QRect(192, 416, 177, 21), QStringLiteral("Importer"));
    setBold(import);
    import->setEnabled(false);
    // Range 1 to 100, starting at 50.
    v.stepSlider = slider(page, "SliderS", QRect(208, 440, 265, 25), 1, 100, 50);
    v.stepSlider->setEnabled(false);
    // The same pad as the wizard pages': its arrows do nothing and look inactive while the
    // picture cannot be moved.
    v.pad = new MovePad(page, "Image2", QPoint(400, 368),
                        {"CmdHautsubmenu", "CmdBassubmenu", "CmdGauchesubmenu", "CmdDroitesubmenu"});
}

void SkinIniWindow::buildRectangles(QWidget *page)
{
    heading(page, "STitre30", QRect(8, 28, 465, 25), QStringLiteral("Disposition des fenêtres:"));
    Rectangles &v = m_rectangles;
    QComboBox *select = v.selector = dropDown(page, "OverrideSelect", QRect(8, 56, 465, 21));
    // Editable, so a window name can be typed as well as chosen from the list.
    select->setEditable(true);
    // Enter inserts nothing and nothing completes: the text is compared as typed.
    select->setInsertPolicy(QComboBox::NoInsert);
    select->setCompleter(nullptr);
    select->addItems(editors::windowRectEntries());
    // Nothing is chosen at first: the prompt shows.
    select->setCurrentIndex(-1);
    setCaption(select, QStringLiteral("Sélectionnez une fenêtre"));
    QLabel *name = v.name = label(page, "OverrideName", QRect(8, 80, 465, 20));
    setBold(name);
    name->setAutoFillBackground(true);
    QPalette palette = name->palette();
    // The name label is painted in the palette's highlight colour with white text; without
    // auto-fill a QLabel would not paint its Window colour at all.
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, Qt::white);
    name->setPalette(palette);
    const char *labels[] = {"Label40", "Label41", "Label42", "Label43"};
    const char *boxes[] = {"OverrideX", "OverrideY", "OverrideW", "OverrideH"};
    const char *captions[] = {"X", "Y", "W", "H"};
    // Four caption and box pairs 120 pixels apart: captions at x 8, 128, 248, 368 and boxes at 32,
    // 152, 272, 392. Each box is 81 wide, so the H box ends at 473, the page's right margin.
    for (int i = 0; i < 4; ++i) {
        label(page, labels[i], QRect(8 + 120 * i, 104, 25, 20), QString::fromLatin1(captions[i]));
        v.boxes[std::size_t(i)] = textBox(page, boxes[i], QRect(32 + 120 * i, 104, 81, 20), 0xC0C0C0);
    }
    QPushButton *change = v.changeButton = button(page, "OverrideChange", QRect(8, 128, 225, 20), QStringLiteral("Modifier"));
    QPushButton *reset = v.defaultButton = button(page, "OverrideDefault", QRect(248, 128, 225, 20), QStringLiteral("Defaut"));
    // Both buttons are drawn bold on the same grey as the X, Y, W and H boxes.
    for (QPushButton *b : {change, reset}) {
        setBold(b);
        setBackground(b, 0xC0C0C0);
    }
}

void SkinIniWindow::buildPicker(QWidget *page)
{
    heading(page, "STitre46", QRect(8, 168, 465, 25), QStringLiteral("Afficheur simple:"));
    Picker &v = m_picker;
    QComboBox *pictures = v.pictures = dropDown(page, "CbImageSimple", QRect(8, 200, 465, 21));
    // Entries are added in the order of kViewerEntries.
    for (std::string_view entry : editors::kViewerEntries)
        pictures->addItem(fromUtf8View(entry));
    // Nothing is chosen at first: the prompt shows, not the first entry.
    pictures->setCurrentIndex(-1);
    setCaption(pictures, QStringLiteral("Sélectionnez une fenêtre"));
    // Until a picture is chosen the viewer shows a plain grey screen.
    QImage blank(256, 192, QImage::Format_RGB32);
    blank.fill(qRgb(0x80, 0x80, 0x80));
    v.view = named(new PickerView(page), std::string_view("ImgCapt"), QRect(8, 232, 256, 192));
    v.view->showPicture(blank);
    // The pick button is a clickable label showing a pen sign on light green.
    auto *picker = v.pickButton = named(new ClickableLabel(page), std::string_view("picPicker"), QRect(272, 232, 29, 28));
    picker->setAlignment(Qt::AlignCenter);
    picker->setText(QStringLiteral("✎"));
    picker->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(picker, 0x80FF80);
    v.result = swatch(page, "shpResult", QRect(304, 232, 165, 29));
    v.colour = textBox(page, "lblColor", QRect(272, 264, 193, 25));
    // Read-only: the user cannot type into it.
    v.colour->setReadOnly(true);
    v.toMixerButton = button(page, "CmdVersMixer", QRect(272, 296, 193, 25), QStringLiteral("Vers le mélangeur"));
}

void SkinIniWindow::buildMixer()
{
    // One entry per channel: caption, caption colour, box and slider names, and y, 32 pixels apart
    // (408, 440, 472).
    const struct {
        const char *label;
        const char *caption;
        QRgb colour;
        const char *box;
        const char *slider;
        int y;
    } channels[] = {{"Label20", "R/R", 0xFF0000, "Rouge01a", "Rouge01", 408},
                    {"Label21", "V/G", 0x00C000, "Vert01a", "Vert01", 440},
                    {"Label22", "B/B", 0x0000C0, "Bleu01a", "Bleu01", 472}};
    Mixer &v = m_mixer;
    // Each channel gets a coloured caption at x 504, a box at 536 starting at "0", and a 0 to 255
    // slider at 570 starting at 0, so box, slider, hex box and swatch all agree on black before
    // anything binds them.
    for (std::size_t i = 0; i < std::size(channels); ++i) {
        const auto &c = channels[i];
        QLabel *name = label(this, c.label, QRect(504, c.y, 33, 25), QString::fromLatin1(c.caption));
        name->setAlignment(Qt::AlignCenter);
        setBold(name);
        setBackground(name, c.colour);
        setTextColour(name, 0xFFFFFF);
        v.boxes[i] = textBox(this, c.box, QRect(536, c.y, 33, 25), 0xC0C0C0);
        v.boxes[i]->setText(QStringLiteral("0"));
        v.sliders[i] = slider(this, c.slider, QRect(570, c.y, 193, 25), 0, 255, 0);
    }
    v.hex = textBox(this, "TailleSC", QRect(504, 504, 65, 19));
    v.hex->setText(QStringLiteral("000000"));
    v.swatch = swatch(this, "Couleur01", QRect(576, 504, 97, 19));
    v.chooseButton = button(this, "CmdChoisirCouleur", QRect(676, 502, 87, 23), QStringLiteral("Choisir…"));
}

void SkinIniWindow::showScene(const preview::Scene &scene)
{
    // Deleting the previous view (null on the first call, where delete does nothing) before making
    // a new one leaves exactly one scene view.
    delete m_sceneView;
    m_sceneView = new SceneView(scene, this);
    // kSceneOrigin (504, 8) lies right of the tab control, which ends at x 486, and above the
    // mixer, which starts at y 408.
    m_sceneView->move(kSceneOrigin);
    m_sceneView->show();
    // The text sample is replaced the same way, on the third page (index 2).
    delete m_sample;
    m_sample = new TextViewSample(scene, m_tabs->surface(2));
    m_sample->setObjectName(QStringLiteral("imgC_TextA"));
    m_sample->setGeometry(104, 225, 256, 192);
    m_sample->show();
}
