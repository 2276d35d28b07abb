#include "gui/OptionsWindow.h"

#include "gui/Controls.h"
#include "gui/TabControl.h"

using namespace controls;

OptionsWindow::OptionsWindow()
    : FrameWindow("LanceurOptions", QStringLiteral("Palomir"), QSize(774, 533), true)
{
    heading(this, "Titre11", QRect(8, 8, 757, 25), QStringLiteral("Options"));
    m_tabs = new TabControl(this, "SSTab1", QRect(8, 40, 757, 457), {QStringLiteral("Page 1"), QStringLiteral("Page 2")});

    QGroupBox *language = frame(m_tabs->surface(0), "STitre27", QRect(8, 24, 369, 49), QStringLiteral("Changer de langue"));
    // Enabled once the language files have been listed.
    dropDown(language, "CblisteLangue", QRect(8, 20, 353, 21))->setEnabled(false);

    QGroupBox *icons = frame(m_tabs->surface(1), "STitre42", QRect(8, 32, 361, 417), QStringLiteral("Icônes des aperçus"));
    QGroupBox *custom = frame(icons, "STitre45", QRect(8, 112, 345, 297), QStringLiteral("Options de l'icône personnalisée"));
    dropDown(custom, "CbIconCollection", QRect(8, 24, 329, 21));

    connect(backButton(this, "CmdBack", QRect(664, 504, 105, 25)), &QPushButton::clicked, this,
            &OptionsWindow::backRequested);
}
