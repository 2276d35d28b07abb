// Reading skin.ini: a file as a save writes it, and one of the most that is read of any file,
// its first megabyte (reading must stay linear).
#include "i18n/InterfaceTexts.h"
#include "platform/TextFile.h"
#include "platform/WebAddresses.h"
#include "skin/SkinIniReader.h"
#include "skin/SkinIniWriter.h"
#include "skin/SkinModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Every setting gets the same value and every window rectangle gets 0, 16, 256, -1, plus a title
// and both URL fields. The lines use the commented layout and are encoded as textfile writes them.
QByteArray typicalFile()
{
    SkinModel model;
    for (const QString &name : SkinModel::settingNames())
        model.setSetting(name, QStringLiteral("C89272"));
    for (int r = 0; r < SkinModel::windowRectCount(); ++r)
        model.setWindowRect(r, {"0", "16", "256", "-1"});
    model.setSetting("Title", "Sakura");
    model.setCheckUrl(true);
    model.setUrlToWrite("https://www.example.net/");
    const QStringList lines = SkinIniLines(model, SkinIniLayout::Sp4Commented, InterfaceTexts::builtIn(),
                                           programVersionCaption(), webaddress::forum());
    return textfile::encodeLines(lines);
}

// The file is written once, outside the timing, and a failed write skips the benchmark. Each
// iteration sets the ini path again before reading, and the bytes counted are the content's size
// times the iterations.
void readFile(benchmark::State &state, const QByteArray &content)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("skin.ini");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    file.close();

    SkinModel model;
    for (auto _ : state) {
        model.setIniPath(path);
        const ReadSkinIniResult result = ReadSkinIni(model, dir.path(), webaddress::programPage());
        benchmark::DoNotOptimize(result.opened);
    }
    state.SetBytesProcessed(state.iterations() * content.size());
}

void BM_ReadTypical(benchmark::State &state)
{
    readFile(state, typicalFile());
}

// Whole copies are appended only while the next one still fits, so big never exceeds
// kSkinIniReadBytes. For example, a 10-byte copy under a 25-byte limit gives 20 bytes.
void BM_ReadOneMegabyte(benchmark::State &state)
{
    const QByteArray one = typicalFile();
    QByteArray big;
    big.reserve(kSkinIniReadBytes);
    while (big.size() + one.size() <= kSkinIniReadBytes)
        big += one;
    readFile(state, big);
}

// An empty model, with texts built once outside the loop, so only line generation is timed.
void BM_WriteLinesCommented(benchmark::State &state)
{
    SkinModel model;
    const InterfaceTexts texts = InterfaceTexts::builtIn();
    for (auto _ : state) {
        QStringList lines = SkinIniLines(model, SkinIniLayout::Sp4Commented, texts, programVersionCaption(), webaddress::forum());
        benchmark::DoNotOptimize(lines);
    }
}

} // namespace

BENCHMARK(BM_ReadTypical);
// Reported in milliseconds because this input is many typical files long.
BENCHMARK(BM_ReadOneMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteLinesCommented);

BENCHMARK_MAIN();
