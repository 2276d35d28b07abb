// The component pages' heaviest actions, each beside a floor measured in the same run:
// a move of the file window in Mode C (both pictures redrawn, the file window composed for
// the three scenes) beside memcpy of the pixels it writes; importing a 4000x3000 JPEG as the
// start screen beside decoding that file with QImageReader alone.
// Aims: the move within 5x of its floor; the import within 1.2x of its decoding.
#include "BenchSupport.h"
#include "editors/ComponentEditing.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

namespace {

QString g_defaultFolder;
QString g_photo; // a 4000x3000 JPEG
QString g_tall;  // a 256x447 BMP

const int kLogo = skin::componentIndex("logo.bmp");
const int kFile = skin::componentIndex("c_file.bmp");
using bench::composeFilePixels;
using bench::kScreen;

// The file window and the desktop redrawn, then the composition.
qint64 movePixels()
{
    return 2 * kScreen + composeFilePixels();
}

void BM_MoveFileWindowModeC_Floor(benchmark::State &state)
{
    bench::copyFloor(state, movePixels());
}

void BM_MoveFileWindowModeC(benchmark::State &state)
{
    SkinModel model;
    preview::PreviewScenes scenes(model);
    if (!bench::loadSkin(model, g_defaultFolder, bench::loadOptions(g_defaultFolder)).ok()) {
        state.SkipWithError("the default skin did not load");
        return;
    }
    scenes.setGameIcon(preview::defaultGameIcon());
    scenes.showSkin();
    if (!editors::importPicture(model, kFile, g_tall).ok()
        || !editors::chooseDualScreenMode(model, SkinModel::DualScreenMode::C).ok()) {
        state.SkipWithError("the tall picture did not import");
        return;
    }
    editors::setMoveStep(model, kFile, 1);
    bool up = true;
    for (auto _ : state) {
        // As the page does: the move, then the file window composed at once.
        const editors::EditReport report = editors::movePicture(model, kFile, up ? editors::Direction::Up : editors::Direction::Down);
        if (report.changed(kFile))
            scenes.ComposeFileWindow();
        up = !up;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * movePixels());
}

void BM_DecodeLargeJpeg_Floor(benchmark::State &state)
{
    for (auto _ : state) {
        QImageReader reader(g_photo);
        reader.setAllocationLimit(256);
        QImage image = reader.read();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_ImportLargeJpegAsLogo(benchmark::State &state)
{
    SkinModel model;
    for (auto _ : state) {
        const editors::EditReport report = editors::importPicture(model, kLogo, g_photo);
        if (!report.ok()) {
            state.SkipWithError("the photo did not import");
            return;
        }
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_MoveFileWindowModeC_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveFileWindowModeC)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeLargeJpeg_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportLargeJpegAsLogo)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    g_defaultFolder = bench::findData(argv[0]) + QStringLiteral("Defaut/");
    QTemporaryDir dir;
    g_photo = dir.filePath(QStringLiteral("photo.jpg"));
    g_tall = dir.filePath(QStringLiteral("tall.bmp"));
    // A photo-like picture: smooth gradients with fine detail, so the decoder has real work.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb((x / 16) % 256, (y / 12) % 256, (x * y) % 251);
    }
    QImage tall(256, 447, QImage::Format_RGB32);
    tall.fill(qRgb(40, 90, 160));
    if (!photo.save(g_photo, "JPEG", 90) || !tall.save(g_tall, "BMP"))
        return 1;
    return bench::runBenchmarks(argc, argv);
}
