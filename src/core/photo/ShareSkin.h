#pragma once

#include "library/WriteSkinFolder.h"

#include <QByteArray>
#include <QString>

class AppPaths;
class InterfaceTexts;
class SkinModel;

namespace photo {

struct ShareResult {
    QString folderName; // the folder inside the zip: the skin's Title, else its folder's name
    QString error;      // why nothing was written, or ""

    bool ok() const { return error.isEmpty(); }
};

// The time the shared preview's clock shows, so that the same skin gives the same bytes.
QDateTime sharedPreviewClock();

// A zip to share the skin: the folder Title/ holding the files as a save writes them, and
// preview.png beside it, the photo workshop's picture with the default console, a fixed
// clock and no text markers (drawn in the system's font). The same skin gives the same bytes. A skin with files that could not be read is
// refused (a save would write the defaults in their place). The zip is written as every
// file is (renamed over `outZip` once complete).
ShareResult shareSkin(const SkinModel &model, const AppPaths &paths, const InterfaceTexts &texts, const library::SaveOptions &options,
                      const QString &outZip);

} // namespace photo
