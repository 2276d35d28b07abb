// A whole skin made from a 12-megapixel JPEG, in memory, beside the floor of decoding that
// JPEG, measured in the same run. Aim: within 2x.
//
// BM_FromPictureToFloor is the figure to read: each iteration decodes the JPEG alone and makes
// the skin from the file (decode included), which goes first alternating; its `ratio` counter
// is the skin's time over the decode's.
#include "BenchSupport.h"
#include "editors/SkinFromPicture.h"
#include "platform/Picture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

QString g_data;
QString g_jpeg;

// A photograph-like picture: gradients, shapes and fine noise, so that the decoder has work.
QImage photo()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28);
            row[x] = qRgb((x * 200 / 4000 + noise) & 255, (y * 180 / 3000 + noise) & 255, (120 + noise * 4) & 255);
        }
    }
    QPainter p(&image);
    p.setBrush(QColor(240, 120, 40));
    p.drawEllipse(QPoint(2600, 1200), 700, 500);
    p.fillRect(300, 1900, 1400, 800, QColor(30, 80, 60));
    return image;
}

void BM_FromPictureToFloor(benchmark::State &state)
{
    SkinModel defaults;
    if (!bench::loadSkin(defaults, g_data + QStringLiteral("Defaut/"), bench::loadOptions(g_data + QStringLiteral("Defaut/"))).ok()) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    bench::timeAgainstFloor(
        state, "skin_us", "the picture did not load",
        [&] {
            SkinModel model;
            model.restore(defaults.document());
            const PictureResult picture = picture::load(g_jpeg);
            editors::makeSkinFromPicture(model, picture.image, QStringLiteral("Photo"));
            benchmark::DoNotOptimize(model.setting(QStringLiteral("DesktopBG")));
            return true;
        },
        [&] {
            QImage image(g_jpeg);
            benchmark::DoNotOptimize(image.constBits());
            return true;
        });
}

} // namespace

BENCHMARK(BM_FromPictureToFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    QTemporaryDir temp;
    g_jpeg = temp.filePath(QStringLiteral("photo.jpg"));
    if (!photo().save(g_jpeg, "JPG", 90))
        return 1;
    return bench::runBenchmarks(argc, argv);
}
