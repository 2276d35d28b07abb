#include "gui/PhotoWindow.h"

#include "gui/Controls.h"
#include "gui/TabControl.h"

using namespace controls;

PhotoWindow::PhotoWindow()
    : FrameWindow("LanceurPhoto", QStringLiteral("Palomir QBX1"), QSize(774, 563), true)
{
    // The option panel, right of the console picture.
    heading(this, "Titre11", QRect(552, 8, 214, 25), QStringLiteral("Atelier Photo:"));
    m_tabs = new TabControl(this, "SSTab1", QRect(552, 40, 214, 417),
                            {QStringLiteral("Page 1"), QStringLiteral("Page 2"), QStringLiteral("Page 3")});
    dropDown(m_tabs->surface(1), "CbColorDS", QRect(8, 160, 198, 21));

    connect(backButton(this, "CmdBack", QRect(552, 528, 214, 25)), &QPushButton::clicked, this,
            &PhotoWindow::backRequested);
}
