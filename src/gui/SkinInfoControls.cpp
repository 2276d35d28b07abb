/*
 * Builds the widgets that prepare skin.ini's title, author, date, layout, comment option and
 * address, and keeps them in step with the skin model. The two build functions only create, name
 * and place widgets on a page, and return plain structs of pointers. SkinInfoControls takes those
 * structs with the editor context and wires every control both ways in its constructor. User edits
 * go to the EditSession, and the model's change signals write back into a widget only when its
 * value differs. The widgets must exist before the controller is built, because its constructor
 * reads the model into them at once.
 */
#include "gui/SkinInfoControls.h"

#include "editors/EditSession.h"

#include "platform/WebAddresses.h"
#include "app/AppState.h"
#include "i18n/InterfaceTexts.h"
#include "gui/Controls.h"
#include "skin/ShellCheck.h"
#include "gui/MainWindow.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "skin/SkinModel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <array>

using namespace controls;

namespace {

constexpr QRgb kAddressBoxRgb = 0xC0C0C0;
constexpr QRgb kExplanationRgb = 0xFF0000;

// The order here must match the boxes array in bindInfoBoxes: entry i names the setting of box i,
// and the settingChanged handler finds a box from the position of its name in this array.
const QString kInfoNames[] = {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("LastUpdate")};

// The box is a child of parent, so the page owns it, and it gets an object name and a fixed
// geometry like every other control built here.
QLineEdit *textBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

// Right-aligned so that each label's text ends against the box it heads.
QLabel *rightLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *l = label(parent, name, geometry, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Names and positions a widget that is already built and returns it with its own type, so a new
// radio button or check box can be built, placed and stored in one expression.
template <typename T>
T *place(T *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Turns the view returned by trimSpaces into an owned string, because the result outlives the call
// in both the focus-out trim and the addresses that are stored.
QString trimmed(const QString &text)
{
    return textfile::trimSpaces(text).toString();
}

} // namespace

namespace skininfo {

// Only builds and places the widgets; nothing is read from the model until SkinInfoControls binds
// them.
SkinInfoView buildInfoControls(QWidget *page)
{
    SkinInfoView view;
    // Each box is headed by a label on its left; cmdLU stands between LastUpdate and its label.
    QLabel *titleLabel = rightLabel(page, "LbTitle", QRect(480, 32, 69, 19), QStringLiteral("Title"));
    QLabel *authorLabel = rightLabel(page, "LbAuthor", QRect(480, 51, 69, 19), QStringLiteral("Author"));
    QLabel *dateLabel = rightLabel(page, "LbLastUpdate", QRect(480, 70, 69, 19), QStringLiteral("LastUpdate"));
    rightLabel(page, "InfoPLM", QRect(480, 89, 81, 17), QStringLiteral("PLM Version"));
    view.title = textBox(page, "Title", QRect(568, 32, 185, 19));
    view.author = textBox(page, "Author", QRect(568, 51, 151, 19));
    view.lastUpdate = textBox(page, "LastUpdate", QRect(568, 70, 185, 19));
    // The button is 15 pixels wide from x 552, so it ends at 567, inside the gap between the label
    // column (480 + 69 = 549) and the box at 568.
    view.lastUpdateButton = button(page, "cmdLU", QRect(552, 72, 15, 15), QStringLiteral("+"));
    // Each buddy ties a label to its box, so a mnemonic in the label moves focus to that box.
    titleLabel->setBuddy(view.title);
    authorLabel->setBuddy(view.author);
    dateLabel->setBuddy(view.lastUpdate);
    nameAfter(view.lastUpdateButton, "CMDHabDateDuJour");
    // Left without text; bindInfoBoxes fills it from the model's version mark and keeps it
    // following.
    view.versionMark = label(page, "PLM", QRect(568, 89, 185, 17));
    view.versionMark->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Grey and disabled until a skin.ini names an address.
    view.urlButton = button(page, "CmdURL", QRect(720, 51, 29, 15), QStringLiteral("URL"));
    setBackground(view.urlButton, SkinModel::urlButtonRgb(SkinModel::UrlButtonColour::Grey));
    view.urlButton->setEnabled(false);
    return view;
}

SkinIniFrameView buildSkinIniFrame(QWidget *page)
{
    SkinIniFrameView view;
    // The frame's children are placed relative to the frame. It ends at y 136 + 273 = 409, above
    // the LbURL label at 424.
    QGroupBox *ini = frame(page, "Frame1", QRect(392, 136, 353, 273), QStringLiteral("Skin.ini"));
    view.sp4Layout = place(new QRadioButton(QStringLiteral("Skin au format de l'OS 3 SP4"), ini), "OptSaveType1",
                           QRect(8, 16, 193, 20));
    // SP4 is only the state at build time; showLayout later checks whichever layout the model
    // holds.
    view.sp4Layout->setChecked(true);
    view.sp3Layout = place(new QRadioButton(QStringLiteral("Skin au format de l'OS 3 SP3"), ini), "OptSaveType2",
                           QRect(8, 40, 193, 20));
    view.comment = place(new QCheckBox(QStringLiteral("Commenter le skin.ini"), ini), "CheckComment", QRect(8, 72, 161, 17));
    view.addUrl = place(new QCheckBox(QStringLiteral("Ajouter l'URL"), ini), "CheckURL", QRect(8, 96, 169, 17));
    view.detectedUrlButton = button(ini, "CmdSkinINIUrl", QRect(184, 96, 81, 17), QStringLiteral("Skin.ini URL"));
    view.myUrlButton = button(ini, "CmdMonURL", QRect(264, 96, 81, 17), QStringLiteral("Mon URL"));
    view.urlToWrite = textBox(ini, "URLINI", QRect(8, 120, 337, 20));
    nameAfter(view.urlToWrite, "CMDHabAdresse");
    // Setting Base in the palette colours the editable area of the address box.
    QPalette palette = view.urlToWrite->palette();
    palette.setColor(QPalette::Base, QColor(kAddressBoxRgb));
    view.urlToWrite->setPalette(palette);
    // Disabled until the first skin has been loaded.
    view.exportButton = button(ini, "cmdSaveInIAS", QRect(8, 152, 337, 25), QStringLiteral("Création du fichier skin.ini vers..."));
    view.exportButton->setEnabled(false);
    // The explanation wraps inside its 337 by 81 rectangle and starts at the top left.
    QLabel *explanation = label(ini, "Ligne09001", QRect(8, 184, 337, 81),
                                QStringLiteral("Choisissez le format du skin.ini: OS 3 SP4 (commenté ou non) pour les "
                                               "versions récentes du shell, OS 3 SP3 pour les plus anciennes. "
                                               "L'enregistrement vers la carte Micro SD demande le format SP4."));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(explanation, kExplanationRgb);

    label(page, "LbURL", QRect(16, 424, 729, 17), QStringLiteral("URL détectée dans le skin.ini:"));
    // The detected address is placed on the page itself, below the frame, at full page width.
    view.detectedUrl = place(new ClickableLabel(page), "URL", QRect(16, 448, 729, 33));
    view.detectedUrl->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    view.detectedUrl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view.detectedUrl->setCursor(Qt::PointingHandCursor);
    // An address from a skin.ini is shown as text, never as markup.
    view.detectedUrl->setTextFormat(Qt::PlainText);
    return view;
}

} // namespace skininfo

// The three bind steps are independent, and each one reads the current model state into its
// widgets.
SkinInfoControls::SkinInfoControls(const EditorContext &context, const SkinInfoView &info,
                                   const SkinIniFrameView &skinIni, QObject *parent)
    : QObject(parent), m_context(context), m_info(info), m_skinIni(skinIni)
{
    bindInfoBoxes();
    bindAddress();
    bindLayout();
}

void SkinInfoControls::bindInfoBoxes()
{
    const SkinModel &model = m_context.model;
    // In the order of kInfoNames, each box named after its setting.
    const std::array<QLineEdit *, 3> boxes = {m_info.title, m_info.author, m_info.lastUpdate};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        QLineEdit *box = boxes[i];
        const QString name = kInfoNames[i];
        // The text is set before textChanged is connected, so filling the box from the model sends
        // nothing back to the session.
        box->setText(model.setting(name));
        // Typed or set by the program, the text is the setting.
        connect(box, &QLineEdit::textChanged, this, [this, box, name](const QString &text) {
            // Each keystroke goes to the session as a setting edit. endTyping follows on
            // editingFinished, which Qt emits on Return or when the box loses focus.
            m_context.session.typeSetting(name, text);
            markShellValue(box);
        });
        connect(box, &QLineEdit::editingFinished, &m_context.session, &editors::EditSession::endTyping);
    }
    connect(&model, &SkinModel::settingChanged, this, [this, boxes](const QString &name) {
        // A setting other than the three names is ignored.
        const auto *found = std::find(std::begin(kInfoNames), std::end(kInfoNames), name);
        if (found == std::end(kInfoNames))
            return;
        // The name's position gives the box: "Author" is at position 1 in kInfoNames, so it maps
        // to boxes[1], the author box.
        QLineEdit *box = boxes[std::size_t(found - std::begin(kInfoNames))];
        const QString value = m_context.model.setting(name);
        // The comparison keeps the cursor where the user is typing, and avoids a second
        // textChanged that would send the same value to the session again.
        if (box->text() != value)
            box->setText(value);
    });
    // The title and the author lose their outer spaces when the user leaves the box.
    m_info.title->installEventFilter(this);
    m_info.author->installEventFilter(this);

    connect(m_info.lastUpdateButton, &QPushButton::clicked, this, &SkinInfoControls::fillLastUpdate);

    QLabel *mark = m_info.versionMark;
    // The version mark is read only and simply follows the model.
    mark->setText(model.versionMark());
    connect(&model, &SkinModel::versionMarkChanged, mark, &QLabel::setText);
}

void SkinInfoControls::bindAddress()
{
    const SkinModel &model = m_context.model;

    QLineEdit *address = m_skinIni.urlToWrite;
    // Filled before textChanged is connected, for the same reason as the info boxes.
    address->setText(model.urlToWrite());
    connect(address, &QLineEdit::textChanged, this, [this](const QString &text) { m_context.session.typeUrlToWrite(text); });
    connect(address, &QLineEdit::editingFinished, &m_context.session, &editors::EditSession::endTyping);
    // The box is the context object, so this connection ends when the box is destroyed.
    connect(&model, &SkinModel::urlToWriteChanged, address, [address](const QString &text) {
        if (address->text() != text)
            address->setText(text);
    });

    QCheckBox *check = m_skinIni.addUrl;
    // Set before toggled is connected, so the first state read from the model is not sent back to
    // the session.
    check->setChecked(model.checkUrl());
    connect(check, &QCheckBox::toggled, this, [this](bool checked) { m_context.session.setCheckUrl(checked); });
    connect(&model, &SkinModel::checkUrlChanged, check, &QCheckBox::setChecked);

    ClickableLabel *detected = m_skinIni.detectedUrl;
    detected->setText(model.detectedUrl());
    connect(&model, &SkinModel::detectedUrlChanged, detected, &QLabel::setText);
    // The button at 280 does no empty check of its own; its enabled state comes from the model in
    // showUrlButton.
    connect(detected, &ClickableLabel::clicked, this, [this] {
        // A click on an empty label asks nothing.
        if (!trimmed(m_context.model.detectedUrl()).isEmpty())
            openDetectedUrl();
    });
    connect(m_info.urlButton, &QPushButton::clicked, this, &SkinInfoControls::openDetectedUrl);
    connect(&model, &SkinModel::urlButtonChanged, this, &SkinInfoControls::showUrlButton);
    // Replaces the colour and disabled state given at build time with what the model says now.
    showUrlButton();

    connect(m_skinIni.detectedUrlButton, &QPushButton::clicked, this, &SkinInfoControls::useDetectedUrl);
    connect(m_skinIni.myUrlButton, &QPushButton::clicked, this, &SkinInfoControls::useMyUrl);
}

void SkinInfoControls::bindLayout()
{
    editors::EditSession &session = m_context.session;
    // toggled fires for the button turning off as well as the one turning on. Only the one turning
    // on sets the layout, so a switch from SP4 to SP3 makes one call.
    connect(m_skinIni.sp4Layout, &QRadioButton::toggled, &session, [&session](bool chosen) {
        if (chosen)
            session.setSaveLayout(SkinModel::SaveLayout::Sp4);
    });
    connect(m_skinIni.sp3Layout, &QRadioButton::toggled, &session, [&session](bool chosen) {
        if (chosen)
            session.setSaveLayout(SkinModel::SaveLayout::Sp3);
    });
    connect(m_skinIni.comment, &QCheckBox::toggled, &session, &editors::EditSession::setCommentIni);
    connect(&m_context.model, &SkinModel::saveOptionsChanged, this, &SkinInfoControls::showLayout);
    // Runs after the connections, so checking the model's radio button here emits toggled and
    // hands the session the layout the model already holds.
    showLayout();
}

void SkinInfoControls::showUrlButton()
{
    const SkinModel &model = m_context.model;
    setBackground(m_info.urlButton, SkinModel::urlButtonRgb(model.urlButtonColour()));
    m_info.urlButton->setEnabled(model.urlButtonEnabled());
}

void SkinInfoControls::showLayout()
{
    const SkinModel &model = m_context.model;
    // The radio button for the model's layout is checked; its sibling in the same group unchecks
    // itself.
    const bool sp4 = model.saveLayout() == SkinModel::SaveLayout::Sp4;
    (sp4 ? m_skinIni.sp4Layout : m_skinIni.sp3Layout)->setChecked(true);
    // Only the newer layout has a commented form; the model unticks it for the older one.
    QCheckBox *comment = m_skinIni.comment;
    comment->setEnabled(sp4);
    // Compared first, so an unchanged state does not emit toggled and call setCommentIni again.
    if (comment->isChecked() != model.commentIni())
        comment->setChecked(model.commentIni());
}

void SkinInfoControls::fillLastUpdate()
{
    // The date is taken from the services' clock, and the session turns it into the setting's
    // text.
    m_context.session.fillLastUpdate(m_context.services.now().date());
}

void SkinInfoControls::useDetectedUrl()
{
    // The detected address is trimmed before it becomes the address to write.
    m_context.session.setUrlToWrite(trimmed(m_context.model.detectedUrl()));
}

void SkinInfoControls::useMyUrl()
{
    // The user's address, or the forum's while none is kept.
    const QString own = m_context.state.MyURL.isEmpty() ? webaddress::forum() : m_context.state.MyURL;
    // Trimming comes after the choice, so a kept address of only spaces is not empty and is
    // chosen. For example, "  " is trimmed to "", and the empty text is stored.
    m_context.session.setUrlToWrite(trimmed(own));
}

void SkinInfoControls::openDetectedUrl()
{
    const InterfaceTexts &texts = m_context.texts;
    // The untrimmed address is both shown in the question and opened.
    const QString address = m_context.model.detectedUrl();
    // The parts are joined with '\n', so each " " entry becomes a line holding one space, which
    // separates the two interface texts and the address.
    const QString question = QStringList{texts.text(QStringLiteral("Code01046")), QStringLiteral(" "),
                                         texts.text(QStringLiteral("Code01047")), QStringLiteral(" "), address}
                                 .join(QLatin1Char('\n'));
    if (m_context.services.ask(QStringLiteral("Palomir: URL"), question))
        m_context.services.openWebAddress(address);
}

bool SkinInfoControls::eventFilter(QObject *watched, QEvent *event)
{
    // Only title and author have this filter installed, so only they are trimmed. Setting the
    // trimmed text emits textChanged, which stores the trimmed value as the setting.
    if (event->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            const QString text = trimmed(box->text());
            if (text != box->text())
                box->setText(text);
        }
    }
    // The base call lets the focus event go on to the box; it is never consumed here.
    return QObject::eventFilter(watched, event);
}

// false tells the check that the box is not a colour key; the warning found there is written onto
// the box's frame.
void SkinInfoControls::markShellValue(QLineEdit *box)
{
    // The session refuses a text skin.ini cannot hold (it would read "?"), and stores one the
    // shell halts on as typed: the frame says which.
    controls::markWarning(box, library::skinIniBoxWarning(box->text(), false, m_context.texts));
}

void SkinInfoControls::followLanguage()
{
    // The boxes are marked again because the warning texts come from the interface texts now in
    // use.
    for (QLineEdit *box : {m_info.title, m_info.author, m_info.lastUpdate})
        markShellValue(box);
}
