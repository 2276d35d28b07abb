#include "gui/PhotoWorkshop.h"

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
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

using namespace preview;

namespace {

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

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
constexpr MarkerBoxDef kMarkerBoxes[] = {
    {"ChekAFF12", "Title", &PhotoMarkers::showTitle},
    {"ChekAFF11", "Author", &PhotoMarkers::showAuthor},
    {"ChekAFF07", "Palomir", &PhotoMarkers::showPalomir},
};

} // namespace

namespace photoworkshop {

void buildPages(TabControl *tabs)
{
    using namespace controls;
    // Page 1: the display options.
    QWidget *options = tabs->surface(0);
    const int used = displayoptions::buildOptionBoxes(options, OptionSide::Photo, QPoint(8, 32), 1, 206);
    displayoptions::buildMenuPositionGroup(options, QPoint(4, 36 + used), 206);
    displayoptions::buildProgressGroup(options, QPoint(4, 88 + used), 206);

    // Page 2: modes, the clock picture, console colours, markers and their colour.
    QWidget *look = tabs->surface(1);
    int y = 32;
    for (const PhotoModeDef &mode : kPhotoModes) {
        auto *option = place(new QRadioButton(fromView(mode.caption), look),
                             QByteArray(mode.button.data(), qsizetype(mode.button.size())).constData(), QRect(8, y, 198, 17));
        option->setChecked(mode.mode == PhotoMode::Standard);
        y += 18;
    }
    button(look, "CmdOpenImgHorlog", QRect(8, y + 2, 198, 23), QStringLiteral("Ouvrir un screenshot de l'horloge"));
    dropDown(look, "CbColorDS", QRect(8, y + 32, 198, 21));
    int x = 8;
    for (const MarkerBoxDef &marker : kMarkerBoxes) {
        place(new QCheckBox(QLatin1String(marker.caption), look), marker.box, QRect(x, y + 60, 66, 17))->setChecked(true);
        x += 66;
    }
    y += 84;
    for (const ChannelDef &channel : kChannels) {
        label(look, "", QRect(8, y + 2, 28, 17), QLatin1String(channel.caption));
        auto *slider = place(new QSlider(Qt::Horizontal, look), channel.slider, QRect(38, y, 118, 21));
        slider->setRange(0, 255);
        slider->setValue(128);
        slider->setSingleStep(1);
        slider->setPageStep(5);
        place(new QLineEdit(QStringLiteral("128"), look), channel.box, QRect(162, y, 44, 21));
        y += 24;
    }
    QLabel *swatch = controls::picture(look, "Couleur01", QRect(8, y + 4, 60, 21), true);
    setBackground(swatch, 0x808080);
    place(new QLineEdit(QStringLiteral("000000"), look), "TailleSC", QRect(76, y + 4, 80, 21));

    // Page 3: the screenshot calibration and the options save.
    QWidget *calibration = tabs->surface(2);
    heading(calibration, "STitre31", QRect(8, 32, 198, 21), QStringLiteral("Calibrage du Screenshot"));
    label(calibration, "Ligne10001", QRect(8, 62, 100, 17), QStringLiteral("Axe Y"));
    label(calibration, "TcalibrageY", QRect(112, 62, 94, 17), QStringLiteral("-29"));
    button(calibration, "CMD67a", QRect(8, 82, 97, 23), QStringLiteral("Haut (-)"));
    button(calibration, "CMD68a", QRect(109, 82, 97, 23), QStringLiteral("Bas (+)"));
    label(calibration, "Ligne10002", QRect(8, 116, 100, 17), QStringLiteral("Axe X"));
    label(calibration, "TcalibrageX", QRect(112, 116, 94, 17), QStringLiteral("-3"));
    button(calibration, "CMD67b", QRect(8, 136, 97, 23), QStringLiteral("Gauche (-)"));
    button(calibration, "CMD68b", QRect(109, 136, 97, 23), QStringLiteral("Droite (+)"));
    button(calibration, "CmdCalibrageDefaut", QRect(8, 172, 198, 23), QStringLiteral("Défaut"));
    button(calibration, "CmdSaveOptionsINI", QRect(8, 204, 198, 23), QStringLiteral("Enregistrer"));
}

} // namespace photoworkshop

PhotoWorkshop::PhotoWorkshop(const EditorContext &context, PhotoWindow &window, DisplayOptions &options)
    : m_c(context), m_window(window), m_options(options)
{
    PhotoWindow &w = m_window;
    m_binding = std::make_unique<DisplayOptionsBinding>(&w, OptionSide::Photo, m_options);
    const auto onClick = [&](const char *name, auto action) {
        if (auto *button = w.findChild<QAbstractButton *>(QLatin1String(name)))
            connect(button, &QAbstractButton::clicked, this, action);
    };

    // Modes, and the built-in clock picture until the user gives one.
    m_c.scenes.scene(SceneWindow::Photo).setPicture(QStringLiteral("ImgHorlogeHaut"), builtInClockPicture());
    for (const PhotoModeDef &mode : kPhotoModes) {
        const PhotoMode which = mode.mode;
        onClick(QByteArray(mode.button.data(), qsizetype(mode.button.size())).constData(),
                [this, which] { m_options.setPhotoMode(which); });
    }
    connect(&m_options, &DisplayOptions::photoModeChanged, this, &PhotoWorkshop::showMode);
    onClick("CmdOpenImgHorlog", [this] { importClockPicture(); });

    if (auto *colours = w.findChild<QComboBox *>(QStringLiteral("CbColorDS")))
        connect(colours, &QComboBox::activated, this, [this, colours](int index) { chooseConsole(colours->itemText(index)); });

    // Markers: shown by their boxes, texts following the skin's title and author.
    for (const MarkerBoxDef &marker : kMarkerBoxes) {
        if (auto *box = w.findChild<QCheckBox *>(QLatin1String(marker.box))) {
            const auto shown = marker.shown;
            connect(box, &QCheckBox::toggled, this, [this, shown](bool on) {
                PhotoMarkers markers = m_window.markers();
                markers.*shown = on;
                m_window.setMarkers(markers);
            });
        }
    }
    connect(&m_c.model, &SkinModel::settingChanged, this, [this](const QString &name) {
        if (name == QLatin1String("Title") || name == QLatin1String("Author"))
            updateMarkers();
    });
    updateMarkers();

    // The marker colour.
    for (int i = 0; i < 3; ++i) {
        if (auto *slider = w.findChild<QSlider *>(QLatin1String(kChannels[i].slider)))
            connect(slider, &QSlider::valueChanged, this, &PhotoWorkshop::sliderMoved);
        if (auto *box = w.findChild<QLineEdit *>(QLatin1String(kChannels[i].box)))
            connect(box, &QLineEdit::textChanged, this, [this, i] { channelTyped(i); });
    }
    if (auto *hex = w.findChild<QLineEdit *>(QStringLiteral("TailleSC"))) {
        connect(hex, &QLineEdit::textChanged, this, [this] {
            PhotoMarkers markers = m_window.markers();
            markers.colour = m_swatch;
            m_window.setMarkers(markers);
        });
    }

    // Calibration and the options save.
    onClick("CMD67a", [this] { m_c.state.CalibrageY = screenshot::calibrationMinus(m_c.state.CalibrageY); showCalibration(); });
    onClick("CMD68a", [this] { m_c.state.CalibrageY = screenshot::calibrationPlus(m_c.state.CalibrageY); showCalibration(); });
    onClick("CMD67b", [this] { m_c.state.CalibrageX = screenshot::calibrationMinus(m_c.state.CalibrageX); showCalibration(); });
    onClick("CMD68b", [this] { m_c.state.CalibrageX = screenshot::calibrationPlus(m_c.state.CalibrageX); showCalibration(); });
    onClick("CmdCalibrageDefaut", [this] {
        m_c.state.CalibrageY = screenshot::kDefaultCalibrageY;
        m_c.state.CalibrageX = screenshot::kDefaultCalibrageX;
        showCalibration();
    });
    onClick("CmdSaveOptionsINI", [this] { saveOptions(); });

    onClick("CmdScreenshot01", [this] { takeScreenshot(); });
    onClick("CmdCopier01", [this] { copyPicture(); });
    onClick("CmdScreenshot02", [this] { screenshot::openFolder(m_c.services, m_c.texts, m_c.paths); });
}

PhotoWorkshop::~PhotoWorkshop() = default;

QString PhotoWorkshop::text(const char *key) const
{
    return m_c.texts.text(QLatin1String(key));
}

void PhotoWorkshop::chooseConsole(const QString &name)
{
    m_window.setConsolePicture(photo::consolePicture(m_c.paths, name, m_window.consolePicture()));
    m_window.fillStrips();
}

void PhotoWorkshop::importClockPicture()
{
    const std::optional<QString> file =
        m_c.services.openFileDialog(QStringLiteral("Palomir QBX1: ") + text("Code01024"), QString(),
                                    text("Code01025") + QStringLiteral(" (*.jpg;*.bmp)|*.jpg;*.bmp"));
    if (!file)
        return;
    // A picture that cannot be read leaves the old one and the mode.
    const PictureResult clock = picture::load(*file);
    if (!clock.ok())
        return;
    m_c.scenes.scene(SceneWindow::Photo).setPicture(QStringLiteral("ImgHorlogeHaut"), clock.image);
    m_options.setPhotoMode(PhotoMode::Clock);
}

void PhotoWorkshop::showMode(PhotoMode mode)
{
    for (const PhotoModeDef &def : kPhotoModes) {
        if (def.mode != mode)
            continue;
        if (auto *option = m_window.findChild<QRadioButton *>(fromView(def.button))) {
            const QSignalBlocker blocker(option);
            option->setChecked(true);
        }
    }
}

void PhotoWorkshop::updateMarkers()
{
    PhotoMarkers markers = m_window.markers();
    markers.title = m_c.model.setting(QStringLiteral("Title"));
    markers.author = m_c.model.setting(QStringLiteral("Author"));
    m_window.setMarkers(markers);
}

void PhotoWorkshop::sliderMoved()
{
    int rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto *slider = m_window.findChild<QSlider *>(QLatin1String(kChannels[i].slider));
        rgb[i] = slider ? slider->value() : 0;
        if (auto *box = m_window.findChild<QLineEdit *>(QLatin1String(kChannels[i].box))) {
            if (box->text() != QString::number(rgb[i])) {
                const QSignalBlocker blocker(box);
                box->setText(QString::number(rgb[i]));
            }
        }
    }
    m_swatch = qRgb(rgb[0], rgb[1], rgb[2]);
    if (auto *swatch = m_window.findChild<QLabel *>(QStringLiteral("Couleur01")))
        controls::setBackground(swatch, m_swatch);
    if (auto *hex = m_window.findChild<QLineEdit *>(QStringLiteral("TailleSC")))
        hex->setText(RgbToHexRgb(RgbBytes{quint8(rgb[0]), quint8(rgb[1]), quint8(rgb[2])}));
}

void PhotoWorkshop::channelTyped(int channel)
{
    auto *box = m_window.findChild<QLineEdit *>(QLatin1String(kChannels[channel].box));
    auto *slider = m_window.findChild<QSlider *>(QLatin1String(kChannels[channel].slider));
    if (!box || !slider)
        return;
    const photo::ChannelEntry entry = photo::channelFromText(box->text());
    if (!entry.value)
        return;
    if (entry.rewrite) {
        const QSignalBlocker blocker(box);
        box->setText(*entry.rewrite);
    }
    slider->setValue(*entry.value);
}

void PhotoWorkshop::showCalibration()
{
    if (auto *y = m_window.findChild<QLabel *>(QStringLiteral("TcalibrageY")))
        y->setText(QString::number(m_c.state.CalibrageY));
    if (auto *x = m_window.findChild<QLabel *>(QStringLiteral("TcalibrageX")))
        x->setText(QString::number(m_c.state.CalibrageX));
}

void PhotoWorkshop::saveOptions()
{
    showCalibration();
    // The same save as the options window's "Enregistrer", read-back check included.
    optionscommands::saveOptions(m_c.state, m_c.paths, m_c.services, m_c.texts);
}

void PhotoWorkshop::takeScreenshot()
{
    screenshot::take(m_c.services, m_c.texts, m_c.state, m_c.paths, m_c.model.setting(QStringLiteral("Title")),
                     m_window.picture());
}

void PhotoWorkshop::copyPicture()
{
    QGuiApplication::clipboard()->setImage(m_window.picture());
}
