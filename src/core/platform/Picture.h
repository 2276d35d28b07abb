#pragma once

#include <QImage>
#include <QString>

class QIODevice;

// Pictures from outside (BMP, JPEG, GIF, and whatever else Qt reads) are untrusted:
// a corrupt, truncated or enormous file gives a failure, never a crash.
struct PictureResult {
    enum class Problem {
        None,
        Unreadable, // missing, corrupt, or in no format Qt reads
        TooLarge,   // a skin picture whose header promises more than kSkinPictureMaxSide
        OverBudget, // a skin picture that would take the load past its budget
    };
    QImage image; // Format_RGB32 on success
    QString error;
    Problem problem = Problem::None;
    int blended = 0; // partly transparent pixels blended over their ground (loadOver)
    bool ok() const { return !image.isNull(); }
};

namespace picture {

// Qt's own ceiling for any one decode, in MiB; it is process-wide.
constexpr int kAllocationLimitMiB = 256;

// A picture in a skin folder is outside input: a file of a few kilobytes may promise
// billions of pixels. The shell's largest screen is far smaller than this.
constexpr int kSkinPictureMaxSide = 4096;
// Decoded bytes (32 bits a pixel) that one skin load may hold in pictures.
constexpr qint64 kSkinLoadBudgetBytes = qint64(512) * 1024 * 1024;

// What is left of a skin load's picture budget; every picture decoded is charged its
// decoded size, and a picture that does not fit is not decoded.
class Budget
{
public:
    explicit Budget(qint64 bytes = kSkinLoadBudgetBytes) : m_remaining(bytes) {}
    qint64 remaining() const { return m_remaining; }
    bool take(qint64 bytes)
    {
        if (bytes < 0 || bytes > m_remaining)
            return false;
        m_remaining -= bytes;
        return true;
    }

private:
    qint64 m_remaining;
};

// Decoded size of a picture of `size` in Format_RGB32.
inline qint64 decodedBytes(QSize size) { return qint64(size.width()) * size.height() * 4; }

// A picture the user chose on purpose (a photo to import): only Qt's single limit applies.
PictureResult load(const QString &path);
// As load, for a picture that will stand on `ground` in the shell: a fully transparent pixel
// takes `key` (the colour the shell shows as transparent, or the ground itself where nothing
// is keyed) and a partly transparent one is blended over `ground`, so that a soft edge stays
// soft; `blended` counts those. A plain load would give black under every transparent pixel.
PictureResult loadOver(const QString &path, QRgb key, QRgb ground);

// A picture of a skin folder: its header is read first, and a picture promising more than
// kSkinPictureMaxSide on a side, or more than the budget has left, is not decoded.
PictureResult loadFromSkin(const QString &path, Budget &budget);
// The same from an open device; `name` only names it in the error.
PictureResult loadFromSkin(QIODevice *device, const QString &name, Budget &budget);

// Whether two pictures hold the same pixels. Shared pictures answer at once and equal RGB32
// ones a row at a time, which is what comparing a document with its earlier self needs.
bool same(const QImage &a, const QImage &b);

} // namespace picture
