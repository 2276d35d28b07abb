// Loading a complete skin's components, beside the floor of decoding the same files with
// QImage directly (and reading its skin.ini), measured in the same run. Aim: within 1.5x.
#include "BenchSupport.h"
#include "platform/FolderLookup.h"
#include "skin/SkinComponents.h"

#include <QFile>
#include <QImage>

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
    for (auto _ : state) {
        QFile ini(g_skin + QStringLiteral("skin.ini"));
        if (ini.open(QIODevice::ReadOnly))
            benchmark::DoNotOptimize(ini.readAll());
        for (const QString &file : files) {
            QImage image(file);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
}

} // namespace

BENCHMARK(BM_FloorDecodeSameFiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCompleteSkin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadIntoFreshModel)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    g_skin = g_data + QStringLiteral("Collection/Aurore/");
    return bench::runBenchmarks(argc, argv);
}
