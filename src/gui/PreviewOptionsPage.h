#pragma once

#include <QObject>

#include <memory>

class AppPaths;
class DisplayOptionsBinding;
class InterfaceTexts;
class QWidget;
class Services;
class SkinModel;
struct AppState;

namespace preview {
class DisplayOptions;
class Scene;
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
    struct Context {
        QWidget *page;
        preview::DisplayOptions &options;
        const preview::Scene &scene; // the main window's
        SkinModel &model;
        Services &services;
        const InterfaceTexts &texts;
        AppState &state;
        const AppPaths &paths;
    };
    explicit PreviewOptionsPage(const Context &context);
    ~PreviewOptionsPage() override;

    void takeScreenshot();
    void copyPicture();

private:
    Context m_c;
    std::unique_ptr<DisplayOptionsBinding> m_binding;
};
