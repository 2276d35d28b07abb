/*
 * Switches the progress-bar canvases between the small and large widths, and works out a loaded
 * skin's size from its two bar pictures.
 */
#include "skin/ProgressBarSize.h"

#include "skin/SkinComponents.h"
#include "skin/SkinModel.h"

namespace skin {

std::vector<int> setProgressBarSize(SkinModel &model, ProgressBarSize size)
{
    const int width = size == ProgressBarSize::Small ? kProgressSmallWidth : kProgressLargeWidth;
    if (model.progressBarWidth() == width)
        return {};
    model.setProgressBarWidth(width);
    // Callers get both bars' component indices to redraw.
    return {componentIndex("prgbara.bmp"), componentIndex("prgbard.bmp")};
}

ProgressBarSize progressBarSizeOf(const SkinModel &model)
{
    for (const char *file : {"prgbara.bmp", "prgbard.bmp"}) {
        // If either picture has any width other than the small one, the skin counts as Large.
        if (model.sourcePicture(componentIndex(file)).width() != kProgressSmallWidth)
            return ProgressBarSize::Large;
    }
    return ProgressBarSize::Small;
}

} // namespace skin
