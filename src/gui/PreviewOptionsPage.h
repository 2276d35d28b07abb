#pragma once

#include "gui/DisplayOptionsControls.h"
#include "gui/EditorContext.h"

#include <QObject>

#include <memory>

class QPushButton;
class QWidget;

// The frame "Options d'affichage de prévisualisation:" of "Etape 04".
struct PreviewOptionsView {
    DisplayOptionsView options;
    QPushButton *screenshotButton = nullptr;
    QPushButton *copyButton = nullptr;
    QPushButton *screenshotFolderButton = nullptr;
};

namespace previewoptions {
// The main window's boxes, the menu position and progress groups, the note, and the
// screenshot buttons, on `page`.
PreviewOptionsView buildFrame(QWidget *page);
} // namespace previewoptions

// The reactions of the main window's display options and screenshot buttons.
class PreviewOptionsPage : public QObject
{
    Q_OBJECT
public:
    PreviewOptionsPage(const EditorContext &context, const PreviewOptionsView &view, preview::DisplayOptions &options);
    ~PreviewOptionsPage() override;

    void takeScreenshot();
    void copyPicture();

private:
    EditorContext m_c;
    std::unique_ptr<DisplayOptionsBinding> m_binding;
};
