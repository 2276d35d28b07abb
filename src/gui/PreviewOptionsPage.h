#pragma once

#include "gui/EditorContext.h"

#include <QObject>

#include <memory>

class DisplayOptionsBinding;
class QWidget;

namespace preview {
class DisplayOptions;
}

namespace previewoptions {
// The frame "Options d'affichage de prévisualisation:" of "Etape 04": the main window's
// boxes, the menu position and progress groups, the note, and the screenshot buttons.
void buildFrame(QWidget *page);
} // namespace previewoptions

// The reactions of the main window's display options and screenshot buttons.
class PreviewOptionsPage : public QObject
{
    Q_OBJECT
public:
    // `page` holds the frame built by previewoptions::buildFrame.
    PreviewOptionsPage(const EditorContext &context, QWidget *page, preview::DisplayOptions &options);
    ~PreviewOptionsPage() override;

    void takeScreenshot();
    void copyPicture();

private:
    EditorContext m_c;
    QWidget *m_page;
    std::unique_ptr<DisplayOptionsBinding> m_binding;
};
