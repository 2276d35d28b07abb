/*
 * Creates Qt widgets at fixed pixel rectangles with object names, adjusts their captions, fonts
 * and palettes, and attaches accessible names. Naming takes two steps: nameAfter stores a text
 * key, a subject or a source widget as dynamic properties on the control, and writeNames later
 * walks every child of a root and turns those properties into accessible names. A source widget's
 * caption is read only when writeNames runs, so names follow whatever language the captions are in
 * at that moment. markWarning sets a text box's border and tooltip from two messages.
 */
#include "gui/Controls.h"

#include "editors/EditHistory.h"
#include "gui/FittingButton.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMouseEvent>

namespace controls {

namespace {

// Returns the same typed pointer, so callers can go on configuring the concrete widget after
// naming and placing it.
template <typename T>
T *place(T *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    return place(new QLabel(text, parent), name, geometry);
}

QLabel *statusLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *status = label(parent, name, geometry, text);
    status->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->setAlignment(Qt::AlignCenter);
    return status;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    return place(new FittingButton(text, parent), name, geometry);
}

QGroupBox *frame(QWidget *parent, const char *name, const QRect &geometry, const QString &title)
{
    return place(new FittingFrame(title, parent), name, geometry);
}

QComboBox *dropDown(QWidget *parent, const char *name, const QRect &geometry)
{
    return place(new FittingList(parent), name, geometry);
}

QListWidget *listBox(QWidget *parent, const char *name, const QRect &geometry)
{
    return place(new QListWidget(parent), name, geometry);
}

QLabel *picture(QWidget *parent, const char *name, const QRect &geometry, bool bordered)
{
    QLabel *box = place(new QLabel(parent), name, geometry);
    if (bordered)
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return box;
}

QLabel *heading(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    QLabel *title = label(parent, name, geometry, text);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    title->setAlignment(Qt::AlignCenter);
    setBold(title);
    return title;
}

QPushButton *backButton(QWidget *parent, const char *name, const QRect &geometry)
{
    QPushButton *back = button(parent, name, geometry, QStringLiteral("Retour"));
    setBackground(back, kBackButtonRgb);
    setBold(back);
    return back;
}

void setCaption(QWidget *control, const QString &text)
{
    // Works on a copy so that CRLF line ends from text files become a single break in two-row
    // captions.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (auto *b = qobject_cast<QAbstractButton *>(control)) {
        b->setText(shown);
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        l->setText(shown);
    } else if (auto *g = qobject_cast<QGroupBox *>(control)) {
        g->setTitle(shown);
    } else if (auto *e = qobject_cast<QLineEdit *>(control)) {
        e->setText(shown);
    } else if (auto *c = qobject_cast<QComboBox *>(control)) {
        // A list keeps the entry the user chose; only the prompt it shows without one changes.
        c->setPlaceholderText(shown);
        // An editable list shows its edit text rather than the placeholder, so the prompt is
        // written there too, but only while no entry is chosen.
        if (c->isEditable() && c->currentIndex() < 0)
            c->setEditText(shown);
    }
}

void setBold(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

void setBackground(QWidget *widget, QRgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(rgb));
    palette.setColor(QPalette::Button, QColor(rgb));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, QRgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(rgb));
    palette.setColor(QPalette::ButtonText, QColor(rgb));
    widget->setPalette(palette);
}

namespace {

// Dynamic property names; kNameFrom holds a QObject pointer, the other two hold a byte-array key
// and a string subject.
const char *const kNameKey = "palomirNameKey";
const char *const kNameSubject = "palomirNameSubject";
const char *const kNameFrom = "palomirNameFrom";

// Widgets of any other kind yield an empty caption, and so an empty subject.
QString captionOf(const QObject *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QString();
}

} // namespace

void nameAfter(QWidget *control, const char *key, const QString &subject)
{
    control->setProperty(kNameKey, QByteArray(key));
    control->setProperty(kNameSubject, subject);
}

void nameAfter(QWidget *control, const QWidget *captionOf, const char *key)
{
    // A null key is stored as an empty one, which writeNames takes as "use the caption alone".
    control->setProperty(kNameKey, QByteArray(key ? key : ""));
    control->setProperty(kNameFrom, QVariant::fromValue(const_cast<QObject *>(static_cast<const QObject *>(captionOf))));
}

void writeNames(const QWidget *root, const InterfaceTexts &texts)
{
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QVariant from = w->property(kNameFrom);
        const QByteArray key = w->property(kNameKey).toByteArray();
        // Controls that nameAfter never marked keep their accessible name untouched.
        if (!from.isValid() && key.isEmpty())
            continue;
        // A caption keeps its line break and its accelerator mark; a name has neither.
        const QString subject = from.isValid() ? captionOf(from.value<QObject *>()).remove(QLatin1Char('&')).simplified()
                                               : w->property(kNameSubject).toString();
        // Example: a frame titled "&Logo" gives the subject "Logo"; with no key that becomes the
        // name, otherwise stepName puts it into the key's text.
        w->setAccessibleName(key.isEmpty() ? subject : editors::stepName(texts, key.constData(), {subject}));
    }
}

void markWarning(QWidget *box, const QString &warning, const QString &finding)
{
    // A warning outranks a finding for the border colour; an empty warning and an empty finding
    // together clear the style sheet.
    if (!warning.isEmpty())
        box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid red; }"));
    else if (!finding.isEmpty())
        box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #E07000; }"));
    else
        box->setStyleSheet(QString());
    // Both messages go into the tooltip, one per line, so a red frame can still show the finding;
    // with both empty the tooltip becomes empty.
    QStringList tips;
    for (const QString &tip : {warning, finding}) {
        if (!tip.isEmpty())
            tips << tip;
    }
    box->setToolTip(tips.join(QLatin1Char('\n')));
}

} // namespace controls

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first, and the signal fires only when the left button is released
    // inside the label, so dragging off it before release cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
