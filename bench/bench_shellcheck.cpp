// The shell check of a whole skin beside reading the same bytes (every bitmap's 54 header
// bytes, found as the check finds them, and the skin.ini); and a scene rendered with and
// without the handheld's colours, which may add no more than one pass over the pixels.
#include "BenchSupport.h"

#include "platform/FolderLookup.h"
#include "preview/HandheldColours.h"
#include "preview/PreviewScenes.h"
#include "preview/SceneRenderer.h"
#include "skin/ShellCheck.h"
#include "skin/SkinComponents.h"

#include <QFile>

#include <memory>

namespace {

// Set once in main before any benchmark runs: g_data from bench::findData(argv[0]), and g_skin as
// its Collection/Aurore/ folder.
QString g_data;
QString g_skin;

void BM_ShellCheckSkin(benchmark::State &state)
{
    for (auto _ : state) {
        const std::vector<library::ShellFinding> findings = library::checkSkinForShell(g_skin);
        benchmark::DoNotOptimize(findings.size());
    }
}

// Reads what the check reads, found the way the check finds it: each component's file is looked up
// through folderlookup::find and only its first 54 bytes are read, then skin.ini is read whole. A
// component whose lookup gives an empty path is skipped and adds nothing to the count.
void BM_ShellCheckSkin_Floor(benchmark::State &state)
{
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const skin::ComponentInfo &component : skin::kComponents) {
            const QString path =
                folderlookup::find(g_skin, QString::fromLatin1(component.file.data(), qsizetype(component.file.size())));
            QFile f(path);
            if (!path.isEmpty() && f.open(QIODevice::ReadOnly))
                bytes += f.read(54).size();
        }
        QFile ini(folderlookup::find(g_skin, QStringLiteral("skin.ini")));
        if (ini.open(QIODevice::ReadOnly))
            bytes += ini.readAll().size();
        benchmark::DoNotOptimize(bytes);
    }
}

// Kept on the heap by loaded(), so returning it moves only the pointer and model keeps the address
// the preview was built over.
struct Loaded {
    SkinModel model;
    std::unique_ptr<preview::PreviewScenes> preview;
};

// The skin is loaded with the Defaut folder's options before the preview is made from the model.
// The preview then has every key applied and the skin shown, so a render draws the full scene.
std::unique_ptr<Loaded> loaded()
{
    auto l = std::make_unique<Loaded>();
    bench::loadSkin(l->model, g_skin, bench::loadOptions(g_data + QStringLiteral("Defaut/")));
    l->preview = std::make_unique<preview::PreviewScenes>(l->model);
    l->preview->applyAllKeys();
    l->preview->showSkin();
    return l;
}

// Loading and the colour choice stay outside the loop, so only renderScene is timed, into one
// image reused by every iteration.
void renderMain(benchmark::State &state, bool handheld)
{
    const auto l = loaded();
    preview::Scene &scene = l->preview->scene(preview::SceneWindow::Main);
    scene.setHandheldColours(handheld);
    QImage image;
    for (auto _ : state) {
        preview::renderScene(scene, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_RenderMain(benchmark::State &state)
{
    renderMain(state, false);
}

void BM_RenderMainHandheldColours(benchmark::State &state)
{
    renderMain(state, true);
}

// One 256x192 screen, converted in place, so every iteration after the first converts pixels
// already converted. Items are pixels: 49,152 per iteration.
void BM_HandheldColoursOneScreen(benchmark::State &state)
{
    QImage image(256, 192, QImage::Format_RGB32);
    image.fill(0xFF6B8E23);
    for (auto _ : state) {
        preview::toHandheldColours(image, image.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 192);
}

} // namespace

BENCHMARK(BM_HandheldColoursOneScreen);
BENCHMARK(BM_ShellCheckSkin);
BENCHMARK(BM_ShellCheckSkin_Floor);
BENCHMARK(BM_RenderMain);
BENCHMARK(BM_RenderMainHandheldColours);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    g_skin = g_data + QStringLiteral("Collection/Aurore/");
    return bench::runBenchmarks(argc, argv);
}
