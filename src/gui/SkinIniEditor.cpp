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

// In the order of the window's move zones.
constexpr editors::Direction kZoneDirections[] = {editors::Direction::Up, editors::Direction::Down,
                                                  editors::Direction::Left, editors::Direction::Right};

// The row of a colour key's box; null for any other setting.
const SkinIniWindow::ColourKey *colourKey(const SkinIniWindow &window, const QString &key)
{
    const editors::ColourKeyRow *row = editors::colourKeyRow(key.toStdString());
    return row ? &window.keys().rows[std::size_t(row - editors::kColourKeyRows.data())] : nullptr;
}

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

// --- Key boxes ---------------------------------------------------------------------------------

QString SkinIniEditor::stepName(const char *key, const QString &subject) const
{
    return editors::stepName(m_context.texts, key, {subject});
}

void SkinIniEditor::bindKeys()
{
    SkinModel &model = m_context.model;
    for (const SkinIniWindow::ColourKey &row : m_window.keys().rows) {
        const QString key = fromView(row.row->key);
        QLineEdit *box = row.box;
        connect(box, &QLineEdit::textChanged, this, [this, &model, key](const QString &text) {
            m_context.history.record(stepName("CMDPasCouleur", key), [&] { return editors::setColourKey(model, key, text); });
        });
        connect(box, &QLineEdit::editingFinished, this, [this] { m_context.history.endTyping(); });
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) { markShellReading(box, text); });
        connect(row.plus, &QPushButton::clicked, this, [this, key] {
            const QLineEdit *mixerBox = m_window.mixer().hex;
            m_context.history.record(stepName("CMDPasCouleur", key), [&] { return editors::dropMixerColour(m_context.model, key, mixerBox->text()); });
        });
        if (row.row->key == skin::kIcoSelectKey) {
            m_icoSelectBox = box;
            box->installEventFilter(this);
        }
        showSetting(key);
        showSwatch(key, m_context.scenes.swatch(key));
    }
    const QString line = fromView(skin::kMenuBackgroundKey);
    connect(m_window.keys().menuBackground, &QLineEdit::textChanged, this, [this, &model, line](const QString &text) {
        m_context.history.record(stepName("CMDPasTexte", line), [&] { return editors::setSettingText(model, line, text); });
    });
    connect(m_window.keys().menuBackground, &QLineEdit::editingFinished, this, [this] { m_context.history.endTyping(); });
    showSetting(line);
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
    if (name == fromView(skin::kMenuBackgroundKey))
        setTextIfDifferent(m_window.keys().menuBackground, m_context.model.setting(name));
    else if (const SkinIniWindow::ColourKey *key = colourKey(m_window, name))
        setTextIfDifferent(key->box, m_context.model.setting(name));
}

void SkinIniEditor::showSwatch(const QString &key, QRgb colour)
{
    if (const SkinIniWindow::ColourKey *row = colourKey(m_window, key))
        controls::setBackground(row->swatch, colour & 0xFFFFFF);
}

bool SkinIniEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == m_icoSelectBox)
        m_context.history.record(stepName("CMDPasCouleur", fromView(skin::kIcoSelectKey)), [&] { return editors::leaveColourKey(m_context.model, fromView(skin::kIcoSelectKey)); });
    // The selector's text is compared as typed: Enter neither inserts nor picks an entry.
    if (watched == m_window.rectangles().selector->lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- Mixer -------------------------------------------------------------------------------------

void SkinIniEditor::bindMixer()
{
    const SkinIniWindow::Mixer &mixer = m_window.mixer();
    for (int i = 0; i < 3; ++i) {
        connect(mixer.sliders[std::size_t(i)], &QSlider::valueChanged, this, [this, i](int value) { mixerSliderMoved(i, value); });
        connect(mixer.boxes[std::size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString &text) { mixerBoxEdited(i, text); });
    }
    connect(mixer.chooseButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<QRgb> chosen =
                m_context.services.chooseColour(QStringLiteral("Palomir QBX1"), m_mixer.colour()))
            setMixer(*chosen);
    });
    // The colour read off a picture goes to the mixer in one click.
    connect(m_window.picker().toMixerButton, &QPushButton::clicked, this, [this] {
        const QLineEdit *picked = m_window.picker().colour;
        if (!picked->text().isEmpty()) {
            const RgbBytes rgb = HexRgbToRgb(picked->text());
            setMixer(qRgb(rgb.red, rgb.green, rgb.blue));
        }
    });
}

void SkinIniEditor::setMixer(QRgb colour)
{
    const int channels[] = {qRed(colour), qGreen(colour), qBlue(colour)};
    for (int i = 0; i < 3; ++i)
        m_window.mixer().sliders[std::size_t(i)]->setValue(channels[i]);
}

void SkinIniEditor::mixerSliderMoved(int channel, int value)
{
    const SkinIniWindow::Mixer &mixer = m_window.mixer();
    m_mixer.setChannel(channel, value);
    setTextIfDifferent(mixer.boxes[std::size_t(channel)], QString::number(value));
    controls::setBackground(mixer.swatch, m_mixer.colour() & 0xFFFFFF);
    setTextIfDifferent(mixer.hex, m_mixer.hexRgb());
}

void SkinIniEditor::mixerBoxEdited(int channel, const QString &text)
{
    const editors::MixerBoxStep step = editors::mixerBoxStep(text);
    if (step.slider)
        m_window.mixer().sliders[std::size_t(channel)]->setValue(*step.slider);
    if (step.boxText)
        setTextIfDifferent(m_window.mixer().boxes[std::size_t(channel)], *step.boxText);
}

// --- Picker ------------------------------------------------------------------------------------

void SkinIniEditor::bindPicker()
{
    const SkinIniWindow::Picker &picker = m_window.picker();
    PickerView *view = picker.view;
    QComboBox *list = picker.pictures;
    connect(list, &QComboBox::activated, this, [this, view, list](int index) {
        if (index >= 0)
            view->showPicture(editors::viewerPicture(m_context.model, list->itemText(index)));
    });
    connect(picker.pickButton, &ClickableLabel::clicked, this, &SkinIniEditor::togglePicking);
    connect(view, &PickerView::pressed, this, &SkinIniEditor::togglePicking);
    connect(view, &PickerView::pointerMoved, this, &SkinIniEditor::sample);
}

void SkinIniEditor::togglePicking()
{
    m_picking = !m_picking;
    controls::setBackground(m_window.picker().pickButton, m_picking ? 0xFFC080 : 0x80FF80);
}

void SkinIniEditor::sample(QPointF position)
{
    if (!m_picking)
        return;
    const SkinIniWindow::Picker &picker = m_window.picker();
    // Outside the picture shown nothing is read and nothing changes.
    const std::optional<QRgb> colour = editors::pickerSample(picker.view->picture(), position);
    if (!colour)
        return;
    const RgbBytes rgb{quint8(qRed(*colour)), quint8(qGreen(*colour)), quint8(qBlue(*colour))};
    setTextIfDifferent(picker.colour, ColorToHexRgb(RgbToColor(rgb)));
    controls::setBackground(picker.result, *colour & 0xFFFFFF);
    picker.result->repaint();
}

// --- Window rectangles -------------------------------------------------------------------------

void SkinIniEditor::bindRectangles()
{
    const SkinIniWindow::Rectangles &rectangles = m_window.rectangles();
    QComboBox *selector = rectangles.selector;
    if (selector->lineEdit())
        selector->lineEdit()->installEventFilter(this);
    // Only a real choice shows the values; typing shows nothing.
    connect(selector, &QComboBox::activated, this, [this](int index) {
        const WindowRect rect = m_context.model.windowRect(index);
        for (int i = 0; i < 4; ++i)
            setTextIfDifferent(m_window.rectangles().boxes[std::size_t(i)], rect.field(std::size_t(i)));
        m_window.rectangles().name->clear();
    });
    const auto boxes = [this] {
        WindowRect rect;
        for (int i = 0; i < 4; ++i)
            rect.field(std::size_t(i)) = m_window.rectangles().boxes[std::size_t(i)]->text();
        return rect;
    };
    connect(rectangles.changeButton, &QPushButton::clicked, this,
            [this, selector, boxes] { m_context.history.record(stepName("CMDPasRectangle", selector->currentText()), [&] { return editors::storeWindowRect(m_context.model, selector->currentText(), boxes()); }); });
    connect(rectangles.defaultButton, &QPushButton::clicked, this, [this, selector] {
        const WindowRect rect = editors::defaultWindowRect(selector->currentText());
        for (int i = 0; i < 4; ++i)
            setTextIfDifferent(m_window.rectangles().boxes[std::size_t(i)], rect.field(std::size_t(i)));
    });
}

void SkinIniEditor::resetRectangleSelector()
{
    QComboBox *selector = m_window.rectangles().selector;
    // Back to no choice, showing the prompt; a change of language alone keeps the choice.
    selector->setCurrentIndex(-1);
    controls::setCaption(selector, m_context.texts.text(QStringLiteral("CMD61")));
}

// --- Menu background ---------------------------------------------------------------------------

void SkinIniEditor::bindMenuBackground()
{
    SkinModel &model = m_context.model;
    const SkinIniWindow::MenuBackground &background = m_window.menuBackground();
    connect(background.colourOption, &QRadioButton::clicked, this,
            [this] { show(m_context.history.record(stepName("CMDPasFond"), [&] { return editors::setMenuBackgroundMode(m_context.model, MenuBackgroundMode::PlainColour); })); });
    connect(background.pictureOption, &QRadioButton::clicked, this,
            [this] { show(m_context.history.record(stepName("CMDPasFond"), [&] { return editors::setMenuBackgroundMode(m_context.model, MenuBackgroundMode::Picture); })); });
    connect(background.importButton, &QPushButton::clicked, this, [this] {
        // The zones go inactive before the dialog, and stay so on a cancel: one step either way.
        show(m_context.history.record(stepName("CMDPasImporter", editors::componentFile(kSubmenu)), [&] {
            m_context.model.setMoveZonesActive(kSubmenu, false);
            const std::optional<QString> path = m_context.services.openFileDialog(
                QStringLiteral("Palomir QBX1: Importer une image"), QString(),
                QStringLiteral("Importation d'image (*.jpg;*.bmp)|*.jpg;*.bmp"));
            return editors::importPicture(m_context.model, kSubmenu, path);
        }));
    });
    QSlider *step = background.stepSlider;
    step->setValue(model.moveStep(kSubmenu));
    connect(step, &QSlider::valueChanged, this, [this](int value) { m_context.history.record(stepName("CMDPasPas", editors::componentName(kSubmenu)), [&] { return editors::setMoveStep(m_context.model, kSubmenu, value); }); });
    // A slider held and dragged is one step.
    connect(step, &QSlider::sliderPressed, this, [this] { m_context.history.beginGesture(); });
    connect(step, &QSlider::sliderReleased, this, [this] { m_context.history.endGesture(); });
    connect(&model, &SkinModel::moveStepChanged, step, [step](int index, int value) {
        if (index == kSubmenu && step->value() != value)
            step->setValue(value);
    });
    for (std::size_t i = 0; i < background.zones.size(); ++i) {
        const editors::Direction direction = kZoneDirections[i];
        connect(background.zones[i], &QPushButton::clicked, this,
                [this, direction] { show(m_context.history.record(stepName("CMDPasDeplacer", editors::componentName(kSubmenu)), [&] { return editors::movePicture(m_context.model, kSubmenu, direction); })); });
    }
    connect(background.pad, &ClickableLabel::clicked, this, [this] { show(m_context.history.record(stepName("CMDPasCentrer", editors::componentName(kSubmenu)), [&] { return editors::centrePicture(m_context.model, kSubmenu); })); });
    QComboBox *list = background.list;
    connect(list, &QComboBox::activated, this, [this, list](int index) {
        if (index < 0)
            return;
        const editors::Folders folders{m_context.state.CollectionFolder, m_context.paths.defaultFolder()};
        show(m_context.history.record(stepName("CMDPasFond"), [&] { return editors::pickMenuBackground(m_context.model, folders, list->itemText(index)); }));
    });

    connect(&model, &SkinModel::menuBackgroundModeChanged, this, &SkinIniEditor::showMenuBackgroundState);
    connect(&model, &SkinModel::moveZonesChanged, this, [this](int index) {
        if (index == kSubmenu)
            showMenuBackgroundState();
    });
    QLabel *view = background.picture;
    connect(&model, &SkinModel::componentChanged, this, [this, view](int index) {
        if (index == kSubmenu)
            view->setPixmap(QPixmap::fromImage(m_context.model.canvas(kSubmenu).image()));
    });
    view->setPixmap(QPixmap::fromImage(model.canvas(kSubmenu).image()));
    showMenuBackgroundState();
}

void SkinIniEditor::showMenuBackgroundState()
{
    const SkinModel &model = m_context.model;
    const SkinIniWindow::MenuBackground &background = m_window.menuBackground();
    const bool picture = model.menuBackgroundMode() == MenuBackgroundMode::Picture;
    (picture ? background.pictureOption : background.colourOption)->setChecked(true);
    background.list->setEnabled(picture);
    background.importButton->setEnabled(picture);
    const bool active = model.moveZonesActive(kSubmenu);
    for (QPushButton *zone : background.zones)
        zone->setVisible(active);
    background.stepSlider->setEnabled(active);
}

void SkinIniEditor::show(const editors::EditReport &report)
{
    for (const int component : report.components)
        m_context.scenes.copyComponent(component);
}
