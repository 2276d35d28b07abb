#pragma once

#include "library/SkinThumbnail.h"
#include "library/WriteSkinFolder.h"

struct AppState;

// The library's options as the options file holds them: any text but "0" ticks or chooses.
// The thumbnails follow OptPreview01 to OptPreview03.
library::ThumbnailOptions thumbnailOptionsOf(const AppState &state);
// A save follows QBmenub and OptPreview04.
library::SaveOptions saveOptionsOf(const AppState &state);
