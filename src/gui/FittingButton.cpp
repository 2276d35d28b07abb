#include "gui/FittingButton.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStyleOptionButton>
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
