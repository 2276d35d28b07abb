#pragma once

#include <QRect>
#include <QString>

namespace library {

// The home page's preview options, as the options window holds them.
struct ThumbnailOptions {
    bool show = true;             // CheckPreview01 "Afficher la Preview"
    bool ownPreview = true;       // CheckPreviewPerso: prefer the skin's Preview.jpg / Preview.bmp
    bool fileAndDesktop = false;  // OptionPreview02 chosen; otherwise OptionPreview01 (logo and c_file)
};

// What the two thumbnails of the home page show for one skin folder. Both elements
// stretch their picture to their size; an empty path means the element is cleared.
struct SkinThumbnail {
    static constexpr int kWidth = 179;
    static constexpr int kShortHeight = 135;
    static constexpr int kLogoAndPreviewHeight = 261; // own preview beside logo.bmp
    static constexpr int kFileAndPreviewHeight = 224; // own preview beside c_file.bmp

    // False: ImgPreviewLogo and ImgPreview are hidden and keep their pictures and size;
    // the fields below say nothing then.
    bool visible = false;
    QString logoPicture;    // ImgPreviewLogo
    QString previewPicture; // ImgPreview
    int previewHeight = kShortHeight;

    // Places inside the tab control.
    QRect previewGeometry() const { return {264, 208, kWidth, previewHeight}; }

    friend bool operator==(const SkinThumbnail &, const SkinThumbnail &) = default;
};

// The skin's own preview picture in `folder` (Preview.jpg before Preview.bmp, any case),
// or an empty string.
QString findOwnPreview(const QString &folder);

// Chooses the thumbnails for `folder`. A file counts only if it exists in the folder;
// nothing is decoded here, so a file that later fails to load simply shows nothing.
SkinThumbnail ChooseSkinThumbnail(const QString &folder, const ThumbnailOptions &options);

} // namespace library
