#include "gui/SkinInfoControls.h"

#include "editors/EditHistory.h"

#include "platform/WebAddresses.h"
#include "app/AppState.h"
#include "i18n/InterfaceTexts.h"
#include "gui/Controls.h"
#include "gui/MainWindow.h"
#include "platform/Services.h"
#include "platform/TextFile.h"
#include "skin/SkinModel.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace controls;

namespace {

constexpr QRgb kAddressBoxRgb = 0xC0C0C0;
constexpr QRgb kExplanationRgb = 0xFF0000;

const QString kInfoNames[] = {QStringLiteral("Title"), QStringLiteral("Author"), QStringLiteral("LastUpdate")};

QLineEdit *textBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

QLabel *rightLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *l = label(parent, name, geometry, text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

template <typename T>
T *place(T *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QString trimmed(const QString &text)
{
    return textfile::trimSpaces(text).toString();
}

} // namespace

namespace skininfo {

void buildInfoControls(QWidget *page)
{
    // Each box is headed by a label on its left; cmdLU stands between LastUpdate and its label.
    rightLabel(page, "LbTitle", QRect(480, 32, 69, 19), QStringLiteral("Title"));
    rightLabel(page, "LbAuthor", QRect(480, 51, 69, 19), QStringLiteral("Author"));
    rightLabel(page, "LbLastUpdate", QRect(480, 70, 69, 19), QStringLiteral("LastUpdate"));
    rightLabel(page, "InfoPLM", QRect(480, 89, 81, 17), QStringLiteral("PLM Version"));
    textBox(page, "Title", QRect(568, 32, 185, 19));
    textBox(page, "Author", QRect(568, 51, 151, 19));
    textBox(page, "LastUpdate", QRect(568, 70, 185, 19));
    button(page, "cmdLU", QRect(552, 72, 15, 15), QStringLiteral("+"));
    QLabel *mark = label(page, "PLM", QRect(568, 89, 185, 17));
    mark->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // Grey and disabled until a skin.ini names an address.
    QPushButton *url = button(page, "CmdURL", QRect(720, 51, 29, 15), QStringLiteral("URL"));
    setBackground(url, SkinModel::urlButtonRgb(SkinModel::UrlButtonColour::Grey));
    url->setEnabled(false);
}

void buildSkinIniFrame(QWidget *page)
{
    QGroupBox *ini = frame(page, "Frame1", QRect(392, 136, 353, 273), QStringLiteral("Skin.ini"));
    place(new QRadioButton(QStringLiteral("Skin au format de l'OS 3 SP4"), ini), "OptSaveType1", QRect(8, 16, 193, 20))
        ->setChecked(true);
    place(new QRadioButton(QStringLiteral("Skin au format de l'OS 3 SP3"), ini), "OptSaveType2", QRect(8, 40, 193, 20));
    place(new QCheckBox(QStringLiteral("Commenter le skin.ini"), ini), "CheckComment", QRect(8, 72, 161, 17));
    place(new QCheckBox(QStringLiteral("Ajouter l'URL"), ini), "CheckURL", QRect(8, 96, 169, 17));
    button(ini, "CmdSkinINIUrl", QRect(184, 96, 81, 17), QStringLiteral("Skin.ini URL"));
    button(ini, "CmdMonURL", QRect(264, 96, 81, 17), QStringLiteral("Mon URL"));
    QLineEdit *address = textBox(ini, "URLINI", QRect(8, 120, 337, 20));
    QPalette palette = address->palette();
    palette.setColor(QPalette::Base, QColor(kAddressBoxRgb));
    address->setPalette(palette);
    // Disabled until the first skin has been loaded.
    button(ini, "cmdSaveInIAS", QRect(8, 152, 337, 25), QStringLiteral("Création du fichier skin.ini vers..."))
        ->setEnabled(false);
    QLabel *explanation = label(ini, "Ligne09001", QRect(8, 184, 337, 81),
                                QStringLiteral("Choisissez le format du skin.ini: OS 3 SP4 (commenté ou non) pour les "
                                               "versions récentes du shell, OS 3 SP3 pour les plus anciennes. "
                                               "L'enregistrement vers la carte Micro SD demande le format SP4."));
    explanation->setWordWrap(true);
    explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(explanation, kExplanationRgb);

    label(page, "LbURL", QRect(16, 424, 729, 17), QStringLiteral("URL détectée dans le skin.ini:"));
    auto *detected = place(new ClickableLabel(page), "URL", QRect(16, 448, 729, 33));
    detected->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    detected->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    detected->setCursor(Qt::PointingHandCursor);
    // An address from a skin.ini is shown as text, never as markup.
    detected->setTextFormat(Qt::PlainText);
}

} // namespace skininfo

SkinInfoControls::SkinInfoControls(const EditorContext &context, MainWindow &window, QObject *parent)
    : QObject(parent), m_context(context), m_window(window)
{
    bindInfoBoxes();
    bindAddress();
    bindLayout();
}

template <typename T>
T *SkinInfoControls::find(const char *name) const
{
    return m_window.findChild<T *>(QLatin1String(name));
}

void SkinInfoControls::bindInfoBoxes()
{
    SkinModel &model = m_context.model;
    for (const QString &name : kInfoNames) {
        auto *box = m_window.findChild<QLineEdit *>(name);
        box->setText(model.setting(name));
        // Typed or set by the program, the text is the setting.
        connect(box, &QLineEdit::textChanged, this, [this, &model, name](const QString &text) {
            m_context.history.record(editors::stepName(m_context.texts, "CMDPasTexte", {name}), [&] { model.setSetting(name, text); });
        });
        connect(box, &QLineEdit::editingFinished, this, [this] { m_context.history.endTyping(); });
    }
    connect(&model, &SkinModel::settingChanged, this, [this](const QString &name) {
        if (!std::count(std::begin(kInfoNames), std::end(kInfoNames), name))
            return;
        auto *box = m_window.findChild<QLineEdit *>(name);
        const QString value = m_context.model.setting(name);
        if (box->text() != value)
            box->setText(value);
    });
    // The title and the author lose their outer spaces when the user leaves the box.
    find<QLineEdit>("Title")->installEventFilter(this);
    find<QLineEdit>("Author")->installEventFilter(this);

    connect(find<QPushButton>("cmdLU"), &QPushButton::clicked, this, &SkinInfoControls::fillLastUpdate);

    QLabel *mark = find<QLabel>("PLM");
    mark->setText(model.versionMark());
    connect(&model, &SkinModel::versionMarkChanged, mark, &QLabel::setText);
}

void SkinInfoControls::bindAddress()
{
    SkinModel &model = m_context.model;

    auto *address = find<QLineEdit>("URLINI");
    address->setText(model.urlToWrite());
    connect(address, &QLineEdit::textChanged, &model, &SkinModel::setUrlToWrite);
    connect(&model, &SkinModel::urlToWriteChanged, address, [address](const QString &text) {
        if (address->text() != text)
            address->setText(text);
    });

    auto *check = find<QCheckBox>("CheckURL");
    check->setChecked(model.checkUrl());
    connect(check, &QCheckBox::toggled, &model, &SkinModel::setCheckUrl);
    connect(&model, &SkinModel::checkUrlChanged, check, &QCheckBox::setChecked);

    auto *detected = find<ClickableLabel>("URL");
    detected->setText(model.detectedUrl());
    connect(&model, &SkinModel::detectedUrlChanged, detected, &QLabel::setText);
    connect(detected, &ClickableLabel::clicked, this, [this] {
        // A click on an empty label asks nothing.
        if (!trimmed(m_context.model.detectedUrl()).isEmpty())
            openDetectedUrl();
    });
    connect(find<QPushButton>("CmdURL"), &QPushButton::clicked, this, &SkinInfoControls::openDetectedUrl);
    connect(&model, &SkinModel::urlButtonChanged, this, &SkinInfoControls::showUrlButton);
    showUrlButton();

    connect(find<QPushButton>("CmdSkinINIUrl"), &QPushButton::clicked, this, &SkinInfoControls::useDetectedUrl);
    connect(find<QPushButton>("CmdMonURL"), &QPushButton::clicked, this, &SkinInfoControls::useMyUrl);
}

void SkinInfoControls::bindLayout()
{
    SkinModel &model = m_context.model;
    connect(find<QRadioButton>("OptSaveType1"), &QRadioButton::toggled, &model, [&model](bool chosen) {
        if (chosen)
            model.setSaveLayout(SkinModel::SaveLayout::Sp4);
    });
    connect(find<QRadioButton>("OptSaveType2"), &QRadioButton::toggled, &model, [&model](bool chosen) {
        if (chosen)
            model.setSaveLayout(SkinModel::SaveLayout::Sp3);
    });
    connect(find<QCheckBox>("CheckComment"), &QCheckBox::toggled, &model, &SkinModel::setCommentIni);
    connect(&model, &SkinModel::saveOptionsChanged, this, &SkinInfoControls::showLayout);
    showLayout();
}

void SkinInfoControls::showUrlButton()
{
    const SkinModel &model = m_context.model;
    auto *url = find<QPushButton>("CmdURL");
    setBackground(url, SkinModel::urlButtonRgb(model.urlButtonColour()));
    url->setEnabled(model.urlButtonEnabled());
}

void SkinInfoControls::showLayout()
{
    const SkinModel &model = m_context.model;
    const bool sp4 = model.saveLayout() == SkinModel::SaveLayout::Sp4;
    find<QRadioButton>(sp4 ? "OptSaveType1" : "OptSaveType2")->setChecked(true);
    // Only the newer layout has a commented form; the model unticks it for the older one.
    auto *comment = find<QCheckBox>("CheckComment");
    comment->setEnabled(sp4);
    if (comment->isChecked() != model.commentIni())
        comment->setChecked(model.commentIni());
}

void SkinInfoControls::fillLastUpdate()
{
    const QDate today = m_context.services.now().date();
    m_context.model.setSetting(QStringLiteral("LastUpdate"),
                               QStringLiteral("%1/%2/%3").arg(today.year()).arg(today.month()).arg(today.day()));
}

void SkinInfoControls::useDetectedUrl()
{
    m_context.model.setUrlToWrite(trimmed(m_context.model.detectedUrl()));
}

void SkinInfoControls::useMyUrl()
{
    // The user's address, or the forum's while none is kept.
    const QString own = m_context.state.MyURL.isEmpty() ? webaddress::forum() : m_context.state.MyURL;
    m_context.model.setUrlToWrite(trimmed(own));
}

void SkinInfoControls::openDetectedUrl()
{
    const InterfaceTexts &texts = m_context.texts;
    const QString address = m_context.model.detectedUrl();
    const QString question = QStringList{texts.text(QStringLiteral("Code01046")), QStringLiteral(" "),
                                         texts.text(QStringLiteral("Code01047")), QStringLiteral(" "), address}
                                 .join(QLatin1Char('\n'));
    if (m_context.services.ask(QStringLiteral("Palomir: URL"), question))
        m_context.services.openWebAddress(address);
}

bool SkinInfoControls::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (auto *box = qobject_cast<QLineEdit *>(watched)) {
            const QString text = trimmed(box->text());
            if (text != box->text())
                box->setText(text);
        }
    }
    return QObject::eventFilter(watched, event);
}
