// Peak memory of loading a skin folder made to exhaust it, beside the floor of loading a
// bundled skin, measured in the same run. Each load runs in a child process of its own, so
// that its peak resident size is its alone (reported as the counter peak_MiB). Aim: the bombs
// stay within the decoding budget above the floor, whatever their pixels promise, and a huge
// skin.ini costs no more than its first megabyte.
#include "BenchSupport.h"
#include "skin/SkinComponents.h"
// The bomb is made as the tests make it.
#include "../tests/support/HostileFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString g_data;

// Every component of the skin as `bytes`, named as the component.
bool writeBomb(const QString &folder, const QByteArray &bytes)
{
    if (!QDir().mkpath(folder + QStringLiteral("ico")))
        return false;
    for (const skin::ComponentInfo &info : skin::kComponents) {
        QFile file(folder + QString::fromLatin1(info.file.data(), qsizetype(info.file.size())));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Peak resident size, in MiB, of a child process that loads `folder`; -1 when it failed.
double peakOfLoad(const QString &folder)
{
    const pid_t child = fork();
    if (child == 0) {
        SkinModel model;
        bench::loadSkin(model, folder, bench::loadOptions(g_data + QStringLiteral("Defaut/")));
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void measure(benchmark::State &state, const QString &folder)
{
    double peak = 0;
    for (auto _ : state) {
        const double one = peakOfLoad(folder);
        if (one < 0) {
            state.SkipWithError("the load's process failed");
            return;
        }
        peak = std::max(peak, one);
    }
    state.counters["peak_MiB"] = peak;
}

void BM_FloorBundledSkin(benchmark::State &state)
{
    measure(state, g_data + QStringLiteral("Collection/Aurore/"));
}

// A few kilobytes a file promising 8000x8000 pixels each: refused by their headers.
void BM_BombOversized(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Bomb/");
    if (!writeBomb(folder, hostile::monoPng({8000, 8000}))) {
        state.SkipWithError("cannot write the bomb");
        return;
    }
    measure(state, folder);
}

// Pictures each within the per-picture limit, together far beyond the budget.
void BM_BombWithinEachLimit(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Bomb/");
    if (!writeBomb(folder, hostile::monoPng({4096, 4096}))) {
        state.SkipWithError("cannot write the bomb");
        return;
    }
    measure(state, folder);
}

// 1-bit BMP headers of 4096x4000 with almost no pixels behind them: each decodes to 62 MiB.
void BM_BombMonoBmpHeaders(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Bomb/");
    if (!writeBomb(folder, hostile::monoBmpHeader({4096, 4000}))) {
        state.SkipWithError("cannot write the bomb");
        return;
    }
    measure(state, folder);
}

// skin.ini of 200 MB: only its first megabyte is read.
void BM_HugeSkinIni(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Huge/");
    QFile file(folder + QStringLiteral("skin.ini"));
    const QByteArray line = QByteArray(1022, 'x') + "\r\n";
    if (!QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write skin.ini");
        return;
    }
    for (int i = 0; i < 200 * 1024; ++i)
        file.write(line);
    file.close();
    measure(state, folder);
}

} // namespace

BENCHMARK(BM_FloorBundledSkin)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BombOversized)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BombWithinEachLimit)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BombMonoBmpHeaders)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HugeSkinIni)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    return bench::runBenchmarks(argc, argv);
}
