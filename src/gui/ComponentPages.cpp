/*
 * Builds the three component pages (launch, desktop and windows) from constant tables and then
 * wires them, through ComponentPages, to the edit session and the model. The componentpages build
 * functions fill a ComponentPagesView with pointers to the screen frames, sound frames, menu-bar
 * frame, mode buttons, overlay boxes and the small sound player. The ComponentPages constructor
 * reads that view and connects every control, so the view must be fully built first. Edits go
 * through EditSession, while the controls follow the model back through its change signals, and a
 * list drops its pick when an undo or redo changes what it chose. Sounds play through Services,
 * and a timer polls their progress for the player.
 */
#include "gui/ComponentPages.h"

#include "i18n/DialogTitle.h"
#include "editors/EditSession.h"
#include "gui/CanvasView.h"
#include "gui/Controls.h"
#include "gui/FileDrops.h"
#include "gui/FittingButton.h"
#include "gui/MovePad.h"
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"
#include "preview/DisplayOptions.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QTimer>

#include <array>

using namespace controls;
using editors::EditReport;
using Mode = SkinModel::DualScreenMode;

namespace {

// The right-hand column where the component pictures stand, and the left one of the frames.
constexpr int kPictureX = 488;
// Left edge and width shared by every frame in the left column.
constexpr int kFrameX = 8;
constexpr int kFrameWidth = 472;
// Height of a screen frame before extraHeight; the logo frame gets 32 more pixels for its note.
constexpr int kScreenFrameHeight = 112;

// One placeable screen component and its controls.
struct ScreenControls {
    // Component file name, turned into a component index with skin::componentIndex.
    std::string_view file;
    int page; // 1 to 3
    const char *frame;
    const char *frameTitle;
    const char *fileLabel;
    const char *fileText;
    const char *picture;
    // Top-left corner of the 256x192 picture on the page, in the right-hand column.
    QPoint picturePosition;
    const char *import;
    const char *scaledImport;
    const char *list;
    const char *pad;
    std::array<const char *, 4> zones; // up, down, left, right
    const char *slider;
    // Top of the frame on its page.
    int frameY;
};

// Rows are used by index, and view.screens uses the same indices: row 0 is on the launch page,
// rows 1 and 2 on the desktop page, rows 3 and 4 on the windows page.
const std::array<ScreenControls, 5> kScreens = {{
    {"logo.bmp", 1, "STitre01", "Sélection de l'écran de démarrage:", "Ligne02001",
     "Nom du fichier: logo.bmp\nTaille (en pixel): 256x192", "Imglogo", {kPictureX, 64}, "cmdimportimage01",
     "CmdImportScaledLogo", "CbEcranLancement01", "Image2",
     {"CmdHautLogo", "CmdBasLogo", "CmdGaucheLogo", "CmdDroiteLogo"}, "Slider1", 64},
    {"c_file.bmp", 2, "STitre05", "Sélection de la fenêtre des fichiers:", "Ligne03002",
     "Nom du fichier: c_file.bmp\nTaille (en pixel): 256x192", "ImgCFile", {kPictureX, 96}, "CmdImportImageFile",
     "CmdImportScaledFile", "CbEcranFile", "Image3",
     {"CmdHautFile", "CmdBasFile", "CmdGaucheFile", "CmdDroiteFile"}, "Slider2a", 200},
    {"desktop.bmp", 2, "STitre06", "Sélection du fond du bureau:", "Ligne03003",
     "Nom du fichier: desktop.bmp\nTaille (en pixel): 256x192", "ImgDesktop", {kPictureX, 296},
     "CmdImportImageDesktop", "CmdImportScaledDesktop", "CbEcranDesktop", "Image4",
     {"CmdHautDesktop", "CmdBasDesktop", "CmdGaucheDesktop", "CmdDroiteDesktop"}, "Slider2b", 316},
    {"client.bmp", 3, "STitre08", "Sélection des fenêtres d'informations:", "Ligne04001",
     "Nom du fichier: client.bmp\nTaille (en pixel): 256x192", "imgclient", {kPictureX, 64}, "CmdImportImageClient",
     "CmdImportScaledClient", "CbClient", "Image5",
     {"CmdHautClient", "CmdBasClient", "CmdGaucheClient", "CmdDroiteClient"}, "Slider3a", 64},
    {"c_text.bmp", 3, "STitre09", "Sélection de la fenêtre texte:", "Ligne04002",
     "Nom du fichier: c_text.bmp\nTaille (en pixel): 256x192", "imgc_text", {kPictureX, 264}, "CmdImportImageText",
     "CmdImportScaledText", "CbText", "Image6",
     {"CmdHautText", "CmdBasText", "CmdGaucheText", "CmdDroiteText"}, "Slider3b", 264},
}};

struct SoundControls {
    editors::Sound sound;
    const char *frame;
    const char *frameTitle;
    const char *list;
    const char *import;
    const char *test;
    const char *testText;
    const char *fileLabel;
    const char *fileText;
    int frameY;
};

// view.sounds follows this table's order, while m_pickedSounds is indexed by the Sound value
// itself.
constexpr std::array<SoundControls, 2> kSounds = {{
    {editors::Sound::Startup, "STitre02", "Sélection de l'audio d'ouverture:", "CbAudioStartup",
     "CmdImportAudioStartup", "CmdTestA01", "Teste audio: startup.mp3", "Ligne02003", "Nom du fichier: startup.mp3",
     212},
    {editors::Sound::Shutdown, "STitre03", "Sélection de l'audio de fermeture:", "CbAudioShutdown",
     "CmdImportAudioShutdown", "CmdTestA02", "Teste audio: shutdown.mp3", "Ligne02004",
     "Nom du fichier: shutdown.mp3 ", 318},
}};

struct ModeButton {
    Mode mode;
    const char *name;
    const char *caption;
    int x;
};

// Mode A starts checked, and the buttons stand 152 pixels apart.
constexpr std::array<ModeButton, 3> kModes = {{
    {Mode::A, "OptDualOff", "Mode A", 8},
    {Mode::B, "OptDual02", "Mode B", 160},
    {Mode::C, "OptDual01", "Mode C", 312},
}};

// Indices of the two menu-bar components, computed once when the program starts and used to bind
// and to clear the menu-bar list.
const int kBar = skin::componentIndex("qbmenu.bmp");
const int kBarVariant = skin::componentIndex("qbmenub.bmp");

QLabel *wrappedLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *l = label(parent, name, geometry, text);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// How the keyboard moves a picture, at the foot of each page that has pictures to move:
// the keys move the picture while the pad moves the view, so the two go opposite ways.
void keyboardNote(QWidget *page, const char *name)
{
    // The note sits at y 484 on every page, below the lowest frame.
    wrappedLabel(page, name, QRect(kFrameX, 484, kFrameWidth, 34),
                 QStringLiteral("Clavier : cliquez sur l'image ; les flèches la déplacent du pas choisi (Maj+flèche : d'un "
                                "pixel), le pavé déplace la vue."));
}

// Drawn rather than taken from the icon theme, which would cost the start-up a lookup.
QIcon playerIcon(bool play)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // A right-pointing triangle for play and an 8x8 square for stop, both on a 12x12 transparent
    // pixmap.
    if (play)
        painter.drawPolygon(QPolygon({QPoint(2, 1), QPoint(11, 6), QPoint(2, 11)}));
    else
        painter.drawRect(2, 2, 8, 8);
    return QIcon(pixmap);
}

QSlider *stepSlider(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(name));
    slider->setGeometry(geometry);
    // Range and start value come from SkinModel. The slider starts disabled, and refreshEnabled
    // turns it on only when the component is editable and its move zones are active.
    slider->setRange(SkinModel::kMoveStepMin, SkinModel::kMoveStepMax);
    slider->setValue(SkinModel::kMoveStepStart);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    slider->setEnabled(false);
    return slider;
}

// kScreens[row]'s frame and picture, into the view's screen `row`.
void buildScreenFrame(QWidget *page, std::size_t row, ComponentPagesView &view, int extraHeight = 0)
{
    const ScreenControls &c = kScreens[row];
    ComponentPagesView::ScreenFrame &screen = view.screens[row];
    screen.component = skin::componentIndex(c.file);
    QGroupBox *box = screen.frame = frame(page, c.frame, QRect(kFrameX, c.frameY, kFrameWidth, kScreenFrameHeight + extraHeight),
                                          QString::fromUtf8(c.frameTitle));
    wrappedLabel(box, c.fileLabel, QRect(8, 20, 188, 30), QString::fromUtf8(c.fileText));
    screen.list = dropDown(box, c.list, QRect(8, 52, 297, 21));
    screen.importButton = button(box, c.import, QRect(8, 80, 97, 25), QStringLiteral("Importer"));
    screen.scaledImportButton = button(box, c.scaledImport, QRect(109, 80, 130, 25), QStringLiteral("Importer (ajusté)"));
    screen.stepSlider = stepSlider(box, c.slider, QRect(247, 84, 141, 18));
    // The pad sits against the frame's right edge, 8 pixels in.
    screen.pad = new MovePad(box, c.pad, QPoint(kFrameWidth - MovePad::kSize - 8, 24), c.zones);
    // The picture's parent is the page, not the frame, so it can stand in the right-hand column.
    screen.picture = new CanvasView(page, c.picture, c.picturePosition, QSize(256, 192));

    const QString file = QString::fromLatin1(c.file.data(), qsizetype(c.file.size()));
    nameAfter(screen.list, "CMDHabListe", file);
    nameAfter(screen.importButton, "CMDPasImporter", file);
    nameAfter(screen.scaledImportButton, "CMDHabAjuste", file);
    nameAfter(screen.stepSlider, "CMDHabPas", file);
    nameAfter(screen.picture, "CMDHabImage", file);
    screen.pad->nameAfter(file);
}

// kSounds[row]'s frame, into the view's sound `row`.
void buildSoundFrame(QWidget *page, std::size_t row, ComponentPagesView &view)
{
    const SoundControls &c = kSounds[row];
    ComponentPagesView::SoundFrame &sound = view.sounds[row];
    sound.sound = c.sound;
    QGroupBox *box = sound.frame = frame(page, c.frame, QRect(kFrameX, c.frameY, kFrameWidth, 100), QString::fromUtf8(c.frameTitle));
    label(box, c.fileLabel, QRect(8, 20, 456, 17), QString::fromUtf8(c.fileText));
    sound.list = dropDown(box, c.list, QRect(8, 42, 297, 21));
    sound.importButton = button(box, c.import, QRect(312, 40, 152, 25), QStringLiteral("Importer"));
    sound.testButton = button(box, c.test, QRect(8, 68, 297, 25), QString::fromUtf8(c.testText));
    // Only Startup takes the start-up file name; any other sound takes the shutdown one.
    const std::string_view file = c.sound == editors::Sound::Startup ? skin::kStartupSound : skin::kShutdownSound;
    nameAfter(sound.list, "CMDHabListe", QString::fromLatin1(file.data(), qsizetype(file.size())));
    nameAfter(sound.importButton, "CMDPasImporter", QString::fromLatin1(file.data(), qsizetype(file.size())));
}

} // namespace

namespace componentpages {

void buildLaunchPage(QWidget *page, ComponentPagesView &view)
{
    keyboardNote(page, "LigneClavier01");
    // Row 0 is the logo frame; its 32 extra pixels hold the note added just below.
    buildScreenFrame(page, 0, view, 32);
    // Below the logo frame's own controls.
    wrappedLabel(view.screens[0].frame, "Ligne02002", QRect(8, 108, 456, 32),
                 QStringLiteral("Les commandes de déplacement sont utilisables uniquement pour les importations"));
    for (std::size_t row = 0; row < kSounds.size(); ++row)
        buildSoundFrame(page, row, view);
    wrappedLabel(page, "Ligne02005", QRect(kFrameX, 424, kFrameWidth, 34),
                 QStringLiteral("Les tests audio ont besoin d'une sortie son qui fonctionne pour lire les fichiers."));

    // The player: 256x45 under the start screen.
    ComponentPagesView::Player &p = view.player;
    // Below the 256x192 logo picture, which ends at y 256 (64 + 192).
    QGroupBox *player = frame(page, "MediaPlayer", QRect(kPictureX, 264, 256, 45), QString());
    p.playButton = button(player, "CmdPlayerPlay", QRect(6, 10, 30, 28), QString());
    p.playButton->setIcon(playerIcon(true));
    p.stopButton = button(player, "CmdPlayerStop", QRect(40, 10, 30, 28), QString());
    p.stopButton->setIcon(playerIcon(false));
    p.position = new QSlider(Qt::Horizontal, player);
    p.position->setObjectName(QStringLiteral("PlayerPosition"));
    p.position->setGeometry(76, 14, 110, 20);
    // The position slider only displays progress; refreshPlayer sets its range and value.
    p.position->setEnabled(false);
    p.time = label(player, "PlayerTime", QRect(190, 10, 62, 28), QStringLiteral("0:00"));
    p.time->setAlignment(Qt::AlignCenter);
    nameAfter(p.playButton, "CMDHabLire");
    nameAfter(p.stopButton, "CMDHabArreter");
    nameAfter(p.position, "CMDHabPosition");
}

// The boxes that mark parts of a component's picture on its page (never a scene): the
// c_file band beside its file name, the three client outlines between the two frames, each
// caption in its outline's colour.
void buildOverlayBoxes(QWidget *page, int pageIndex, ComponentPagesView &view)
{
    int row = 0;
    for (const preview::ComponentOverlayDef &o : preview::kComponentOverlays) {
        // Overlays are chosen by their page field; the desktop page passes 2 and the windows page
        // passes 3.
        if (o.page != pageIndex)
            continue;
        const std::string name(o.box);
        auto *box = new FittingCheckBox(QString::fromUtf8(o.caption.data(), qsizetype(o.caption.size())), page);
        box->setObjectName(QString::fromLatin1(name.c_str()));
        box->setChecked(o.start);
        // CheckCFile01 moves into the c_file frame (screen 1). Every other box stacks 22 pixels
        // apart from y 182 in its overlay's colour, so the second box stands at y 204.
        if (o.box == "CheckCFile01") {
            box->setParent(view.screens[1].frame); // beside c_file.bmp's file name
            box->setGeometry(200, 26, 190, 20);
        } else {
            box->setGeometry(kFrameX + 8, 182 + 22 * row++, kFrameWidth - 16, 20);
            setTextColour(box, o.colour);
        }
        // The stored definition is what bindOverlays later uses to match each box to a picture.
        view.overlays.push_back({&o, box});
    }
}

void buildDesktopPage(QWidget *page, ComponentPagesView &view)
{
    keyboardNote(page, "LigneClavier02");
    ComponentPagesView::MenuBarFrame &menuBar = view.menuBar;
    QGroupBox *bar = frame(page, "STitre04", QRect(kFrameX, 64, kFrameWidth, 132), QStringLiteral("Sélection de la barre de menu:"));
    wrappedLabel(bar, "Ligne03001", QRect(8, 20, 456, 30), QStringLiteral("Nom du fichier: qbmenu.bmp\nTaille (en pixel): 256x 24"));
    menuBar.list = dropDown(bar, "CbBarreMenu", QRect(8, 52, 297, 21));
    menuBar.importButton = button(bar, "CmdImportImageMenu", QRect(312, 50, 152, 25), QStringLiteral("Importer"));
    auto *swap = menuBar.swapBox = new QCheckBox(QStringLiteral("Remplacer le qbmenu.bmp par le qbmenub.bmp"), bar);
    swap->setObjectName(QStringLiteral("CheckAFFsucmenub"));
    swap->setGeometry(8, 78, 456, 20);
    // Starts disabled; bindMenuBar then sets it from the model.
    swap->setEnabled(false);
    // The variant picture sits inside the frame, while the main picture stands in the right-hand
    // column.
    menuBar.variantPicture = new CanvasView(bar, "imgQBMenub", QPoint(8, 102), QSize(256, 24));
    menuBar.picture = new CanvasView(page, "imgQBMenu", QPoint(kPictureX, 64), QSize(256, 24));
    nameAfter(menuBar.list, "CMDHabListe", QStringLiteral("qbmenu.bmp"));
    nameAfter(menuBar.importButton, "CMDPasImporter", QStringLiteral("qbmenu.bmp"));
    nameAfter(menuBar.picture, "CMDHabImage", QStringLiteral("qbmenu.bmp"));
    nameAfter(menuBar.variantPicture, "CMDHabImage", QStringLiteral("qbmenub.bmp"));

    buildScreenFrame(page, 1, view);
    buildScreenFrame(page, 2, view);

    QGroupBox *modes = frame(page, "STitre07", QRect(kFrameX, 432, kFrameWidth, 48), QStringLiteral("Mode d'affichage des deux écrans:"));
    for (std::size_t i = 0; i < kModes.size(); ++i) {
        const ModeButton &m = kModes[i];
        auto *option = new QRadioButton(QLatin1String(m.caption), modes);
        option->setObjectName(QLatin1String(m.name));
        option->setGeometry(m.x, 22, 144, 20);
        option->setChecked(m.mode == Mode::A);
        view.modes[i] = {m.mode, option};
    }
    buildOverlayBoxes(page, 2, view);
}

void buildWindowsPage(QWidget *page, ComponentPagesView &view)
{
    keyboardNote(page, "LigneClavier03");
    buildScreenFrame(page, 3, view);
    buildScreenFrame(page, 4, view);
    buildOverlayBoxes(page, 3, view);
}

} // namespace componentpages

ComponentPages::ComponentPages(const EditorContext &context, const ComponentPagesView &view, QObject *parent)
    : QObject(parent), m_context(context), m_view(view)
{
    // Each screen is bound before bindOverlays, which adds marks to the same canvases.
    for (const ComponentPagesView::ScreenFrame &screen : m_view.screens)
        bindComponent(screen);
    bindMenuBar();
    bindSounds();
    bindModes();

    bindOverlays();

    const SkinModel &model = m_context.model;
    connect(&m_context.session, &editors::EditSession::stepApplied, this, &ComponentPages::forgetUndonePicks);
    connect(&model, &SkinModel::moveZonesChanged, this, &ComponentPages::refreshEnabled);
    connect(&model, &SkinModel::dualScreenModeChanged, this, &ComponentPages::refreshEnabled);
    // Called once here, so the controls match the model before any change signal arrives.
    refreshEnabled();
}

void ComponentPages::bindOverlays()
{
    // The hidden grey band of c_file.bmp and the outlines of the information windows, each
    // shown or hidden by its box.
    for (const ComponentPagesView::ScreenFrame &screen : m_view.screens) {
        CanvasView *view = screen.picture;
        const std::string_view component = skin::kComponents[std::size_t(screen.component)].file;
        std::vector<CanvasView::Mark> marks;
        for (const ComponentPagesView::OverlayBox &overlay : m_view.overlays) {
            const preview::ComponentOverlayDef &o = *overlay.overlay;
            // A mark belongs to a picture when the overlay names that picture's component file,
            // whichever page its box is on.
            if (o.component != component)
                continue;
            // shownWhenTicked inverts a box's meaning: a mark with false is shown while its box is
            // cleared.
            const auto shown = [shownWhenTicked = o.shownWhenTicked](bool ticked) { return ticked == shownWhenTicked; };
            // The mark's position in this picture's list is captured, so each toggle reaches its
            // own mark.
            const int index = int(marks.size());
            // The colour is given full alpha; 0x00FF00 becomes 0xFF00FF00.
            marks.push_back({QRect(o.x, o.y, o.w, o.h), QRgb(0xFF000000u | o.colour), o.filled, shown(overlay.box->isChecked())});
            connect(overlay.box, &QCheckBox::toggled, view, [view, index, shown](bool ticked) {
                view->setMarkVisible(index, shown(ticked));
            });
        }
        // A picture with no matching overlay keeps the marks it already has.
        if (!marks.empty())
            view->setMarks(std::move(marks));
    }
}

QString ComponentPages::text(const char *key) const
{
    return m_context.texts.text(QLatin1String(key));
}

void ComponentPages::bindComponent(const ComponentPagesView::ScreenFrame &screen)
{
    const int component = screen.component;
    const SkinModel &model = m_context.model;
    editors::EditSession &session = m_context.session;

    CanvasView *view = screen.picture;
    view->bind(model, component);
    connect(view, &CanvasView::fileDropped, this,
            [this, component](const QString &path) { importPictureFile(component, path, false); });
    connect(view, &CanvasView::arrowKey, this, [this, component](QPoint direction, bool fine) {
        // A fine move is always one pixel; otherwise it moves by the component's current step.
        // With step 5 and direction (0, -1), the picture moves by (0, -5).
        const int step = fine ? 1 : m_context.model.moveStep(component);
        m_context.session.movePictureBy(component, direction * step);
    });
    // One drag is one step, however many moves it makes.
    connect(view, &CanvasView::dragStarted, &session, &editors::EditSession::beginGesture);
    connect(view, &CanvasView::dragFinished, &session, &editors::EditSession::endGesture);
    // Each delta is applied as it arrives, inside the gesture opened by dragStarted.
    connect(view, &CanvasView::dragged, this, [this, component](QPoint delta) { m_context.session.movePictureBy(component, delta); });

    connect(screen.importButton, &QPushButton::clicked, this, [this, component] { importPicture(component, false); });
    connect(screen.scaledImportButton, &QPushButton::clicked, this, [this, component] { importPicture(component, true); });
    QComboBox *list = screen.list;
    connect(list, &QComboBox::activated, this, [this, component, list](int index) {
        pick(component, list->itemText(index));
    });
    connect(screen.pad, &MovePad::moved, this,
            [this, component](editors::Direction direction) { m_context.session.movePicture(component, direction); });
    connect(screen.pad, &MovePad::centred, this, [this, component] { m_context.session.centrePicture(component); });

    QSlider *slider = screen.stepSlider;
    // Set before valueChanged is connected, so this start value makes no edit.
    slider->setValue(model.moveStep(component));
    connect(slider, &QSlider::valueChanged, this, [this, component](int value) { m_context.session.setMoveStep(component, value); });
    // A slider held and dragged is one step.
    connect(slider, &QSlider::sliderPressed, &session, &editors::EditSession::beginGesture);
    connect(slider, &QSlider::sliderReleased, &session, &editors::EditSession::endGesture);
    // Changes for other components are ignored, and QSlider emits nothing when the value is
    // unchanged, so the model's echo of a slider move ends here.
    connect(&model, &SkinModel::moveStepChanged, slider, [slider, component](int index, int step) {
        if (index == component)
            slider->setValue(step);
    });
}

void ComponentPages::bindMenuBar()
{
    const SkinModel &model = m_context.model;
    const ComponentPagesView::MenuBarFrame &bar = m_view.menuBar;
    bar.picture->bind(model, kBar);
    // Only the main picture accepts drops; the variant picture is bound for display only.
    connect(bar.picture, &CanvasView::fileDropped, this, &ComponentPages::importMenuBarFile);
    bar.variantPicture->bind(model, kBarVariant);
    connect(bar.importButton, &QPushButton::clicked, this, &ComponentPages::importMenuBar);
    QComboBox *list = bar.list;
    connect(list, &QComboBox::activated, this, [this, list](int index) { pick(kBar, list->itemText(index)); });
    QCheckBox *swap = bar.swapBox;
    // The box shows the document; a click is the one way it changes it.
    connect(swap, &QCheckBox::clicked, this, [this](bool ticked) { m_context.session.swapMenuBars(ticked); });
    // The model's swap state drives both enabled and ticked; it is applied now and on each change.
    const auto show = [swap, &model] {
        swap->setEnabled(model.menuBarSwap().enabled);
        swap->setChecked(model.menuBarSwap().ticked);
    };
    connect(&model, &SkinModel::menuBarSwapChanged, swap, show);
    show();
}

void ComponentPages::bindSounds()
{
    for (const ComponentPagesView::SoundFrame &frame : m_view.sounds) {
        const editors::Sound sound = frame.sound;
        connect(frame.importButton, &QPushButton::clicked, this, [this, sound] { importSound(sound); });
        connect(frame.testButton, &QPushButton::clicked, this, [this, sound] { testSound(sound); });
        QComboBox *list = frame.list;
        connect(list, &QComboBox::activated, this,
                [this, sound, list](int index) { pickSound(sound, list->itemText(index)); });
        // FileDrops on the whole frame imports a dropped file as this frame's sound.
        auto *drops = new FileDrops(frame.frame);
        connect(drops, &FileDrops::dropped, this, [this, sound](const QString &path) { importSoundFile(sound, path); });
    }
    // The position follows while a sound may be playing; the stop button ends that.
    auto *timer = m_playerTimer = new QTimer(this);
    // Polls progress four times a second while running.
    timer->setInterval(250);
    connect(timer, &QTimer::timeout, this, &ComponentPages::refreshPlayer);
    connect(m_view.player.playButton, &QPushButton::clicked, this, [this] {
        // The sound last played, else the start-up sound.
        QString path = m_lastPlayed;
        // Falls back when nothing has been played yet or the last file is gone; an empty fallback
        // plays nothing.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            path = editors::soundToTest(m_context.model, editors::Sound::Startup);
        if (!path.isEmpty())
            play(path);
    });
    connect(m_view.player.stopButton, &QPushButton::clicked, this, [this, timer] {
        m_context.services.stopSound();
        timer->stop();
        refreshPlayer();
    });
}

void ComponentPages::bindModes()
{
    for (const ComponentPagesView::ModeOption &m : m_view.modes) {
        QRadioButton *option = m.button;
        const Mode mode = m.mode;
        connect(option, &QRadioButton::clicked, this, [this, mode] { m_context.session.chooseDualScreenMode(mode); });
        // Each button follows the model's mode, so a mode set by an undo or a loaded skin is shown
        // too.
        connect(&m_context.model, &SkinModel::dualScreenModeChanged, option,
                [option, mode](Mode now) { option->setChecked(now == mode); });
    }
}

void ComponentPages::forgetUndonePicks(const EditReport &report)
{
    // A list whose pick an undo or a redo changed no longer says what the document holds.
    for (const ComponentPagesView::ScreenFrame &screen : m_view.screens) {
        if (report.changed(screen.component))
            screen.list->setCurrentIndex(-1);
    }
    // A change to either menu-bar component clears the single menu-bar list.
    if (report.changed(kBar) || report.changed(kBarVariant))
        m_view.menuBar.list->setCurrentIndex(-1);
    for (const ComponentPagesView::SoundFrame &frame : m_view.sounds) {
        const std::size_t i = std::size_t(frame.sound);
        // Sounds are compared by path rather than by report: a list keeps its pick only while the
        // model's path still equals the one pickSound recorded.
        if (editors::soundPath(m_context.model, frame.sound) != m_pickedSounds[i])
            frame.list->setCurrentIndex(-1);
    }
}

void ComponentPages::playIfAsked(const EditReport &report)
{
    // The session's report names a file when the edit should be heard; an empty name plays
    // nothing.
    if (!report.play.isEmpty())
        play(report.play);
}

void ComponentPages::play(const QString &path)
{
    // Remembered so the play button can replay it.
    m_lastPlayed = path;
    m_context.services.playSound(path);
    // The timer exists only once bindSounds has run.
    if (m_playerTimer)
        m_playerTimer->start();
    refreshPlayer();
}

void ComponentPages::refreshEnabled()
{
    const SkinModel &model = m_context.model;
    for (const ComponentPagesView::ScreenFrame &screen : m_view.screens) {
        // The pad follows editability alone, while its zones and the step slider also need active
        // move zones; non-editable pictures refuse drops.
        const bool editable = editors::isEditable(model, screen.component);
        const bool active = model.moveZonesActive(screen.component);
        screen.pad->setZonesActive(active);
        screen.pad->setEnabled(editable);
        screen.stepSlider->setEnabled(active && editable);
        for (QWidget *w : std::initializer_list<QWidget *>{screen.importButton, screen.scaledImportButton, screen.list})
            w->setEnabled(editable);
        screen.picture->setAcceptDrops(editable);
    }
}

void ComponentPages::refreshPlayer()
{
    const Services::SoundProgress progress = m_context.services.soundProgress();
    QSlider *position = m_view.player.position;
    // The slider counts tenths of a second: a duration of 83 400 ms gives a range of 0 to 834, and
    // a negative duration gives 0.
    position->setRange(0, int(qMax<qint64>(progress.durationMs, 0) / 100));
    position->setValue(int(progress.positionMs / 100));
    const qint64 seconds = progress.positionMs / 1000;
    // Minutes and two-digit seconds, so 75 000 ms shows as 1:15.
    m_view.player.time->setText(QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

std::optional<QString> ComponentPages::askPicture()
{
    const std::optional<QString> path = m_context.services.openFileDialog(
        dialogTitle(TitlePrefix::PalomirQbx1, text("Code01024")), m_pictureFolder,
        pictureFilter(m_context.texts));
    // The next picture dialog starts in the folder of the last chosen file; a cancel keeps the
    // previous folder.
    if (path)
        m_pictureFolder = QFileInfo(*path).absolutePath();
    return path;
}

void ComponentPages::importPicture(int component, bool scaled)
{
    // The pad goes inactive before the dialog, and stays so on a cancel.
    importAndTell(m_context, component, [this] { return askPicture(); }, scaled);
}

void ComponentPages::importPictureFile(int component, const QString &path, bool scaled)
{
    // Canvas drops come here with no dialog, and always unscaled.
    tellImport(m_context, m_context.session.importPictureFile(component, path, scaled), path);
}

void ComponentPages::importMenuBar()
{
    if (const std::optional<QString> path = askPicture())
        importMenuBarFile(*path);
}

void ComponentPages::importMenuBarFile(const QString &path)
{
    // Shared by the import button, after its dialog, and by drops on the main menu-bar picture.
    tellImport(m_context, m_context.session.importMenuBar(path), path);
}

void ComponentPages::pick(int component, const QString &entry)
{
    m_context.session.pickComponent(component, entry);
}

void ComponentPages::importSound(editors::Sound sound)
{
    const std::optional<QString> path = m_context.services.openFileDialog(
        dialogTitle(TitlePrefix::PalomirQbx1, text("Code01026")), m_soundFolder,
        text("Code01027") + QStringLiteral(" (%1)|%1").arg(QStringLiteral(
                                 "*.mp3;*.wav;*.flac;*.ogg;*.oga;*.opus;*.aif;*.aiff")));
    if (!path)
        return;
    // The folder is remembered only once a file has been chosen.
    m_soundFolder = QFileInfo(*path).absolutePath();
    importSoundFile(sound, *path);
}

void ComponentPages::importSoundFile(editors::Sound sound, const QString &path)
{
    const EditReport report = m_context.session.importSound(sound, path);
    // A failed import is reported only when the path names an existing file, and whatever the
    // report asks to play is still played.
    if (!report.ok() && QFileInfo(path).isFile())
        m_context.services.notify(QStringLiteral("Palomir: Error"),
                                  text("Code09506") + QStringLiteral(" :\n") + QDir::toNativeSeparators(path));
    playIfAsked(report);
}

void ComponentPages::pickSound(editors::Sound sound, const QString &entry)
{
    const EditReport report = m_context.session.pickSound(sound, entry);
    // The model's path after the pick is recorded for forgetUndonePicks to compare against.
    m_pickedSounds[std::size_t(sound)] = editors::soundPath(m_context.model, sound);
    playIfAsked(report);
}

void ComponentPages::testSound(editors::Sound sound)
{
    // Plays the model's test file for this sound; an empty path plays nothing.
    const QString path = editors::soundToTest(m_context.model, sound);
    if (!path.isEmpty())
        play(path);
}
