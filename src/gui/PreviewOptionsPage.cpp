#include "gui/PreviewOptionsPage.h"

#include "gui/Controls.h"
#include "gui/DisplayOptionsControls.h"
#include "photo/Screenshot.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"
#include "skin/SkinModel.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>

using namespace preview;

namespace previewoptions {

void buildFrame(QWidget *page)
{
    using namespace controls;
    QGroupBox *frame = controls::frame(page, "STitre19", QRect(8, 248, 465, 260),
                                       QStringLiteral("Options d'affichage de prévisualisation:"));
    const int used = displayoptions::buildOptionBoxes(frame, OptionSide::Main, QPoint(8, 18), 2, 224);
    displayoptions::buildMenuPositionGroup(frame, QPoint(8, 18 + used), 220);
    displayoptions::buildProgressGroup(frame, QPoint(236, 18 + used), 220);
    QLabel *note = label(frame, "Ligne05001", QRect(8, 66 + used, 449, 17),
                         QStringLiteral("Les options d'affichage n'affectent pas le skin."));
    setTextColour(note, 0xFF0000);
    QGroupBox *shots = controls::frame(frame, "STitre14", QRect(8, 86 + used, 449, 47), QStringLiteral("Screenshot"));
    button(shots, "CmdScreenshot01", QRect(8, 17, 105, 23), QStringLiteral("Screenshot"));
    button(shots, "CmdCopier01", QRect(117, 17, 105, 23), QStringLiteral("Copier"));
    button(shots, "CmdScreenshot02", QRect(226, 17, 215, 23), QStringLiteral("Ouvrir le dossier ScreenShots"));
}

} // namespace previewoptions

PreviewOptionsPage::PreviewOptionsPage(const EditorContext &context, QWidget *page, DisplayOptions &options)
    : m_c(context), m_page(page), m_binding(std::make_unique<DisplayOptionsBinding>(page, OptionSide::Main, options))
{
    const auto onClick = [&](const char *name, auto action) {
        if (auto *button = m_page->findChild<QPushButton *>(QLatin1String(name)))
            connect(button, &QPushButton::clicked, this, action);
    };
    onClick("CmdScreenshot01", [this] { takeScreenshot(); });
    onClick("CmdCopier01", [this] { copyPicture(); });
    onClick("CmdScreenshot02", [this] { screenshot::openFolder(m_c.services, m_c.texts, m_c.paths); });
}

PreviewOptionsPage::~PreviewOptionsPage() = default;

void PreviewOptionsPage::takeScreenshot()
{
    screenshot::take(m_c.services, m_c.texts, m_c.state, m_c.paths, m_c.model.setting(QStringLiteral("Title")),
                     renderScene(m_c.scenes.scene(SceneWindow::Main)));
}

void PreviewOptionsPage::copyPicture()
{
    QGuiApplication::clipboard()->setImage(renderScene(m_c.scenes.scene(SceneWindow::Main)));
}
