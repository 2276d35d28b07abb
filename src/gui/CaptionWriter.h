#pragma once

#include "gui/WindowLists.h"

class InterfaceTexts;
struct LanguageFileContent;

namespace preview {
class PreviewScenes;
}

namespace captionwriter {

// Writes a language file's texts into every window: its messages into `texts`, each caption
// key into its control (a tab page's caption into its tab), and the captions that stand in a
// scene (menu titles, the text-window sample) into that scene.
void apply(const LanguageFileContent &content, InterfaceTexts &texts, preview::PreviewScenes &scenes,
           const WindowLists::ControlLookup &control);

} // namespace captionwriter
