#pragma once

#include <QFont>
#include <QGroupBox>
#include <QCheckBox>
#include <QComboBox>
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

// A drop-down list whose shown entry shrinks the same way. It takes a pick only when the
// user activates an entry of the open list: the arrow keys, paging keys and the wheel
// open the list rather than pick the next entry, since a pick here loads a file.
class FittingList : public QComboBox
{
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
};
