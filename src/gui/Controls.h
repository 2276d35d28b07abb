#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRect>
#include <QRgb>

class InterfaceTexts;

// Controls placed at their designed pixel rectangles and named after the design, so that
// tests and the language files find them by objectName.
namespace controls {

QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const QString &text = QString());
// A sunken, centred label: the card folder's status.
QLabel *statusLabel(QWidget *parent, const char *name, const QRect &geometry, const QString &text);
QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &text);
QGroupBox *frame(QWidget *parent, const char *name, const QRect &geometry, const QString &title);
// A drop-down list that shows a prompt while nothing is chosen.
QComboBox *dropDown(QWidget *parent, const char *name, const QRect &geometry);
QListWidget *listBox(QWidget *parent, const char *name, const QRect &geometry);
// A picture box: a label that shows a picture, bordered or not.
QLabel *picture(QWidget *parent, const char *name, const QRect &geometry, bool bordered);

// A bordered, centred, bold title label.
QLabel *heading(QWidget *parent, const char *name, const QRect &geometry, const QString &text);
// The light red "Retour" button of a secondary window.
QPushButton *backButton(QWidget *parent, const char *name, const QRect &geometry);

// Writes an interface text into a control as its kind shows one: a label's or a button's
// caption, a frame's title, a text box's text, or the prompt a drop-down list shows while
// nothing is chosen (an entry chosen stays chosen). Two-row texts keep their break.
void setCaption(QWidget *control, const QString &text);

void setBold(QWidget *widget);
// Fills the widget (and a button's face) with `rgb`.
void setBackground(QWidget *widget, QRgb rgb);
void setTextColour(QWidget *widget, QRgb rgb);
// A red frame round a box whose value the handheld's shell would stumble on, with `warning`
// as its tooltip; an empty warning takes both away. Without a warning, a `finding` (a value
// the shell reads but that shows badly) gives an orange frame and the tooltip.
void markWarning(QWidget *box, const QString &warning, const QString &finding = QString());

// What `control` acts on, for assistive technology: the interface text `key` with `subject`
// for its %1 ("CMDPasImporter" with "logo.bmp": "Importer logo.bmp"). Written by writeNames,
// again at each change of language. A control with a caption of its own, or a label tied to
// it (QLabel::setBuddy), needs none.
void nameAfter(QWidget *control, const char *key, const QString &subject = QString());
// The same, the subject being what `captionOf` shows (a frame's title, a label's or a
// button's text) in the language in use; without a key, that caption alone.
void nameAfter(QWidget *control, const QWidget *captionOf, const char *key = nullptr);
// The names of the controls under `root` that nameAfter marked, in `texts`.
void writeNames(const QWidget *root, const InterfaceTexts &texts);

// Light red face of every "Retour" button.
constexpr QRgb kBackButtonRgb = 0xFF8080;

} // namespace controls

// A label that reacts to a click, for the web links and the banner of the home page.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
