/*
 * Wires the skin.ini window to the skin model: the colour key boxes with their swatches and
 * contrast warnings, a three-channel colour mixer, a colour picker over pictures, the
 * window-rectangle boxes, and the menu background picture. The constructor runs five bind steps.
 * Each step connects widget signals to EditSession calls, and model or scene signals back to
 * display methods. Displays are written through setTextIfDifferent, so an echo from the model
 * neither moves the cursor nor starts a new edit. The mixer's state is kept in m_mixer and
 * m_typedChannel, picking in m_picking, and contrast warnings in m_hardToRead, which showContrast
 * fills and markShellReading reads.
 */
#include "gui/SkinIniEditor.h"

#include "platform/StringView.h"
#include "app/AppPaths.h"
#include "app/AppState.h"
#include "editors/EditSession.h"
#include "i18n/DialogTitle.h"
#include "editors/ColourKeyRows.h"
#include "editors/ComponentEditing.h"
#include "editors/MenuBackgroundEditor.h"
#include "editors/WindowRectEditor.h"
#include "gui/Controls.h"
#include "gui/MovePad.h"
#include "gui/PickerView.h"
#include "skin/ShellCheck.h"
#include "gui/SkinIniWindow.h"
#include "i18n/InterfaceTexts.h"
#include "platform/Services.h"
#include "preview/PreviewScenes.h"
#include "preview/TextContrast.h"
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

// The component index that every menu background control acts on, worked out once when the program
// starts.
const int kSubmenu = skin::componentIndex("submenu.bmp");

// The row of a colour key's box; null for any other setting.
const SkinIniWindow::ColourKey *colourKey(const SkinIniWindow &window, const QString &key)
{
    // The row's position in kColourKeyRows is used as the index into the window's rows, so those
    // rows must follow the same order. For example, the third table entry maps to rows[2].
    const editors::ColourKeyRow *row = editors::colourKeyRow(key.toStdString());
    return row ? &window.keys().rows[std::size_t(row - editors::kColourKeyRows.data())] : nullptr;
}

// Sets a box's text only when it differs, so that typing keeps its cursor.
void setTextIfDifferent(QLineEdit *box, const QString &text)
{
    // A null box is allowed and ignored.
    if (box && box->text() != text)
        box->setText(text);
}

} // namespace

// Each bind step fills its widgets from the model as it connects them; none of them depends on
// another's order.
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

void SkinIniEditor::bindKeys()
{
    const SkinModel &model = m_context.model;
    editors::EditSession &session = m_context.session;
    for (const SkinIniWindow::ColourKey &row : m_window.keys().rows) {
        // The key's name as a QString, captured by the lambdas below and used to show the setting.
        const QString key = fromView(row.row->key);
        QLineEdit *box = row.box;
        // Two textChanged slots are connected to each box. Qt calls them in connection order, so
        // the session gets the text before the box is marked.
        connect(box, &QLineEdit::textChanged, this, [this, key](const QString &text) { m_context.session.typeSetting(key, text); });
        connect(box, &QLineEdit::editingFinished, &session, &editors::EditSession::endTyping);
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) { markShellReading(box, text, true); });
        // The plus button sends the mixer's current hex text to this key.
        connect(row.plus, &QPushButton::clicked, this,
                [this, key] { m_context.session.dropMixerColour(key, m_window.mixer().hex->text()); });
        // Only the IcoSelect box gets the focus-out filter, and it is remembered so that
        // eventFilter can recognise it.
        if (row.row->key == skin::kIcoSelectKey) {
            m_icoSelectBox = box;
            box->installEventFilter(this);
        }
        // Shown after the connections, so a box whose text changes here is also checked and marked
        // for its first value.
        showSetting(key);
        showSwatch(key, m_context.scenes.swatch(key));
    }
    // The menu background line follows the same pattern, but it is checked as something other than
    // a colour key and has no swatch.
    const QString line = fromView(skin::kMenuBackgroundKey);
    connect(m_window.keys().menuBackground, &QLineEdit::textChanged, this,
            [this, line](const QString &text) { m_context.session.typeSetting(line, text); });
    connect(m_window.keys().menuBackground, &QLineEdit::editingFinished, &session, &editors::EditSession::endTyping);
    connect(m_window.keys().menuBackground, &QLineEdit::textChanged, this,
            [this](const QString &text) { markShellReading(m_window.keys().menuBackground, text, false); });
    showSetting(line);
    // showSetting is connected before showContrast, so the box holds the new value before every
    // mark is drawn again. showContrast takes no argument, so the setting's name is dropped.
    connect(&model, &SkinModel::settingChanged, this, &SkinIniEditor::showSetting);
    connect(&model, &SkinModel::settingChanged, this, &SkinIniEditor::showContrast);
    // Draws the first contrast marks before any setting changes.
    showContrast();
    connect(&m_context.scenes, &preview::PreviewScenes::swatchChanged, this, &SkinIniEditor::showSwatch);
}

// The contrast lines and warnings are texts in the interface language, so every mark is rebuilt;
// showContrast covers the colour boxes, and the other boxes are marked here.
void SkinIniEditor::followLanguage()
{
    showContrast();
    markShellReading(m_window.keys().menuBackground, m_window.keys().menuBackground->text(), false);
    for (QLineEdit *box : m_window.rectangles().boxes)
        markShellReading(box, box->text(), false);
}

// The hard-to-read lines are looked up by the box's object name, so a colour box's object name
// must equal its key's name. Boxes that are not colour keys get no such lines.
void SkinIniEditor::markShellReading(QLineEdit *box, const QString &text, bool colourKey)
{
    // A text skin.ini cannot hold is refused; anything else is stored as typed, the mark
    // saying what the card will do with it.
    controls::markWarning(box, library::skinIniBoxWarning(text, colourKey, m_context.texts),
                          colourKey ? m_hardToRead.value(box->objectName()).join(QLatin1Char('\n')) : QString());
}

// The map is cleared first, so a pair that has become readable loses its mark. A key in two
// unreadable pairs collects two lines, shown one per line.
void SkinIniEditor::showContrast()
{
    // Both keys of a pair hard to read are marked: either may be the one to change.
    m_hardToRead.clear();
    for (const preview::PairContrast &pair : preview::unreadablePairs(m_context.model)) {
        const QString line = preview::contrastLine(pair, m_context.texts);
        m_hardToRead[fromView(pair.pair->text)] << line;
        m_hardToRead[fromView(pair.pair->ground)] << line;
    }
    for (const SkinIniWindow::ColourKey &row : m_window.keys().rows)
        markShellReading(row.box, row.box->text(), true);
}

void SkinIniEditor::showSetting(const QString &name)
{
    // Only the menu background line and the colour keys have boxes here; any other setting name
    // changes nothing.
    if (name == fromView(skin::kMenuBackgroundKey))
        setTextIfDifferent(m_window.keys().menuBackground, m_context.model.setting(name));
    else if (const SkinIniWindow::ColourKey *key = colourKey(m_window, name))
        setTextIfDifferent(key->box, m_context.model.setting(name));
}

void SkinIniEditor::showSwatch(const QString &key, QRgb colour)
{
    // The mask drops the alpha byte: 0xFF123456 & 0xFFFFFF gives 0x123456.
    if (const SkinIniWindow::ColourKey *row = colourKey(m_window, key))
        controls::setBackground(row->swatch, colour & 0xFFFFFF);
}

// Returning true consumes the key press, so Return and Enter never reach the selector's line edit;
// every other event goes on to the base class.
bool SkinIniEditor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut && watched == m_icoSelectBox)
        m_context.session.leaveColourKey(fromView(skin::kIcoSelectKey));
    // The selector's text is compared as typed: Enter neither inserts nor picks an entry.
    if (watched == m_window.rectangles().selector->lineEdit() && event->type() == QEvent::KeyPress) {
        // The event is a KeyPress here, so the cast to QKeyEvent holds.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

// --- Mixer -------------------------------------------------------------------------------------

void SkinIniEditor::bindMixer()
{
    // Channel i is 0, 1 or 2, in the same red, green, blue order as setMixer uses.
    const SkinIniWindow::Mixer &mixer = m_window.mixer();
    for (int i = 0; i < 3; ++i) {
        connect(mixer.sliders[std::size_t(i)], &QSlider::valueChanged, this, [this, i](int value) { mixerSliderMoved(i, value); });
        connect(mixer.boxes[std::size_t(i)], &QLineEdit::textChanged, this, [this, i](const QString &text) { mixerBoxEdited(i, text); });
        connect(mixer.boxes[std::size_t(i)], &QLineEdit::editingFinished, this, [this, i] { mixerBoxDone(i); });
    }
    // The dialog starts from the mixer's colour, and an empty result, as on a cancel, leaves the
    // mixer unchanged.
    connect(mixer.chooseButton, &QPushButton::clicked, this, [this] {
        if (const std::optional<QRgb> chosen =
                m_context.services.chooseColour(QStringLiteral("Palomir QBX1"), m_mixer.colour()))
            setMixer(*chosen);
    });
    // The colour read off a picture goes to the mixer in one click.
    connect(m_window.picker().toMixerButton, &QPushButton::clicked, this, [this] {
        const QLineEdit *picked = m_window.picker().colour;
        // An empty picker box means nothing has been sampled yet, so the click does nothing.
        if (!picked->text().isEmpty()) {
            const RgbBytes rgb = HexRgbToRgb(picked->text());
            setMixer(qRgb(rgb.red, rgb.green, rgb.blue));
        }
    });
}

// The mixer is set only through its sliders; each slider whose value changes emits valueChanged,
// and mixerSliderMoved then updates m_mixer, the box, the swatch and the hex text.
void SkinIniEditor::setMixer(QRgb colour)
{
    const int channels[] = {qRed(colour), qGreen(colour), qBlue(colour)};
    for (int i = 0; i < 3; ++i)
        m_window.mixer().sliders[std::size_t(i)]->setValue(channels[i]);
}

// The channel being typed is skipped, so its box keeps the user's text while the slider follows
// it.
void SkinIniEditor::mixerSliderMoved(int channel, int value)
{
    const SkinIniWindow::Mixer &mixer = m_window.mixer();
    m_mixer.setChannel(channel, value);
    if (channel != m_typedChannel)
        setTextIfDifferent(mixer.boxes[std::size_t(channel)], QString::number(value));
    controls::setBackground(mixer.swatch, m_mixer.colour() & 0xFFFFFF);
    setTextIfDifferent(mixer.hex, m_mixer.hexRgb());
}

// Text that does not read as a channel is ignored, and the slider stays where it was.
void SkinIniEditor::mixerBoxEdited(int channel, const QString &text)
{
    // Read as typed; the text stays the user's until they are done.
    const std::optional<int> value = editors::channelOfText(text);
    if (!value)
        return;
    // m_typedChannel is set only for the duration of setValue, whose signal runs mixerSliderMoved
    // synchronously, then reset to -1.
    m_typedChannel = channel;
    m_window.mixer().sliders[std::size_t(channel)]->setValue(*value);
    m_typedChannel = -1;
}

// When editing ends, whatever text is left, valid or not, is replaced by the number the channel
// holds.
void SkinIniEditor::mixerBoxDone(int channel)
{
    setTextIfDifferent(m_window.mixer().boxes[std::size_t(channel)], QString::number(m_mixer.channel(channel)));
}

// --- Picker ------------------------------------------------------------------------------------

void SkinIniEditor::bindPicker()
{
    const SkinIniWindow::Picker &picker = m_window.picker();
    PickerView *view = picker.view;
    QComboBox *list = picker.pictures;
    // activated comes only from a user choice. An index below 0 means nothing is chosen.
    connect(list, &QComboBox::activated, this, [this, view, list](int index) {
        if (index >= 0)
            view->showPicture(editors::viewerPicture(m_context.model, list->itemText(index)));
    });
    // Both the pick label and a press on the picture toggle picking, so a press while picking
    // stops it and keeps the last colour sampled.
    connect(picker.pickButton, &ClickableLabel::clicked, this, &SkinIniEditor::togglePicking);
    connect(view, &PickerView::pressed, this, &SkinIniEditor::togglePicking);
    connect(view, &PickerView::pointerMoved, this, &SkinIniEditor::sample);
}

void SkinIniEditor::togglePicking()
{
    m_picking = !m_picking;
    // The label's colour shows whether picking is on.
    controls::setBackground(m_window.picker().pickButton, m_picking ? 0xFFC080 : 0x80FF80);
}

// Pointer moves take effect only while picking is on.
void SkinIniEditor::sample(QPointF position)
{
    if (!m_picking)
        return;
    const SkinIniWindow::Picker &picker = m_window.picker();
    // Outside the picture shown nothing is read and nothing changes.
    const std::optional<QRgb> colour = editors::pickerSample(picker.view->picture(), position);
    if (!colour)
        return;
    // The sample goes through RgbBytes to the hex text, which is set only when it differs.
    const RgbBytes rgb{quint8(qRed(*colour)), quint8(qGreen(*colour)), quint8(qBlue(*colour))};
    setTextIfDifferent(picker.colour, ColorToHexRgb(RgbToColor(rgb)));
    controls::setBackground(picker.result, *colour & 0xFFFFFF);
    // repaint paints the result at once rather than at the next pass of the event loop.
    picker.result->repaint();
}

// --- Window rectangles -------------------------------------------------------------------------

void SkinIniEditor::bindRectangles()
{
    // Only an editable selector has a line edit, so the filter is installed only then.
    const SkinIniWindow::Rectangles &rectangles = m_window.rectangles();
    QComboBox *selector = rectangles.selector;
    if (selector->lineEdit())
        selector->lineEdit()->installEventFilter(this);
    // Only a real choice shows the values; typing shows nothing.
    connect(selector, &QComboBox::activated, this, [this, selector](int index) {
        showWindowRect(index);
        // The bar names the section whose values the boxes hold.
        m_window.rectangles().name->setText(selector->itemText(index));
    });
    // An undo or a redo shows in the boxes of the section they hold (a load leaves them).
    connect(&m_context.session, &editors::EditSession::stepApplied, this, [this, selector] {
        // A current text that names no section gives -1, and the boxes stay as they are.
        if (const int index = editors::windowRectSection(selector->currentText()); index >= 0)
            showWindowRect(index);
    });
    // Rectangle boxes are only marked as the user types; nothing is stored until Change is
    // clicked.
    for (QLineEdit *box : rectangles.boxes)
        connect(box, &QLineEdit::textChanged, this, [this, box](const QString &text) { markShellReading(box, text, false); });
    // The four texts are read at call time, so Change stores what the boxes hold when it is
    // clicked.
    const auto boxes = [this] {
        WindowRect rect;
        for (int i = 0; i < 4; ++i)
            rect.field(std::size_t(i)) = m_window.rectangles().boxes[std::size_t(i)]->text();
        return rect;
    };
    connect(rectangles.changeButton, &QPushButton::clicked, this,
            [this, selector, boxes] { m_context.session.storeWindowRect(selector->currentText(), boxes()); });
    connect(rectangles.defaultButton, &QPushButton::clicked, this, [this, selector] {
        // A text naming no section has no default values: said, and the boxes stay.
        if (editors::windowRectSection(selector->currentText()) < 0) {
            m_context.services.notify(QStringLiteral("Palomir"), m_context.texts.text(QStringLiteral("Code09009")));
            return;
        }
        // The defaults are only written into the boxes; they become the section's values only
        // through Change.
        const WindowRect rect = editors::defaultWindowRect(selector->currentText());
        for (int i = 0; i < 4; ++i)
            setTextIfDifferent(m_window.rectangles().boxes[std::size_t(i)], rect.field(std::size_t(i)));
    });
}

// Reads the section at this index from the model into the four boxes.
void SkinIniEditor::showWindowRect(int index)
{
    const WindowRect rect = m_context.model.windowRect(index);
    for (int i = 0; i < 4; ++i)
        setTextIfDifferent(m_window.rectangles().boxes[std::size_t(i)], rect.field(std::size_t(i)));
}

void SkinIniEditor::resetRectangleSelector()
{
    QComboBox *selector = m_window.rectangles().selector;
    // Back to no choice, showing the prompt, with empty boxes: they held the section chosen
    // before. A change of language alone keeps the choice.
    selector->setCurrentIndex(-1);
    // The prompt is set as the selector's caption from the interface texts, since no entry is
    // current.
    controls::setCaption(selector, m_context.texts.text(QStringLiteral("CMD61")));
    for (QLineEdit *box : m_window.rectangles().boxes)
        box->clear();
    m_window.rectangles().name->clear();
}

// --- Menu background ---------------------------------------------------------------------------

void SkinIniEditor::bindMenuBackground()
{
    const SkinModel &model = m_context.model;
    editors::EditSession &session = m_context.session;
    const SkinIniWindow::MenuBackground &background = m_window.menuBackground();
    // clicked, unlike toggled, comes only from the user, so the setChecked in
    // showMenuBackgroundState never calls the session.
    connect(background.colourOption, &QRadioButton::clicked, this,
            [this] { m_context.session.setMenuBackgroundMode(MenuBackgroundMode::PlainColour); });
    connect(background.pictureOption, &QRadioButton::clicked, this,
            [this] { m_context.session.setMenuBackgroundMode(MenuBackgroundMode::Picture); });
    connect(background.importButton, &QPushButton::clicked, this, [this] {
        // The zones go inactive before the dialog, and stay so on a cancel.
        importAndTell(m_context, kSubmenu, [this] {
            return m_context.services.openFileDialog(dialogTitle(TitlePrefix::PalomirQbx1, m_context.texts, "Code01024"),
                                                     QString(), pictureFilter(m_context.texts));
        });
    });
    QSlider *step = background.stepSlider;
    // Set before valueChanged is connected, so the first value is not sent to the session.
    step->setValue(model.moveStep(kSubmenu));
    connect(step, &QSlider::valueChanged, this, [this](int value) { m_context.session.setMoveStep(kSubmenu, value); });
    // A slider held and dragged is one step.
    connect(step, &QSlider::sliderPressed, &session, &editors::EditSession::beginGesture);
    connect(step, &QSlider::sliderReleased, &session, &editors::EditSession::endGesture);
    // Only the submenu's step is shown here, and only when it differs, so the slider does not send
    // the value back.
    connect(&model, &SkinModel::moveStepChanged, step, [step](int index, int value) {
        if (index == kSubmenu && step->value() != value)
            step->setValue(value);
    });
    connect(background.pad, &MovePad::moved, this,
            [this](editors::Direction direction) { m_context.session.movePicture(kSubmenu, direction); });
    connect(background.pad, &MovePad::centred, this, [this] { m_context.session.centrePicture(kSubmenu); });
    QComboBox *list = background.list;
    // After a step that changed the menu background picture, the list shows no entry, since its
    // last pick may no longer be what is shown.
    connect(&session, &editors::EditSession::stepApplied, list, [list](const editors::EditReport &report) {
        if (report.changed(kSubmenu))
            list->setCurrentIndex(-1);
    });
    connect(list, &QComboBox::activated, this, [this, list](int index) {
        if (index < 0)
            return;
        // The result of the pick and the entry's text go to tellPick.
        tellPick(m_context, m_context.session.pickComponent(kSubmenu, list->itemText(index)), list->itemText(index));
    });

    connect(&model, &SkinModel::menuBackgroundModeChanged, this, &SkinIniEditor::showMenuBackgroundState);
    // Move zones of other components do not concern this page.
    connect(&model, &SkinModel::moveZonesChanged, this, [this](int index) {
        if (index == kSubmenu)
            showMenuBackgroundState();
    });
    QLabel *view = background.picture;
    // The picture is redrawn only when the submenu component changes.
    connect(&model, &SkinModel::componentChanged, this, [this, view](int index) {
        if (index == kSubmenu)
            view->setPixmap(QPixmap::fromImage(m_context.model.canvas(kSubmenu).image()));
    });
    // Shows the picture as it stands before any change is signalled.
    view->setPixmap(QPixmap::fromImage(model.canvas(kSubmenu).image()));
    showMenuBackgroundState();
}

void SkinIniEditor::showMenuBackgroundState()
{
    const SkinModel &model = m_context.model;
    const SkinIniWindow::MenuBackground &background = m_window.menuBackground();
    // The picture list and the import button work only in picture mode.
    const bool picture = model.menuBackgroundMode() == MenuBackgroundMode::Picture;
    (picture ? background.pictureOption : background.colourOption)->setChecked(true);
    background.list->setEnabled(picture);
    background.importButton->setEnabled(picture);
    // The pad and the step slider follow whether the submenu's move zones are active,
    // independently of the mode.
    const bool active = model.moveZonesActive(kSubmenu);
    background.pad->setZonesActive(active);
    background.stepSlider->setEnabled(active);
}
