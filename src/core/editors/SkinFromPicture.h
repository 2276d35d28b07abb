#pragma once

#include <QImage>
#include <QRgb>
#include <QString>

#include <vector>

class SkinModel;

// A whole skin made from one picture: its pictures cut from it, a palette taken from it, and
// every colour key chosen from that palette so that each text reads on the handheld.
namespace editors {

// A colour in OKLab: perceptual lightness L (0 to 1) and the two opponent axes a and b.
struct OkLab {
    double L = 0, a = 0, b = 0;
};
OkLab toOkLab(QRgb colour);
// The nearest colour the screen can show: the chroma is cut until it fits, the hue and the
// lightness are kept.
QRgb fromOkLab(const OkLab &colour);

// The picture's palette: its few dominant colours, the most common first, and one accent
// (its most vivid colour of some weight; a grey picture gets a tinted accent of its own hue).
struct PicturePalette {
    std::vector<QRgb> dominant;
    QRgb accent = 0;
};
PicturePalette paletteOf(const QImage &picture);

// Turns the skin `model` holds (the default skin) into one made from `picture`, titled
// `title`: the desktop is the picture fitted to cover the screen, the logo the same with the
// title on it, the file window a darkened, softened copy; the title bars, progress bars and
// the bar take the palette's colours; commands, icons and sounds stay. Every pair of
// preview::kTextPairs reaches kFromPictureRatio. The same picture gives the same skin.
void makeSkinFromPicture(SkinModel &model, const QImage &picture, const QString &title);

inline constexpr double kFromPictureRatio = 4.5;

} // namespace editors
