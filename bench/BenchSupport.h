#pragma once

// What the bench_* programs share: where DATA is, loading a skin as the program does, and main.
#include "library/LoadSkinComponents.h"
#include "platform/WebAddresses.h"
#include "skin/SkinModel.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QString>

#include <benchmark/benchmark.h>


namespace bench {

// DATA beside the executable, as the program finds it; else the source tree's. Ends with '/'.
inline QString findData(const char *argv0)
{
    const QString beside = QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath() + QStringLiteral("/DATA/");
    const QString data = QFileInfo::exists(beside) ? beside
                                                   : QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../DATA/");
    return QDir::cleanPath(data) + QLatin1Char('/');
}

inline library::LoadSkinOptions loadOptions(const QString &defaultFolder)
{
    library::LoadSkinOptions options;
    options.defaultFolder = defaultFolder;
    options.programPage = webaddress::programPage();
    return options;
}

constexpr qint64 kScreen = 256 * 192;

// Pixels the file window's composition writes: c_file into the work buffer, then for each
// of the eleven icons the icon buffer and the overlay's walk to the bottom-right corner.
inline qint64 composeFilePixels()
{
    const int corners[11][2] = {{17, 9},  {81, 9},   {137, 9},  {17, 73},  {81, 73},  {137, 73},
                                {193, 73}, {17, 121}, {81, 121}, {137, 121}, {193, 121}};
    qint64 pixels = kScreen;
    for (const auto &c : corners)
        pixels += kScreen + qint64(256 - c[0] + 1) * (192 - c[1] + 1);
    return pixels;
}

// The floor of work that writes `pixels` 32-bit pixels: copying as many.
inline void copyFloor(benchmark::State &state, qint64 pixels)
{
    std::vector<quint32> from(std::size_t(pixels), 0x12345678u);
    std::vector<quint32> to(static_cast<std::size_t>(pixels));
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), sizeof(quint32) * std::size_t(pixels));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * pixels);
}

// The counters of a benchmark that times the work and its floor in the same iterations:
// both means in microseconds (`work` names the work's counter) and their ratio.
inline void reportAgainstFloor(benchmark::State &state, const char *work, std::int64_t workNs, std::int64_t floorNs,
                               std::int64_t iterations)
{
    state.counters["floor_us"] = benchmark::Counter(double(floorNs) / 1e3 / double(iterations));
    state.counters[work] = benchmark::Counter(double(workNs) / 1e3 / double(iterations));
    state.counters["ratio"] = benchmark::Counter(double(workNs) / double(floorNs));
}

// Times `work` and its `floor` in the same iterations, each first in turn, so the machine's
// drift weighs on both alike; each returns false when it could not run, which stops the
// benchmark with `error`. The counters are those of reportAgainstFloor.
template <typename Work, typename Floor>
void timeAgainstFloor(benchmark::State &state, const char *counter, const char *error, Work &&work, Floor &&floor)
{
    std::int64_t workNs = 0;
    std::int64_t floorNs = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        for (int step = 0; step < 2; ++step) {
            const bool floorNow = (step == 0) == (n % 2 == 0);
            QElapsedTimer timer;
            timer.start();
            const bool ran = floorNow ? floor() : work();
            const std::int64_t ns = timer.nsecsElapsed();
            if (!ran) {
                state.SkipWithError(error);
                return;
            }
            if (floorNow) {
                floorNs += ns;
            } else {
                workNs += ns;
                state.SetIterationTime(double(ns) / 1e9);
            }
        }
        ++n;
    }
    reportAgainstFloor(state, counter, workNs, floorNs, n);
}

// Opens the skin in `folder` into `model`, as the program does.
inline library::LoadSkinResult loadSkin(SkinModel &model, const QString &folder, const library::LoadSkinOptions &options)
{
    model.setSourceFolder(folder);
    model.setIniPath(folder + QStringLiteral("skin.ini"));
    return library::LoadSkinComponents(model, options);
}

// The body of every bench's main, once DATA is found.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
