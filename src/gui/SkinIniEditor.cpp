#include "gui/SkinIniEditor.h"

#include "app/AppPaths.h"
#include "app/AppState.h"
#include "editors/EditHistory.h"
#include "editors/ColourKeyRows.h"
#include "editors/ComponentEditing.h"
#include "editors/MenuBackgroundEditor.h"
#include "editors/WindowRectEditor.h"
#include "gui/Controls.h"
#include "gui/PickerView.h"
#include "skin/ShellCheck.h"
#include "gui/SkinIniWindow.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"
#include "skin/SkinKeys.h"
#include "skin/SkinModel.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace {

QString fromView(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

const int kSubmenu = skin::componentIndex("submenu.bmp");

const char *const kRectBoxes[] = {"OverrideX", "OverrideY", "OverrideW", "OverrideH"};
const char *const kZones[] = {"CmdHautsubmenu", "CmdBassubmenu", "CmdGauchesubmenu", "CmdDroitesubmenu"};
constexpr editors::Direction kZoneDirections[] = {editors::Direction::Up, editors::Direction::Down,
                                                  editors::Direction::Left, editors::Direction::Right};

// Sets a box's text only when it differs, so that typing keeps its cursor.
void setTextIfDifferent(QLineEdit *box, const QString &text)
{
    if (box && box->text() != text)
        box->setText(text);
}

} // namespace

SkinIniEditor::SkinIniEditor(const EditorContext &context, SkinIniWindow &window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
    bindKeys();
    bindMixer();
    bindPicker();
    bindRectangles();
    bindMenuBackground();
}

template <typename T>
T *SkinIniEditor::find(const QString &name) const
{
    return m_window.findChild<T *>(name);
}

// --- Key boxes ---------------------------------------------------------------------------------

QString SkinIniEditor::stepName(const char *key, const QString &subject) const
{
    return editors::stepName(m_context.texts, key, {subject});
}

void SkinIniEditor::bindKeys()
{
    SkinModel &model = m_context.model;
    for (const editors::ColourKeyRow &row : editors::kColourKeyRows) {
        const QString key = fromView(row.key);
        auto *box = find<QLineEdit>(key);
        if (!box)
            continue;
        connect(box, &QLineEdit::textChanged, this, [this, &model, key](const QString &text) {
            m_context.history.record(stepName("CMDPasCouleur", key), [&] { return editors::setColourKey(model, key, text); });
        });
        connect(box, &QLineEdit::editingFinished, this, [this] { m_context.history.endTyping(); });
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) { markShellReading(box, text); });
        if (auto *plus = find<QPushButton>(fromView(row.plus))) {
            connect(plus, &QPushButton::clicked, this, [this, key] {
                const auto *mixerBox = find<QLineEdit>(QStringLiteral("TailleSC"));
                m_context.history.record(stepName("CMDPasCouleur", key), [&] { return editors::dropMixerColour(m_context.model, key, mixerBox ? mixerBox->text() : m_mixer.hexRgb()); });
            });
        }
        if (row.key == skin::kIcoSelectKey)
            box->installEventFilter(this);
        showSetting(key);
        showSwatch(key, m_context.scenes.swatch(key));
    }
    const QString line = fromView(skin::kMenuBackgroundKey);
    if (auto *box = find<QLineEdit>(line)) {
        connect(box, &QLineEdit::textChanged, this, [this, &model, line](const QString &text) {
            m_context.history.record(stepName("CMDPasTexte", line), [&] { return editors::setSettingText(model, line, text); });
        });
        connect(box, &QLineEdit::editingFinished, this, [this] { m_context.history.endTyping(); });
        showSetting(line);
    }
    connect(&model, &SkinModel::settingChanged, this, &SkinIniEditor::showSetting);
    connect(&m_context.scenes, &preview::PreviewScenes::swatchChanged, this, &SkinIniEditor::showSwatch);
}

void SkinIniEditor::markShellReading(QLineEdit *box, const QString &text)
{
    // Stored as typed all the same: the mark only says the card will show another colour.
    const std::optional<QString> read = library::shellMisreadsColour(text);
    box->setStyleSheet(read ? QStringLiteral("QLineEdit { border: 1px solid red; }") : QString());
    box->setToolTip(read ? m_context.texts.text(QStringLiteral("Code09004"))
                               .arg(read->isEmpty() ? QStringLiteral("-") : *read)
                         : QString());
}

void SkinIniEditor::showSetting(const QString &name)
{
    if (name == fromView(skin::kMenuBackgroundKey) || editors::colourKeyRow(name.toStdString()))
        setTextIfDifferent(find<QLineEdit>(name), m_context.model.setting(name));
}

void SkinIniEditor::showSwatch(const QString &key, QRgb colour)
{
    const editors::ColourKeyRow *row = editors::colourKeyRow(key.toStdString());
    if (!row)
        return;
    if (auto *swatch = find<QLabel>(fromView(row->swatch)))
        controls::setBackground(swatch, colour & 0xFFFFFF);
}

bool SkinIniEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched->objectName() == fromView(skin::kIcoSelectKey))
        m_context.history.record(stepName("CMDPasCouleur", fromView(skin::kIcoSelectKey)), [&] { return editors::leaveColourKey(m_context.model, fromView(skin::kIcoSelectKey)); });
    // The selector's text is compared as typed: Enter neither inserts nor picks an entry.
    if (m_selector && watched == m_selector->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- Mixer -------------------------------------------------------------------------------------

void SkinIniEditor::bindMixer()
{
    const char *sliders[] = {"Rouge01", "Vert01", "Bleu01"};
    const char *boxes[] = {"Rouge01a", "Vert01a", "Bleu01a"};
    for (int i = 0; i < 3; ++i) {
        m_sliders[i] = find<QSlider>(QLatin1String(sliders[i]));
        m_channelBoxes[i] = find<QLineEdit>(QLatin1String(boxes[i]));
        if (!m_sliders[i] || !m_channelBoxes[i])
            return;
        connect(m_sliders[i], &QSlider::valueChanged, this, [this, i](int value) { mixerSliderMoved(i, value); });
        connect(m_channelBoxes[i], &QLineEdit::textChanged, this, [this, i](const QString &text) { mixerBoxEdited(i, text); });
    }
    if (auto *choose = find<QPushButton>(QStringLiteral("CmdChoisirCouleur"))) {
        connect(choose, &QPushButton::clicked, this, [this] {
            if (const std::optional<QRgb> chosen =
                    m_context.services.chooseColour(QStringLiteral("Palomir QBX1"), m_mixer.colour()))
                setMixer(*chosen);
        });
    }
    // The colour read off a picture goes to the mixer in one click.
    if (auto *send = find<QPushButton>(QStringLiteral("CmdVersMixer"))) {
        connect(send, &QPushButton::clicked, this, [this] {
            const auto *picked = find<QLineEdit>(QStringLiteral("lblColor"));
            if (picked && !picked->text().isEmpty()) {
                const RgbBytes rgb = HexRgbToRgb(picked->text());
                setMixer(qRgb(rgb.red, rgb.green, rgb.blue));
            }
        });
    }
}

void SkinIniEditor::setMixer(QRgb colour)
{
    const int channels[] = {qRed(colour), qGreen(colour), qBlue(colour)};
    for (int i = 0; i < 3; ++i)
        m_sliders[i]->setValue(channels[i]);
}

void SkinIniEditor::mixerSliderMoved(int channel, int value)
{
    m_mixer.setChannel(channel, value);
    setTextIfDifferent(m_channelBoxes[channel], QString::number(value));
    if (auto *swatch = find<QLabel>(QStringLiteral("Couleur01")))
        controls::setBackground(swatch, m_mixer.colour() & 0xFFFFFF);
    setTextIfDifferent(find<QLineEdit>(QStringLiteral("TailleSC")), m_mixer.hexRgb());
}

void SkinIniEditor::mixerBoxEdited(int channel, const QString &text)
{
    const editors::MixerBoxStep step = editors::mixerBoxStep(text);
    if (step.slider)
        m_sliders[channel]->setValue(*step.slider);
    if (step.boxText)
        setTextIfDifferent(m_channelBoxes[channel], *step.boxText);
}

// --- Picker ------------------------------------------------------------------------------------

void SkinIniEditor::bindPicker()
{
    auto *view = find<PickerView>(QStringLiteral("ImgCapt"));
    auto *list = find<QComboBox>(QStringLiteral("CbImageSimple"));
    auto *button = find<ClickableLabel>(QStringLiteral("picPicker"));
    if (!view || !list || !button)
        return;
    connect(list, &QComboBox::activated, this, [this, view, list](int index) {
        if (index >= 0)
            view->showPicture(editors::viewerPicture(m_context.model, list->itemText(index)));
    });
    connect(button, &ClickableLabel::clicked, this, &SkinIniEditor::togglePicking);
    connect(view, &PickerView::pressed, this, &SkinIniEditor::togglePicking);
    connect(view, &PickerView::pointerMoved, this, &SkinIniEditor::sample);
}

void SkinIniEditor::togglePicking()
{
    m_picking = !m_picking;
    if (auto *button = find<QLabel>(QStringLiteral("picPicker")))
        controls::setBackground(button, m_picking ? 0xFFC080 : 0x80FF80);
}

void SkinIniEditor::sample(QPointF position)
{
    if (!m_picking)
        return;
    const auto *view = find<PickerView>(QStringLiteral("ImgCapt"));
    // Outside the picture shown nothing is read and nothing changes.
    const std::optional<QRgb> colour = view ? editors::pickerSample(view->picture(), position) : std::nullopt;
    if (!colour)
        return;
    const RgbBytes rgb{quint8(qRed(*colour)), quint8(qGreen(*colour)), quint8(qBlue(*colour))};
    setTextIfDifferent(find<QLineEdit>(QStringLiteral("lblColor")), ColorToHexRgb(RgbToColor(rgb)));
    if (auto *result = find<QLabel>(QStringLiteral("shpResult"))) {
        controls::setBackground(result, *colour & 0xFFFFFF);
        result->repaint();
    }
}

// --- Window rectangles -------------------------------------------------------------------------

void SkinIniEditor::bindRectangles()
{
    m_selector = find<QComboBox>(QStringLiteral("OverrideSelect"));
    if (!m_selector)
        return;
    if (m_selector->lineEdit())
        m_selector->lineEdit()->installEventFilter(this);
    // Only a real choice shows the values; typing shows nothing.
    connect(m_selector, &QComboBox::activated, this, [this](int index) {
        const WindowRect rect = m_context.model.windowRect(index);
        for (int i = 0; i < 4; ++i)
            setTextIfDifferent(find<QLineEdit>(QLatin1String(kRectBoxes[i])), rect.field(std::size_t(i)));
        if (auto *name = find<QLabel>(QStringLiteral("OverrideName")))
            name->clear();
    });
    const auto boxes = [this] {
        WindowRect rect;
        for (int i = 0; i < 4; ++i) {
            if (const auto *box = find<QLineEdit>(QLatin1String(kRectBoxes[i])))
                rect.field(std::size_t(i)) = box->text();
        }
        return rect;
    };
    if (auto *change = find<QPushButton>(QStringLiteral("OverrideChange"))) {
        connect(change, &QPushButton::clicked, this,
                [this, boxes] { m_context.history.record(stepName("CMDPasRectangle", m_selector->currentText()), [&] { return editors::storeWindowRect(m_context.model, m_selector->currentText(), boxes()); }); });
    }
    if (auto *reset = find<QPushButton>(QStringLiteral("OverrideDefault"))) {
        connect(reset, &QPushButton::clicked, this, [this] {
            const WindowRect rect = editors::defaultWindowRect(m_selector->currentText());
            for (int i = 0; i < 4; ++i)
                setTextIfDifferent(find<QLineEdit>(QLatin1String(kRectBoxes[i])), rect.field(std::size_t(i)));
        });
    }
}

void SkinIniEditor::resetRectangleSelector()
{
    if (!m_selector)
        return;
    // Back to no choice, showing the prompt; a change of language alone keeps the choice.
    m_selector->setCurrentIndex(-1);
    controls::setCaption(m_selector, m_context.texts.text(QStringLiteral("CMD61")));
}

// --- Menu background ---------------------------------------------------------------------------

void SkinIniEditor::bindMenuBackground()
{
    SkinModel &model = m_context.model;
    auto *colour = find<QRadioButton>(QStringLiteral("Option1"));
    auto *picture = find<QRadioButton>(QStringLiteral("Option2"));
    if (colour && picture) {
        connect(colour, &QRadioButton::clicked, this,
                [this] { show(m_context.history.record(stepName("CMDPasFond"), [&] { return editors::setMenuBackgroundMode(m_context.model, MenuBackgroundMode::PlainColour); })); });
        connect(picture, &QRadioButton::clicked, this,
                [this] { show(m_context.history.record(stepName("CMDPasFond"), [&] { return editors::setMenuBackgroundMode(m_context.model, MenuBackgroundMode::Picture); })); });
    }
    if (auto *import = find<QPushButton>(QStringLiteral("CmdImportImagesubmenu"))) {
        connect(import, &QPushButton::clicked, this, [this] {
            // The zones go inactive before the dialog, and stay so on a cancel: one step either way.
            show(m_context.history.record(stepName("CMDPasImporter", editors::componentFile(kSubmenu)), [&] {
                m_context.model.setMoveZonesActive(kSubmenu, false);
                const std::optional<QString> path = m_context.services.openFileDialog(
                    QStringLiteral("Palomir QBX1: Importer une image"), QString(),
                    QStringLiteral("Importation d'image (*.jpg;*.bmp)|*.jpg;*.bmp"));
                return editors::importPicture(m_context.model, kSubmenu, path);
            }));
        });
    }
    if (auto *step = find<QSlider>(QStringLiteral("SliderS"))) {
        step->setValue(model.moveStep(kSubmenu));
        connect(step, &QSlider::valueChanged, this, [this](int value) { m_context.history.record(stepName("CMDPasPas", editors::componentName(kSubmenu)), [&] { return editors::setMoveStep(m_context.model, kSubmenu, value); }); });
        // A slider held and dragged is one step.
        connect(step, &QSlider::sliderPressed, this, [this] { m_context.history.beginGesture(); });
        connect(step, &QSlider::sliderReleased, this, [this] { m_context.history.endGesture(); });
        connect(&model, &SkinModel::moveStepChanged, step, [step](int index, int value) {
            if (index == kSubmenu && step->value() != value)
                step->setValue(value);
        });
    }
    for (int i = 0; i < 4; ++i) {
        if (auto *zone = find<QPushButton>(QLatin1String(kZones[i]))) {
            const editors::Direction direction = kZoneDirections[i];
            connect(zone, &QPushButton::clicked, this,
                    [this, direction] { show(m_context.history.record(stepName("CMDPasDeplacer", editors::componentName(kSubmenu)), [&] { return editors::movePicture(m_context.model, kSubmenu, direction); })); });
        }
    }
    if (auto *pad = find<ClickableLabel>(QStringLiteral("Image2")))
        connect(pad, &ClickableLabel::clicked, this, [this] { show(m_context.history.record(stepName("CMDPasCentrer", editors::componentName(kSubmenu)), [&] { return editors::centrePicture(m_context.model, kSubmenu); })); });
    if (auto *list = find<QComboBox>(QStringLiteral("Cbsunmenu"))) {
        connect(list, &QComboBox::activated, this, [this, list](int index) {
            if (index < 0)
                return;
            const editors::Folders folders{m_context.state.CollectionFolder, m_context.paths.defaultFolder()};
            show(m_context.history.record(stepName("CMDPasFond"), [&] { return editors::pickMenuBackground(m_context.model, folders, list->itemText(index)); }));
        });
    }

    connect(&model, &SkinModel::menuBackgroundModeChanged, this, &SkinIniEditor::showMenuBackgroundState);
    connect(&model, &SkinModel::moveZonesChanged, this, [this](int index) {
        if (index == kSubmenu)
            showMenuBackgroundState();
    });
    connect(&model, &SkinModel::componentChanged, this, [this](int index) {
        if (index != kSubmenu)
            return;
        if (auto *view = find<QLabel>(QStringLiteral("Imgsubmenu")))
            view->setPixmap(QPixmap::fromImage(m_context.model.canvas(kSubmenu).image()));
    });
    if (auto *view = find<QLabel>(QStringLiteral("Imgsubmenu")))
        view->setPixmap(QPixmap::fromImage(model.canvas(kSubmenu).image()));
    showMenuBackgroundState();
}

void SkinIniEditor::showMenuBackgroundState()
{
    const SkinModel &model = m_context.model;
    const bool picture = model.menuBackgroundMode() == MenuBackgroundMode::Picture;
    if (auto *choice = find<QRadioButton>(QLatin1String(picture ? "Option2" : "Option1")))
        choice->setChecked(true);
    for (const char *name : {"Cbsunmenu", "CmdImportImagesubmenu"}) {
        if (auto *control = find<QWidget>(QLatin1String(name)))
            control->setEnabled(picture);
    }
    const bool active = model.moveZonesActive(kSubmenu);
    for (const char *zone : kZones) {
        if (auto *button = find<QWidget>(QLatin1String(zone)))
            button->setVisible(active);
    }
    if (auto *step = find<QWidget>(QStringLiteral("SliderS")))
        step->setEnabled(active);
}

void SkinIniEditor::show(const editors::EditReport &report)
{
    for (const int component : report.components)
        m_context.scenes.copyComponent(component);
}
