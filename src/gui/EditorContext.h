#pragma once

class AppPaths;
struct AppState;
class InterfaceTexts;
class Services;
class SkinModel;

namespace editors {
class EditHistory;
}

namespace preview {
class PreviewScenes;
}

// What a page or window controller reads and writes: the document, its scenes, the
// platform, the interface texts, the options and the DATA paths. No window is in here: a
// controller is given the typed view of its own controls, and reaches the others through
// signals that the frame connects.
struct EditorContext {
    SkinModel &model;
    preview::PreviewScenes &scenes;
    Services &services;
    InterfaceTexts &texts;
    AppState &state;
    const AppPaths &paths;
    // Every edit of the document goes through it, so that it can be undone.
    editors::EditHistory &history;
};

// The clock read again, into the date bar of the three scenes.
void refreshDateBar(const EditorContext &context);
