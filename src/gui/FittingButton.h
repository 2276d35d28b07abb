#pragma once

#include <QFont>
#include <QGroupBox>
#include <QPushButton>

// A command button whose caption shrinks to fit rather than lose its ends: the designed
// widths suit the captions in the original system font, and translations run longer.
class FittingButton : public QPushButton
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    // `font`, made smaller (down to 7 pixels) until `text` fits in `width` pixels.
    static QFont fittedFont(const QFont &font, const QString &text, int width);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A frame whose title shrinks the same way.
class FittingFrame : public QGroupBox
{
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
