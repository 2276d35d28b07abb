// Loading a complete skin's components, beside the floor of decoding the same files with
// QImage directly (and reading its skin.ini), measured in the same run. Aim: within 1.5x.
//
// BM_LoadToFloor is the figure to read: it times a load and the floor one after the other in
// each iteration (which goes first alternates), so that whatever else the machine is doing
// weighs on both alike; its `ratio` counter is the load's total time over the floor's.
// Argument 0 reloads into the same model, 1 loads into a fresh one each time.
#include "BenchSupport.h"
#include "platform/FolderLookup.h"
#include "skin/SkinComponents.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include <memory>

namespace {

QString g_data;
QString g_skin;

library::LoadSkinOptions options() { return bench::loadOptions(g_data + QStringLiteral("Defaut/")); }

// The files the loader decodes for this skin, found once.
QStringList pictureFiles()
{
    QStringList files;
    for (const skin::ComponentInfo &info : skin::kComponents)
        files << folderlookup::find(g_skin, QString::fromLatin1(info.file.data(), qsizetype(info.file.size())));
    return files;
}

// The floor: the skin.ini read and every picture decoded to a usable image.
void decodeSameFiles(const QStringList &files)
{
    QFile ini(g_skin + QStringLiteral("skin.ini"));
    if (ini.open(QIODevice::ReadOnly))
        benchmark::DoNotOptimize(ini.readAll());
    for (const QString &file : files) {
        QImage image(file);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_LoadCompleteSkin(benchmark::State &state)
{
    SkinModel model;
    model.setSourceFolder(g_skin);
    model.setIniPath(g_skin + QStringLiteral("skin.ini"));
    const library::LoadSkinOptions opts = options();
    for (auto _ : state) {
        library::LoadSkinResult result = library::LoadSkinComponents(model, opts);
        if (!result.ok()) {
            state.SkipWithError("the skin did not load");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

// A fresh document each time, as after start-up: no picture compares equal to the last one.
void BM_LoadIntoFreshModel(benchmark::State &state)
{
    const library::LoadSkinOptions opts = options();
    for (auto _ : state) {
        SkinModel model;
        library::LoadSkinResult result = bench::loadSkin(model, g_skin, opts);
        benchmark::DoNotOptimize(result);
    }
}

void BM_FloorDecodeSameFiles(benchmark::State &state)
{
    const QStringList files = pictureFiles();
    if (files.contains(QString())) {
        state.SkipWithError("the skin is incomplete");
        return;
    }
    for (auto _ : state)
        decodeSameFiles(files);
}

void BM_LoadToFloor(benchmark::State &state)
{
    const bool fresh = state.range(0) != 0;
    const QStringList files = pictureFiles();
    if (files.contains(QString())) {
        state.SkipWithError("the skin is incomplete");
        return;
    }
    const library::LoadSkinOptions opts = options();
    auto model = std::make_unique<SkinModel>();
    bench::timeAgainstFloor(
        state, "load_us", "the skin did not load",
        [&] {
            if (fresh)
                model = std::make_unique<SkinModel>();
            const bool ok = bench::loadSkin(*model, g_skin, opts).ok();
            if (fresh)
                model.reset();
            return ok;
        },
        [&] {
            decodeSameFiles(files);
            return true;
        });
}

} // namespace

BENCHMARK(BM_LoadToFloor)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorDecodeSameFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCompleteSkin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadIntoFreshModel)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    g_skin = g_data + QStringLiteral("Collection/Aurore/");
    return bench::runBenchmarks(argc, argv);
}
