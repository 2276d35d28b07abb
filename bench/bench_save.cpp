// Saving a complete skin as a folder, beside the floor of writing the same bytes with plain
// file writes plus one sync of the folder's file system (what any save that survives a
// crash must at least do), measured in the same run. Aim: within 1.5x.
#include "BenchSupport.h"
#include "i18n/InterfaceTexts.h"
#include "library/WriteSkinFolder.h"
#include "platform/ScriptedServices.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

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
    const library::LoadSkinResult result = bench::loadSkin(model, g_data + QStringLiteral("Collection/Aurore/"),
                                                           bench::loadOptions(g_data + QStringLiteral("Defaut/")));
    options.menuBackground = result.menuBackground.value_or(library::MenuBackgroundMode::PlainColour);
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
std::vector<std::pair<QString, QByteArray>> savedFiles()
{
    std::vector<std::pair<QString, QByteArray>> files;
    QTemporaryDir temp;
    if (!save(temp.path() + QLatin1Char('/'), QStringLiteral("Aurore"), false))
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

// One sync of the file system holding `folder`.
bool syncFileSystem(const QString &folder)
{
#ifdef __linux__
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = ::syncfs(fd) == 0;
    ::close(fd);
    return ok;
#else
    (void)folder;
    return true;
#endif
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
        for (const auto &[name, bytes] : files) {
            QFile file(root + name);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
                state.SkipWithError("cannot write");
                return;
            }
        }
        if (!syncFileSystem(root)) {
            state.SkipWithError("cannot sync");
            return;
        }
    }
    std::int64_t total = 0;
    for (const auto &file : files)
        total += file.second.size();
    state.SetBytesProcessed(total * state.iterations());
}

} // namespace

BENCHMARK(BM_FloorWriteSameBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOverExistingSkin)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveReplacingEveryPicture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveIntoNewFolder)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    g_data = bench::findData(argv[0]);
    return bench::runBenchmarks(argc, argv);
}
