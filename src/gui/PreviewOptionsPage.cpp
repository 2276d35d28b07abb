/*
 * Builds the main window's display-options frame and connects its screenshot buttons. buildFrame
 * places the option boxes in two columns, then the menu position and progress groups side by side,
 * then the note and the screenshot frame, all offset by the height the boxes used.
 * PreviewOptionsPage hands the option widgets to a DisplayOptionsBinding it owns and wires the
 * three buttons; screenshot and copy render the main scene at the moment of the click.
 */
#include "gui/PreviewOptionsPage.h"

#include "gui/Controls.h"
#include "gui/DisplayOptionsControls.h"
#include "photo/Screenshot.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"
#include "skin/SkinModel.h"

#include <QGroupBox>
#include <QPushButton>

using namespace preview;

namespace previewoptions {

PreviewOptionsView buildFrame(QWidget *page)
{
    using namespace controls;
    PreviewOptionsView view;
    QGroupBox *frame = controls::frame(page, "STitre19", QRect(8, 248, 465, 260),
                                       QStringLiteral("Options d'affichage de prévisualisation:"));
    // Example: if the boxes use 100 pixels, the groups start at y = 118, the note at 166 and the
    // screenshot frame at 186.
    const int used = displayoptions::buildOptionBoxes(frame, OptionSide::Main, QPoint(8, 18), 2, 224, view.options);
    displayoptions::buildMenuPositionGroup(frame, QPoint(8, 18 + used), 220, view.options);
    displayoptions::buildProgressGroup(frame, QPoint(236, 18 + used), 220, view.options);
    QLabel *note = label(frame, "Ligne05001", QRect(8, 66 + used, 449, 17),
                         QStringLiteral("Les options d'affichage n'affectent pas le skin."));
    // The note is painted red.
    setTextColour(note, 0xFF0000);
    QGroupBox *shots = controls::frame(frame, "STitre14", QRect(8, 86 + used, 449, 47), QStringLiteral("Screenshot"));
    view.screenshotButton = button(shots, "CmdScreenshot01", QRect(8, 17, 105, 23), QStringLiteral("Screenshot"));
    view.copyButton = button(shots, "CmdCopier01", QRect(117, 17, 105, 23), QStringLiteral("Copier"));
    view.screenshotFolderButton =
        button(shots, "CmdScreenshot02", QRect(226, 17, 215, 23), QStringLiteral("Ouvrir le dossier ScreenShots"));
    return view;
}

} // namespace previewoptions

PreviewOptionsPage::PreviewOptionsPage(const EditorContext &context, const PreviewOptionsView &view,
                                       DisplayOptions &options)
    : m_c(context), m_binding(std::make_unique<DisplayOptionsBinding>(view.options, OptionSide::Main, options))
{
    // The lambdas capture this, and the connections use this as context, so they end with the
    // page.
    connect(view.screenshotButton, &QPushButton::clicked, this, [this] { takeScreenshot(); });
    connect(view.copyButton, &QPushButton::clicked, this, [this] { copyPicture(); });
    connect(view.screenshotFolderButton, &QPushButton::clicked, this,
            [this] { screenshot::openFolder(m_c.services, m_c.texts, m_c.paths); });
}

PreviewOptionsPage::~PreviewOptionsPage() = default;

void PreviewOptionsPage::takeScreenshot()
{
    // The picture is rendered from the main scene at each call, so it shows the options as they
    // are then, named with the skin's Title setting.
    screenshot::take(m_c.services, m_c.texts, m_c.state, m_c.paths, m_c.model.setting(QStringLiteral("Title")),
                     renderScene(m_c.scenes.scene(SceneWindow::Main)));
}

void PreviewOptionsPage::copyPicture()
{
    ::copyPicture(m_c, renderScene(m_c.scenes.scene(SceneWindow::Main)));
}
