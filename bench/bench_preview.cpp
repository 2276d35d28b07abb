// The preview: composing the file window, refreshing every picture, a colour key reaching
// the three scenes with their re-render, and a render of each scene. Each stands beside a
// floor measured in the same run: memcpy of as many 32-bit pixels as the work writes.
// Aims: ComposeFileWindow within 3x of its floor; a key change with the three re-renders
// under 2 ms; RenderScene within 4x of its floor (BM_RenderSceneToFloor's `ratio`).
#include "BenchSupport.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"

#include <QElapsedTimer>

#include <cstring>
#include <memory>
#include <vector>

using namespace preview;

namespace {

QString g_defaultFolder;

// The default skin loaded into scenes that exist before it, as at start-up.
struct Loaded {
    SkinModel model;
    PreviewScenes preview{model};
    bool ok = false;

    Loaded()
    {
        ok = bench::loadSkin(model, g_defaultFolder, bench::loadOptions(g_defaultFolder)).ok();
        preview.setGameIcon(defaultGameIcon());
        preview.showSkin();
    }
};

std::unique_ptr<Loaded> loaded(benchmark::State &state)
{
    auto l = std::make_unique<Loaded>();
    if (!l->ok)
        state.SkipWithError("the default skin did not load");
    return l;
}

using bench::composeFilePixels;
using bench::kScreen;

// Pixels RefreshPreviewPictures writes into its buffers (the scenes share the pictures).
qint64 refreshPixels()
{
    const qint64 info = 3 * 200 * 90;               // imgInfos, imgInfosPlus, imgsdspeedPlus
    const qint64 media = 256 * 16;
    const qint64 menu = 65 * 65 + 170 * 170;        // the crop and the canvas
    const qint64 active = 3 * 214 * 16 + 14 * 16;   // three buffers and the overlay
    const qint64 inactive = 2 * 256 * 16 + 13 * 16;
    return info + media + menu + active + inactive;
}

qint64 scenePixels(SceneWindow window)
{
    SkinModel model;
    PreviewScenes preview(model);
    const QSize size = preview.scene(window).imageSize();
    return qint64(size.width()) * size.height();
}

void BM_ComposeFileWindow(benchmark::State &state)
{
    const auto l = loaded(state);
    for (auto _ : state) {
        l->preview.ComposeFileWindow();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * composeFilePixels());
}

void BM_ComposeFileWindow_Floor(benchmark::State &state)
{
    bench::copyFloor(state, composeFilePixels());
}

void BM_RefreshPreviewPictures(benchmark::State &state)
{
    const auto l = loaded(state);
    for (auto _ : state) {
        l->preview.RefreshPreviewPictures();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * refreshPixels());
}

void BM_RefreshPreviewPictures_Floor(benchmark::State &state)
{
    bench::copyFloor(state, refreshPixels());
}

// The user types a colour: every bound element of the three scenes, then their re-render.
void BM_KeyChangeAndRenderThree(benchmark::State &state)
{
    const auto l = loaded(state);
    QImage images[kSceneWindowCount];
    const QString colours[2] = {QStringLiteral("FF8000"), QStringLiteral("0080FF")};
    int turn = 0;
    for (auto _ : state) {
        l->model.setSetting(QStringLiteral("FrameBright"), colours[turn]);
        turn ^= 1;
        for (int w = 0; w < kSceneWindowCount; ++w)
            renderScene(l->preview.scene(SceneWindow(w)), images[w]);
        benchmark::DoNotOptimize(images[0].constBits());
    }
    const qint64 pixels = scenePixels(SceneWindow::Main) + scenePixels(SceneWindow::Editor) + scenePixels(SceneWindow::Photo);
    state.SetItemsProcessed(state.iterations() * pixels);
}

void BM_KeyChangeAndRenderThree_Floor(benchmark::State &state)
{
    bench::copyFloor(state, scenePixels(SceneWindow::Main) + scenePixels(SceneWindow::Editor) + scenePixels(SceneWindow::Photo));
}

void BM_RenderScene(benchmark::State &state)
{
    const auto window = SceneWindow(state.range(0));
    const auto l = loaded(state);
    QImage image;
    for (auto _ : state) {
        renderScene(l->preview.scene(window), image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * scenePixels(window));
}

void BM_RenderScene_Floor(benchmark::State &state)
{
    bench::copyFloor(state, scenePixels(SceneWindow(state.range(0))));
}

// A render and its floor, one after the other in each iteration, so that whatever else the
// machine does weighs on both alike; `ratio` is the render's total time over the floor's.
void BM_RenderSceneToFloor(benchmark::State &state)
{
    const auto window = SceneWindow(state.range(0));
    const auto l = loaded(state);
    const qint64 pixels = scenePixels(window);
    std::vector<quint32> from(std::size_t(pixels), 0x12345678u);
    std::vector<quint32> to(static_cast<std::size_t>(pixels));
    QImage image;
    renderScene(l->preview.scene(window), image); // the picture exists, as between two renders
    std::int64_t renderNs = 0;
    std::int64_t floorNs = 0;
    std::int64_t n = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        renderScene(l->preview.scene(window), image);
        benchmark::DoNotOptimize(image.constBits());
        renderNs += timer.nsecsElapsed();
        timer.start();
        std::memcpy(to.data(), from.data(), sizeof(quint32) * std::size_t(pixels));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
        floorNs += timer.nsecsElapsed();
        ++n;
    }
    bench::reportAgainstFloor(state, "render_us", renderNs, floorNs, n);
}

void windows(benchmark::internal::Benchmark *b)
{
    b->ArgName("window")->Arg(int(SceneWindow::Main))->Arg(int(SceneWindow::Editor))->Arg(int(SceneWindow::Photo));
}

} // namespace

BENCHMARK(BM_ComposeFileWindow_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeFileWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshPreviewPictures_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshPreviewPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyChangeAndRenderThree_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyChangeAndRenderThree)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderScene_Floor)->Apply(windows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderScene)->Apply(windows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderSceneToFloor)->Apply(windows)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    g_defaultFolder = bench::findData(argv[0]) + QStringLiteral("Defaut/");
    return bench::runBenchmarks(argc, argv);
}
