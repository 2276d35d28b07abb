// Saving a complete skin as a folder, beside the floor of writing the same bytes with plain
// file writes plus one sync of the folder's file system (what any save that survives a
// crash must at least do), measured in the same run. Aim: within 1.5x.
//
// BM_SaveToFloor is the figure to read: it times a save replacing every picture and the
// floor writing exactly the files that save changes, one after the other in each
// iteration, so that whatever else the disk is doing weighs on both alike; its `ratio`
// counter is the save's total time over the floor's.
#include "BenchSupport.h"
#include "i18n/InterfaceTexts.h"
#include "library/WriteSkinFolder.h"
#include "platform/FolderSwap.h"
#include "platform/ScriptedServices.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>


namespace {

QString g_data;

struct Loaded {
    Loaded();
    SkinModel model;
    library::SaveOptions options;
};

// Aurore as the editor holds it after opening it: every optional file is written.
Loaded::Loaded()
{
    bench::loadSkin(model, g_data + QStringLiteral("Collection/Aurore/"),
                    bench::loadOptions(g_data + QStringLiteral("Defaut/")));
}

Loaded &aurore()
{
    static Loaded loaded;
    return loaded;
}

// Aurore with every picture changed, so that a save over Aurore replaces every file.
Loaded &changedAurore()
{
    static Loaded loaded;
    static const bool changed = [] {
        for (int i = 0; i < SkinModel::componentCount(); ++i)
            loaded.model.editCanvas(i, [](Canvas &canvas) { canvas.drawable().setPixel(0, 0, 0x123456u); });
        return true;
    }();
    (void)changed;
    return loaded;
}

bool save(const QString &parent, const QString &name, bool replace, Loaded &skin = aurore())
{
    ScriptedServices services;
    services.defaultYes = replace;
    static const InterfaceTexts texts = InterfaceTexts::builtIn();
    return library::WriteSkinFolder(skin.model, parent, name, skin.options, {services, texts, {}}).saved();
}

// Into the same folder again and again: the replace path, folders already there.
void BM_SaveOverExistingSkin(benchmark::State &state)
{
    QTemporaryDir temp;
    const QString parent = temp.path() + QLatin1Char('/');
    if (!save(parent, QStringLiteral("Aurore"), false)) {
        state.SkipWithError("the first save failed");
        return;
    }
    for (auto _ : state) {
        if (!save(parent, QStringLiteral("Aurore"), true)) {
            state.SkipWithError("the save failed");
            return;
        }
    }
}

// Into the same folder, every picture different from the last save's: each file replaced.
void BM_SaveReplacingEveryPicture(benchmark::State &state)
{
    QTemporaryDir temp;
    const QString parent = temp.path() + QLatin1Char('/');
    if (!save(parent, QStringLiteral("Aurore"), false)) {
        state.SkipWithError("the first save failed");
        return;
    }
    bool changed = true;
    for (auto _ : state) {
        if (!save(parent, QStringLiteral("Aurore"), true, changed ? changedAurore() : aurore())) {
            state.SkipWithError("the save failed");
            return;
        }
        changed = !changed;
    }
}

// Into a new folder each time, the folder creation included.
void BM_SaveIntoNewFolder(benchmark::State &state)
{
    QTemporaryDir temp;
    const QString parent = temp.path() + QLatin1Char('/');
    int n = 0;
    for (auto _ : state) {
        const QString name = QStringLiteral("Aurore%1").arg(n++);
        if (!save(parent, name, false)) {
            state.SkipWithError("the save failed");
            return;
        }
        state.PauseTiming();
        QDir(parent + name).removeRecursively();
        state.ResumeTiming();
    }
}

// The files a save produces, as (path inside the skin folder, bytes).
std::vector<std::pair<QString, QByteArray>> savedFiles(Loaded &skin = aurore())
{
    std::vector<std::pair<QString, QByteArray>> files;
    QTemporaryDir temp;
    if (!save(temp.path() + QLatin1Char('/'), QStringLiteral("Aurore"), false, skin))
        return files;
    const QString root = temp.path() + QStringLiteral("/Aurore/");
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.emplace_back(path.mid(root.size()), file.readAll());
    }
    return files;
}

// Plain writes of `files` into `root` (truncating what is there), then one sync.
bool writePlainly(const QString &root, const std::vector<std::pair<QString, QByteArray>> &files)
{
    for (const auto &[name, bytes] : files) {
        QFile file(root + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return folderswap::syncFileSystem(root);
}

void BM_FloorWriteSameBytes(benchmark::State &state)
{
    const auto files = savedFiles();
    if (files.empty()) {
        state.SkipWithError("no reference save");
        return;
    }
    QTemporaryDir temp;
    const QString root = temp.path() + QStringLiteral("/Aurore/");
    QDir().mkpath(root + QStringLiteral("ico"));
    for (auto _ : state) {
        if (!writePlainly(root, files)) {
            state.SkipWithError("cannot write");
            return;
        }
    }
    std::int64_t total = 0;
    for (const auto &file : files)
        total += file.second.size();
    state.SetBytesProcessed(total * state.iterations());
}

// The save replacing every picture against its floor, alternating within each iteration
// (which goes first alternates too). The floor writes the files whose bytes differ between
// the two versions saved, with the version's bytes: what the save must at least write.
void BM_SaveToFloor(benchmark::State &state)
{
    const auto before = savedFiles(aurore());
    const auto after = savedFiles(changedAurore());
    std::vector<std::pair<QString, QByteArray>> floorFiles[2];
    for (const auto &[name, bytes] : after) {
        for (const auto &[oldName, oldBytes] : before) {
            if (oldName == name && oldBytes != bytes) {
                floorFiles[0].emplace_back(name, bytes);
                floorFiles[1].emplace_back(name, oldBytes);
            }
        }
    }
    if (floorFiles[0].empty()) {
        state.SkipWithError("no reference save");
        return;
    }
    QTemporaryDir saveTemp;
    QTemporaryDir floorTemp;
    const QString saveParent = saveTemp.path() + QLatin1Char('/');
    const QString floorRoot = floorTemp.path() + QStringLiteral("/Aurore/");
    QDir().mkpath(floorRoot + QStringLiteral("ico"));
    if (!save(saveParent, QStringLiteral("Aurore"), false) || !writePlainly(floorRoot, before)) {
        state.SkipWithError("the first save failed");
        return;
    }
    std::int64_t saveNs = 0;
    std::int64_t floorNs = 0;
    std::int64_t n = 0;
    for (auto _ : state) {
        const bool changed = n % 2 == 0;
        bool ok = true;
        QElapsedTimer timer;
        for (int step = 0; step < 2; ++step) {
            const bool floorNow = (step == 0) == (n % 4 < 2);
            timer.start();
            if (floorNow) {
                ok = ok && writePlainly(floorRoot, floorFiles[changed ? 0 : 1]);
                floorNs += timer.nsecsElapsed();
            } else {
                ok = ok && save(saveParent, QStringLiteral("Aurore"), true, changed ? changedAurore() : aurore());
                const std::int64_t ns = timer.nsecsElapsed();
                saveNs += ns;
                state.SetIterationTime(double(ns) / 1e9);
            }
        }
        if (!ok) {
            state.SkipWithError("a save or the floor failed");
            return;
        }
        ++n;
    }
    bench::reportAgainstFloor(state, "save_us", saveNs, floorNs, n);
    state.counters["files"] = benchmark::Counter(double(floorFiles[0].size()));
}

} // namespace

BENCHMARK(BM_SaveToFloor)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorWriteSameBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOverExistingSkin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveReplacingEveryPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveIntoNewFolder)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    return bench::runBenchmarks(argc, argv);
}
