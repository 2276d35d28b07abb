/*
 * Builds the photo workshop's three option pages and connects their controls to the display
 * options, the photo scene, the window's markers and the shared calibration state. buildPages
 * creates the widgets and returns only pointers in a PhotoPagesView; PhotoWindow keeps that view,
 * and PhotoWorkshop holds a reference to it, so the window must outlive the workshop. Each marker
 * handler reads the window's current markers, changes one field and writes them back, so the other
 * fields stay as they were. The colour channels keep slider, number box, swatch and hex box in
 * step, and m_typedChannel stops a slider from rewriting the box being typed in.
 */
#include "gui/PhotoWorkshop.h"

#include "editors/ColourEditor.h"
#include "i18n/DialogTitle.h"
#include "platform/StringView.h"
#include "app/AppState.h"
#include "app/OptionsCommands.h"
#include "gui/Controls.h"
#include "gui/DisplayOptionsControls.h"
#include "gui/PhotoWindow.h"
#include "gui/TabControl.h"
#include "i18n/InterfaceTexts.h"
#include "preview/ClockPicture.h"
#include "photo/ConsoleColours.h"
#include "photo/Screenshot.h"
#include "platform/Picture.h"
#include "platform/Services.h"
#include "preview/PreviewScenes.h"
#include "skin/Color.h"
#include "skin/SkinModel.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

using namespace preview;

namespace {

// Names and positions a widget the caller has already created with its parent, and returns it, so
// creation, naming and placement fit in one expression.
template <typename T>
T *place(T *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// The marker colour's three channels: slider, its box and its caption.
struct ChannelDef {
    const char *slider;
    const char *box;
    const char *caption;
};
// The order is red, green, blue; buildPages and PhotoWorkshop index the channels by this position,
// and sliderMoved packs them into qRgb in the same order.
constexpr ChannelDef kChannels[] = {
    {"Rouge01", "Rouge01a", "R/R"},
    {"Vert01", "Vert01a", "V/G"},
    {"Bleu01", "Bleu01a", "B/B"},
};

// The marker boxes: which marker each shows.
struct MarkerBoxDef {
    const char *box;
    const char *caption;
    bool preview::PhotoMarkers::*shown;
};
// Each entry holds a pointer to a bool member of PhotoMarkers, so a box's toggle handler sets
// exactly that field through markers.*shown without knowing which box it is.
constexpr MarkerBoxDef kMarkerBoxes[] = {
    {"ChekAFF12", "Title", &PhotoMarkers::showTitle},
    {"ChekAFF11", "Author", &PhotoMarkers::showAuthor},
    {"ChekAFF07", "Palomir", &PhotoMarkers::showPalomir},
};

} // namespace

namespace photoworkshop {

// Lays out each page top-down with a running y, so a row added above moves every later row; the
// widgets belong to their tab surfaces and only pointers are returned.
PhotoPagesView buildPages(TabControl *tabs)
{
    using namespace controls;
    PhotoPagesView view;
    // Page 1: the display options.
    QWidget *options = tabs->surface(0);
    // buildOptionBoxes returns the height its boxes took; the two groups below are offset by it,
    // so more boxes push them down instead of overlapping them.
    const int used = displayoptions::buildOptionBoxes(options, OptionSide::Photo, QPoint(8, 32), 1, 206, view.options);
    displayoptions::buildMenuPositionGroup(options, QPoint(4, 36 + used), 206, view.options);
    displayoptions::buildProgressGroup(options, QPoint(4, 88 + used), 206, view.options);

    // Page 2: modes, the clock picture, console colours, markers and their colour.
    QWidget *look = tabs->surface(1);
    int y = 32;
    // One radio button per kPhotoModes entry, 18 pixels apart; with n modes the clock button lands
    // at y = 32 + 18n + 2.
    for (std::size_t i = 0; i < kPhotoModes.size(); ++i) {
        const PhotoModeDef &mode = kPhotoModes[i];
        // The name has data() and size() but place takes a const char *, so it is copied into a
        // null-terminated QByteArray; that temporary lives to the end of the full expression, past
        // place's setObjectName.
        auto *option = place(new QRadioButton(fromUtf8View(mode.caption), look),
                             QByteArray(mode.button.data(), qsizetype(mode.button.size())).constData(), QRect(8, y, 198, 17));
        // Only Standard starts checked; later mode changes reach the buttons through
        // PhotoWorkshop::showMode.
        option->setChecked(mode.mode == PhotoMode::Standard);
        view.modes[i] = {mode.mode, option};
        y += 18;
    }
    view.clockButton = button(look, "CmdOpenImgHorlog", QRect(8, y + 2, 198, 23), QStringLiteral("Ouvrir un screenshot de l'horloge"));
    view.consoleColours = dropDown(look, "CbColorDS", QRect(8, y + 32, 198, 21));
    int x = 8;
    // Three boxes side by side, 66 pixels apart (x = 8, 74, 140), all ticked at the start.
    for (std::size_t i = 0; i < std::size(kMarkerBoxes); ++i) {
        const MarkerBoxDef &marker = kMarkerBoxes[i];
        QCheckBox *box = place(new QCheckBox(QLatin1String(marker.caption), look), marker.box, QRect(x, y + 60, 66, 17));
        box->setChecked(true);
        view.markers[i] = {marker.shown, box};
        x += 66;
    }
    // Skips the clock button, the console drop-down and the marker boxes before the colour
    // channels.
    y += 84;
    // Each channel gets a caption, a slider over 0–255 and a number box, both starting at the
    // middle value 128.
    for (std::size_t i = 0; i < std::size(kChannels); ++i) {
        const ChannelDef &channel = kChannels[i];
        label(look, "", QRect(8, y + 2, 28, 17), QLatin1String(channel.caption));
        auto *slider = place(new QSlider(Qt::Horizontal, look), channel.slider, QRect(38, y, 118, 21));
        slider->setRange(0, 255);
        slider->setValue(128);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        view.channels[i] = {slider, place(new QLineEdit(QStringLiteral("128"), look), channel.box, QRect(162, y, 44, 21))};
        y += 24;
    }
    // The swatch starts as grey 808080, matching each slider's 128 and PhotoWorkshop's m_swatch;
    // the hex box starts at 000000 and is rewritten only when a slider moves.
    view.swatch = controls::picture(look, "Couleur01", QRect(8, y + 4, 60, 21), true);
    setBackground(view.swatch, 0x808080);
    view.hex = place(new QLineEdit(QStringLiteral("000000"), look), "TailleSC", QRect(76, y + 4, 80, 21));

    // Page 3: the screenshot calibration and the options save.
    QWidget *calibration = tabs->surface(2);
    heading(calibration, "STitre31", QRect(8, 32, 198, 21), QStringLiteral("Calibrage du Screenshot"));
    label(calibration, "Ligne10001", QRect(8, 62, 100, 17), QStringLiteral("Axe Y"));
    // The calibration labels start with fixed texts; PhotoWorkshop replaces them with the state's
    // values through showCalibration.
    view.calibrationY = label(calibration, "TcalibrageY", QRect(112, 62, 94, 17), QStringLiteral("-29"));
    view.upButton = button(calibration, "CMD67a", QRect(8, 82, 97, 23), QStringLiteral("Haut (-)"));
    view.downButton = button(calibration, "CMD68a", QRect(109, 82, 97, 23), QStringLiteral("Bas (+)"));
    label(calibration, "Ligne10002", QRect(8, 116, 100, 17), QStringLiteral("Axe X"));
    view.calibrationX = label(calibration, "TcalibrageX", QRect(112, 116, 94, 17), QStringLiteral("-3"));
    view.leftButton = button(calibration, "CMD67b", QRect(8, 136, 97, 23), QStringLiteral("Gauche (-)"));
    view.rightButton = button(calibration, "CMD68b", QRect(109, 136, 97, 23), QStringLiteral("Droite (+)"));
    view.defaultCalibrationButton = button(calibration, "CmdCalibrageDefaut", QRect(8, 172, 198, 23), QStringLiteral("Défaut"));
    view.saveOptionsButton = button(calibration, "CmdSaveOptionsINI", QRect(8, 204, 198, 23), QStringLiteral("Enregistrer"));
    return view;
}

} // namespace photoworkshop

// The page-1 options are wired by the DisplayOptionsBinding this object owns; everything else is
// connected here with this as the context object, so the connections end when the workshop is
// destroyed.
PhotoWorkshop::PhotoWorkshop(const EditorContext &context, PhotoWindow &window, DisplayOptions &options)
    : m_c(context), m_window(window), m_pages(window.pages()), m_options(options)
{
    const PhotoPagesView &pages = m_pages;
    m_binding = std::make_unique<DisplayOptionsBinding>(pages.options, OptionSide::Photo, m_options);
    // Generic lambda that takes any callable, so each button below is wired in one line.
    const auto onClick = [this](QAbstractButton *button, auto action) {
        connect(button, &QAbstractButton::clicked, this, action);
    };

    // Modes, and the built-in clock picture until the user gives one.
    m_c.scenes.scene(SceneWindow::Photo).setPicture(QStringLiteral("ImgHorlogeHaut"), builtInClockPicture());
    for (const PhotoPagesView::ModeOption &mode : pages.modes) {
        const PhotoMode which = mode.mode;
        // A click only asks DisplayOptions for the mode; the buttons are set back through
        // photoModeChanged and showMode, so a mode set from anywhere else shows as well.
        onClick(mode.button, [this, which] { m_options.setPhotoMode(which); });
    }
    connect(&m_options, &DisplayOptions::photoModeChanged, this, &PhotoWorkshop::showMode);
    onClick(pages.clockButton, [this] { importClockPicture(); });

    QComboBox *colours = pages.consoleColours;
    // activated is emitted for the user's choice, not when items are added or the index is set in
    // code, so filling the list loads no console picture.
    connect(colours, &QComboBox::activated, this, [this, colours](int index) { chooseConsole(colours->itemText(index)); });

    // Markers: shown by their boxes, texts following the skin's title and author.
    for (const PhotoPagesView::MarkerBox &marker : pages.markers) {
        const auto shown = marker.shown;
        // Read, change one flag, write back: the other markers, the texts and the colour are kept.
        connect(marker.box, &QCheckBox::toggled, this, [this, shown](bool on) {
            PhotoMarkers markers = m_window.markers();
            markers.*shown = on;
            m_window.setMarkers(markers);
        });
    }
    // Only the Title and Author settings reach the markers; other setting changes do nothing here.
    connect(&m_c.model, &SkinModel::settingChanged, this, [this](const QString &name) {
        if (name == QLatin1String("Title") || name == QLatin1String("Author"))
            updateMarkers();
    });
    // Fills the marker texts once from the current skin, since settingChanged only covers later
    // edits.
    updateMarkers();

    // The marker colour.
    for (int i = 0; i < 3; ++i) {
        const PhotoPagesView::Channel &channel = pages.channels[std::size_t(i)];
        // All three sliders share sliderMoved, which reads every slider rather than only the one
        // that moved.
        connect(channel.slider, &QSlider::valueChanged, this, &PhotoWorkshop::sliderMoved);
        // textChanged is also emitted by setText; sliderMoved and channelDone block these boxes'
        // signals while they rewrite them, so only the user's edits reach channelTyped.
        connect(channel.box, &QLineEdit::textChanged, this, [this, i] { channelTyped(i); });
        // On leaving the box its text is brought back to the slider's value, so a partial or
        // unreadable entry does not stay.
        connect(channel.box, &QLineEdit::editingFinished, this, [this, i] { channelDone(i); });
    }
    // The markers take m_swatch when the hex text changes, which sliderMoved causes after setting
    // m_swatch; the hex text itself is never read.
    connect(pages.hex, &QLineEdit::textChanged, this, [this] {
        PhotoMarkers markers = m_window.markers();
        markers.colour = m_swatch;
        m_window.setMarkers(markers);
    });

    // Calibration and the options save.
    onClick(pages.upButton, [this] { m_c.state.CalibrageY = screenshot::calibrationMinus(m_c.state.CalibrageY); showCalibration(); });
    onClick(pages.downButton, [this] { m_c.state.CalibrageY = screenshot::calibrationPlus(m_c.state.CalibrageY); showCalibration(); });
    onClick(pages.leftButton, [this] { m_c.state.CalibrageX = screenshot::calibrationMinus(m_c.state.CalibrageX); showCalibration(); });
    onClick(pages.rightButton, [this] { m_c.state.CalibrageX = screenshot::calibrationPlus(m_c.state.CalibrageX); showCalibration(); });
    onClick(pages.defaultCalibrationButton, [this] {
        m_c.state.CalibrageY = screenshot::kDefaultCalibrageY;
        m_c.state.CalibrageX = screenshot::kDefaultCalibrageX;
        showCalibration();
    });
    onClick(pages.saveOptionsButton, [this] { saveOptions(); });

    // These buttons sit on the window below the tabs, not on the pages, so they come from the
    // window's commands.
    const PhotoWindow::Commands &commands = m_window.commands();
    onClick(commands.screenshotButton, [this] { takeScreenshot(); });
    onClick(commands.copyButton, [this] { copyPicture(); });
    onClick(commands.screenshotFolderButton, [this] { screenshot::openFolder(m_c.services, m_c.texts, m_c.paths); });
}

PhotoWorkshop::~PhotoWorkshop() = default;

// Looks up an interface text by key in the context's texts.
QString PhotoWorkshop::text(const char *key) const
{
    return m_c.texts.text(QLatin1String(key));
}

void PhotoWorkshop::chooseConsole(const QString &name)
{
    // The current console picture is passed along with the name; setConsolePicture rebuilds the
    // background, and fillStrips must follow because the strips keep their old rows until it runs.
    m_window.setConsolePicture(photo::consolePicture(m_c.paths, name, m_window.consolePicture()));
    m_window.fillStrips();
}

void PhotoWorkshop::importClockPicture()
{
    const std::optional<QString> file =
        m_c.services.openFileDialog(dialogTitle(TitlePrefix::PalomirQbx1, text("Code01024")), QString(),
                                    pictureFilter(m_c.texts));
    // A cancelled dialog gives no file and changes nothing.
    if (!file)
        return;
    // A picture that cannot be read leaves the old one and the mode, and says so.
    const PictureResult clock = picture::load(*file);
    if (!clock.ok()) {
        m_c.services.notify(QStringLiteral("Palomir: Error"),
                            text("Code09003") + QStringLiteral(" :\n") + QDir::toNativeSeparators(*file));
        return;
    }
    // Only after a good load is the scene's picture replaced and the mode switched to Clock; the
    // mode change reaches showMode, which ticks the Clock button.
    m_c.scenes.scene(SceneWindow::Photo).setPicture(QStringLiteral("ImgHorlogeHaut"), clock.image);
    m_options.setPhotoMode(PhotoMode::Clock);
}

// Ticks the button of the given mode with its signals blocked, so nothing connected to it reacts;
// the other radio buttons on the page are unticked by Qt's auto-exclusivity.
void PhotoWorkshop::showMode(PhotoMode mode)
{
    for (const PhotoPagesView::ModeOption &option : m_pages.modes) {
        if (option.mode != mode)
            continue;
        const QSignalBlocker blocker(option.button);
        option.button->setChecked(true);
    }
}

// Copies the skin's Title and Author settings into the markers, keeping their shown flags and
// colour.
void PhotoWorkshop::updateMarkers()
{
    PhotoMarkers markers = m_window.markers();
    markers.title = m_c.model.setting(QStringLiteral("Title"));
    markers.author = m_c.model.setting(QStringLiteral("Author"));
    m_window.setMarkers(markers);
}

// Example: sliders at 255, 0 and 128 give m_swatch = qRgb(255, 0, 128), paint the swatch with it
// and set the hex box from those three bytes.
void PhotoWorkshop::sliderMoved()
{
    int rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        const PhotoPagesView::Channel &channel = m_pages.channels[std::size_t(i)];
        rgb[i] = channel.slider->value();
        // The box being typed in is skipped so the user's text, such as "007", is not turned into
        // "7" mid-edit; other boxes are rewritten only when their text differs, with signals
        // blocked so channelTyped does not run again.
        if (i != m_typedChannel && channel.box->text() != QString::number(rgb[i])) {
            const QSignalBlocker blocker(channel.box);
            channel.box->setText(QString::number(rgb[i]));
        }
    }
    m_swatch = qRgb(rgb[0], rgb[1], rgb[2]);
    controls::setBackground(m_pages.swatch, m_swatch);
    m_pages.hex->setText(RgbToHexRgb(RgbBytes{quint8(rgb[0]), quint8(rgb[1]), quint8(rgb[2])}));
}

void PhotoWorkshop::channelTyped(int channel)
{
    // Read as typed; the text stays the user's until they are done.
    const std::optional<int> value = editors::channelOfText(m_pages.channels[std::size_t(channel)].box->text());
    // An unreadable text leaves the slider as it is; channelDone puts the slider's value back when
    // the box is left.
    if (!value)
        return;
    // setValue calls sliderMoved before it returns, so m_typedChannel is set only for that call;
    // if the value is unchanged no signal is emitted and nothing else updates.
    m_typedChannel = channel;
    m_pages.channels[std::size_t(channel)].slider->setValue(*value);
    m_typedChannel = -1;
}

void PhotoWorkshop::channelDone(int channel)
{
    const PhotoPagesView::Channel &c = m_pages.channels[std::size_t(channel)];
    const QString shown = QString::number(c.slider->value());
    // Example: a box left showing "007" or a rejected text is reset to "7" or to the slider's last
    // value, with signals blocked so channelTyped does not run.
    if (c.box->text() != shown) {
        const QSignalBlocker blocker(c.box);
        c.box->setText(shown);
    }
}

void PhotoWorkshop::showCalibration()
{
    // Shows the values stored in the shared state.
    showCalibration(m_c.state.CalibrageY, m_c.state.CalibrageX);
}

void PhotoWorkshop::showCalibration(int calibrageY, int calibrageX)
{
    m_pages.calibrationY->setText(QString::number(calibrageY));
    m_pages.calibrationX->setText(QString::number(calibrageX));
}

// Finds the box for the program's-name marker, ticks it every time and lets the user untick it
// only when custom is false; the tick emits toggled, which shows that marker.
void PhotoWorkshop::followIconOption(bool custom)
{
    for (const PhotoPagesView::MarkerBox &marker : m_pages.markers) {
        if (marker.shown != &PhotoMarkers::showPalomir)
            continue;
        marker.box->setEnabled(!custom);
        marker.box->setChecked(true);
    }
}

void PhotoWorkshop::saveOptions()
{
    // Refreshes the labels first so they match the values that are saved.
    showCalibration();
    // The same save as the options window's "Enregistrer", read-back check included.
    optionscommands::saveOptions(m_c.state, m_c.paths, m_c.services, m_c.texts);
}

void PhotoWorkshop::takeScreenshot()
{
    // The screenshot is the window's composed picture, given the skin's Title setting as well.
    screenshot::take(m_c.services, m_c.texts, m_c.state, m_c.paths, m_c.model.setting(QStringLiteral("Title")),
                     m_window.picture());
}

void PhotoWorkshop::copyPicture()
{
    ::copyPicture(m_c, m_window.picture());
}
