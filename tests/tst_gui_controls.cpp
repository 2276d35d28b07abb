#include "gui/FittingButton.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtTest>

class TstGuiControls : public QObject
{
    Q_OBJECT
private slots:
    void longCaptionsShrinkToFit();
};

void TstGuiControls::longCaptionsShrinkToFit()
{
    QFont bold = QApplication::font();
    bold.setPixelSize(11);
    bold.setBold(true);
    const QString caption = QStringLiteral("Ouvrir une skin éxistante");
    const int width = QFontMetrics(bold).horizontalAdvance(caption) - 20;

    const QFont fitted = FittingButton::fittedFont(bold, caption, width);
    QVERIFY(QFontMetrics(fitted).horizontalAdvance(caption) <= width);
    QVERIFY(fitted.bold());
    // A caption that fits keeps its font; one that cannot fit stops at a readable size.
    QCOMPARE(FittingButton::fittedFont(bold, QStringLiteral("OK"), width), bold);
    QCOMPARE(QFontInfo(FittingButton::fittedFont(bold, caption, 5)).pixelSize(), 7);

    // The button itself paints without complaint at its designed size.
    FittingButton button(caption);
    button.setFont(bold);
    button.resize(153, 25);
    QVERIFY(!button.grab().isNull());
    FittingFrame frame(caption);
    frame.setFont(bold);
    frame.resize(120, 50);
    QVERIFY(!frame.grab().isNull());
}

QTEST_MAIN(TstGuiControls)
#include "tst_gui_controls.moc"
