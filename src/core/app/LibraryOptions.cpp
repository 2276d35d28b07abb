/*
 * Maps the options file's text values held in AppState onto the library's thumbnail and save
 * options.
 */
#include "app/LibraryOptions.h"

#include "app/AppState.h"

namespace {

bool ticked(const QString &text)
{
    // Only the exact text "0" counts as unticked, so empty text or "false" both tick.
    return text != QLatin1String("0");
}

} // namespace

library::ThumbnailOptions thumbnailOptionsOf(const AppState &state)
{
    return {ticked(state.OptPreview01), ticked(state.OptPreview02), ticked(state.OptPreview03)};
}

library::SaveOptions saveOptionsOf(const AppState &state)
{
    library::SaveOptions options;
    options.copyQbmenub = ticked(state.QBmenub);
    options.savePreview = ticked(state.OptPreview04);
    return options;
}
