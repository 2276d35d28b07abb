#include "gui/ResultWindow.h"

#include "gui/Controls.h"

using namespace controls;

namespace {
constexpr QRgb kWindowRgb = 0xC0C0C0;
constexpr QRgb kHeadingRgb = 0xE0E0E0;
} // namespace

ResultWindow::ResultWindow()
    : FrameWindow("LanceurResult", QStringLiteral("Palomir"), QSize(774, 533), true)
{
    setBackground(this, kWindowRgb);
    // Everything of the report stands in this one frame.
    QGroupBox *report = frame(this, "Frame1", QRect(8, 0, 761, 521), QString());
    QLabel *title = label(report, "Titre12", QRect(8, 16, 745, 25), QStringLiteral("Rapport de chargement de la Skin"));
    title->setAlignment(Qt::AlignCenter);
    setBold(title);
    setBackground(title, kHeadingRgb);

    connect(backButton(report, "CmdBack", QRect(648, 488, 105, 25)), &QPushButton::clicked, this,
            &ResultWindow::backRequested);
}
