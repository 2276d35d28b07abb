#pragma once

#include <functional>
#include <string_view>

class InterfaceTexts;
class QWidget;
struct LanguageFileContent;

namespace preview {
class PreviewScenes;
}

namespace captionwriter {

// A control of a window by the two names a language file gives, or null: the files name
// the controls whose captions they hold.
using ControlLookup = std::function<QWidget *(std::string_view window, std::string_view control)>;

// Writes a language file's texts into every window: its messages into `texts`, each caption
// key into its control (a tab page's caption into its tab), and the captions that stand in a
// scene (menu titles, the text-window sample) into that scene.
void apply(const LanguageFileContent &content, InterfaceTexts &texts, preview::PreviewScenes &scenes,
           const ControlLookup &control);

// The control captions of one window alone, as `apply` wrote them: for a window made after it.
void applyToWindow(const LanguageFileContent &content, const InterfaceTexts &texts, std::string_view window,
                   const ControlLookup &control);

} // namespace captionwriter
