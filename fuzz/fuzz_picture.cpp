// Every picture of a skin folder comes from anywhere: any bytes must give a picture within
// the skin limits or a failure, never a crash, and never more memory than the budget allows.
#include "platform/Picture.h"

#include <QBuffer>
#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);

    picture::Budget budget;
    const PictureResult result = picture::loadFromSkin(&device, QStringLiteral("fuzz.bmp"), budget);
    if (result.ok()) {
        const QSize got = result.image.size();
        if (result.image.format() != QImage::Format_RGB32 || got.width() > picture::kSkinPictureMaxSide
            || got.height() > picture::kSkinPictureMaxSide
            || budget.remaining() != picture::kSkinLoadBudgetBytes - picture::decodedBytes(got))
            __builtin_trap();
        // The same bytes with one byte too little left: refused, and nothing charged.
        QBuffer again(&bytes);
        again.open(QIODevice::ReadOnly);
        picture::Budget tight(picture::decodedBytes(got) - 1);
        const PictureResult refused = picture::loadFromSkin(&again, QStringLiteral("fuzz.bmp"), tight);
        if (refused.ok() || refused.problem != PictureResult::Problem::OverBudget
            || tight.remaining() != picture::decodedBytes(got) - 1)
            __builtin_trap();
    } else if (result.error.isEmpty() || result.problem == PictureResult::Problem::None
               || budget.remaining() != picture::kSkinLoadBudgetBytes) {
        __builtin_trap();
    }
    return 0;
}
