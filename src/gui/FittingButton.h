#pragma once

#include <QFont>
#include <QGroupBox>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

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

// A check box and an option button whose captions shrink the same way.
class FittingCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class FittingOptionButton : public QRadioButton
{
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
