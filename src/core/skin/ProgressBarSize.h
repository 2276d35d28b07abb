#pragma once

#include <vector>

class SkinModel;

// The two widths of the progress-bar canvases. The loader keeps a skin's small bars small and
// the commands and icons window switches between the two, so both use these.
namespace skin {

// The width of the progress-bar canvases: 256 ("Grande taille") or 16 ("Petite taille").
enum class ProgressBarSize { Large, Small };
// Returns the two bars' components when their width changed, else nothing.
std::vector<int> setProgressBarSize(SkinModel &model, ProgressBarSize size);
// The size a loaded skin asks for: small when both its progress bars are 16 pixels wide.
ProgressBarSize progressBarSizeOf(const SkinModel &model);

} // namespace skin
