#include "gui/FittingButton.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

QFont FittingButton::fittedFont(const QFont &font, const QString &text, int width)
{
    QFont fitted = font;
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > 7 && QFontMetrics(fitted).horizontalAdvance(text) > width)
        fitted.setPixelSize(--pixels);
    return fitted;
}

void FittingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const QFont fitted = fittedFont(font(), option.text, contents.width());
    if (fitted != font()) {
        painter.setFont(fitted);
        option.fontMetrics = QFontMetrics(fitted);
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

void FittingFrame::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The title may use the frame's width less a small inset on each side.
    const QFont fitted = FittingButton::fittedFont(font(), option.text, width() - 16);
    if (fitted != font()) {
        painter.setFont(fitted);
        option.fontMetrics = QFontMetrics(fitted);
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

namespace {

// Draws a check box or an option button with its caption shrunk to its contents' width.
void paintFitted(QAbstractButton *button, QStyleOptionButton &option, QStyle::SubElement contents,
                 QStyle::ControlElement control)
{
    QStylePainter painter(button);
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QFont fitted = FittingButton::fittedFont(button->font(), option.text, room.width());
    if (fitted != button->font()) {
        painter.setFont(fitted);
        option.fontMetrics = QFontMetrics(fitted);
    }
    painter.drawControl(control, option);
}

} // namespace

void FittingCheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintFitted(this, option, QStyle::SE_CheckBoxContents, QStyle::CE_CheckBox);
}

void FittingOptionButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    paintFitted(this, option, QStyle::SE_RadioButtonContents, QStyle::CE_RadioButton);
}

void FittingList::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // As the list draws it itself: with no entry chosen, its prompt in the prompt colour.
    if (currentIndex() < 0 && !placeholderText().isEmpty()) {
        option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
        option.currentText = placeholderText();
    }
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QFont fitted = FittingButton::fittedFont(font(), option.currentText, room.width());
    if (fitted != font()) {
        painter.setFont(fitted);
        option.fontMetrics = QFontMetrics(fitted);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void FittingList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Alt+Down and the like open the list as usual; a plain key opens it too.
        if (count() > 0)
            showPopup();
        event->accept();
        return;
    default:
        // Typing a letter would pick the first entry that starts with it.
        if (!isEditable() && !event->text().isEmpty() && event->text().at(0).isPrint()
            && event->text() != QLatin1String(" ")) {
            if (count() > 0)
                showPopup();
            event->accept();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
}

void FittingList::wheelEvent(QWheelEvent *event)
{
    // Left to the page: scrolling past a list must not pick in it.
    event->ignore();
}
