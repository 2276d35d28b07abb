#pragma once

class AppPaths;
struct AppState;
class InterfaceTexts;
class Services;
class SkinModel;

namespace editors {
class EditSession;
}

namespace preview {
class PreviewScenes;
}

// What a page or window controller reads and writes: the document (read only), the edit
// session that every change of it goes through, its scenes, the platform, the interface
// texts, the options and the DATA paths. No window is in here: a controller is given the
// typed view of its own controls, and reaches the others through signals that the frame
// connects.
struct EditorContext {
    const SkinModel &model;
    editors::EditSession &session;
    preview::PreviewScenes &scenes;
    Services &services;
    InterfaceTexts &texts;
    AppState &state;
    const AppPaths &paths;
};

// The clock read again, into the date bar of the three scenes.
void refreshDateBar(const EditorContext &context);
