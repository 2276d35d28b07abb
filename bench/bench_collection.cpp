// The collection lists with 10, 1,000 and 10,000 skin folders: the start-up's fill (every
// list empty before it) and "Actualisation" (every list full before it), each beside a floor
// measured in the same iterations: listing the same folder once and inserting its names with
// one insertItems into as many lists of the same kinds. Aim: within 1.5x at every size.
//
// The `ratio` counter is the work's total time over the floor's.
#include "BenchSupport.h"
#include "app/RebuildLists.h"
#include "gui/AppFrame.h"
#include "gui/FrameWindow.h"
#include "gui/HomePage.h"
#include "gui/WindowLists.h"
#include "platform/ScriptedServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

QString g_program;

// A collection folder of `count` skin folders, made once per size.
const QString &collection(int count)
{
    static QTemporaryDir root;
    static std::map<int, QString> made;
    auto it = made.find(count);
    if (it != made.end())
        return it->second;
    const QString folder = root.path() + QStringLiteral("/c%1/").arg(count);
    QDir dir;
    for (int i = 0; i < count; ++i)
        dir.mkpath(folder + QStringLiteral("Skin %1").arg(i, 5, 10, QLatin1Char('0')));
    return made.emplace(count, folder).first->second;
}

// The editor's frame on the bundled DATA, its collection folder set by each benchmark.
struct Frame {
    ScriptedServices services;
    AppFrame frame{AppPaths(g_program), services};
    std::unique_ptr<WindowLists> lists;

    Frame()
    {
        // The lists the rebuild names, found in the frame's windows (set-up, not timed).
        std::vector<WindowLists::List> found;
        std::vector<library::ListRef> refs(library::kCollectionLists.begin(), library::kCollectionLists.end());
        refs.insert(refs.end(), {library::kLanguageList, library::kConsoleColourList, library::kGameIconList});
        for (const library::ListRef &ref : refs) {
            QWidget *window = frame.window(ref.window);
            QWidget *control = window->findChild<QWidget *>(QString::fromLatin1(ref.control.data(), qsizetype(ref.control.size())));
            if (control)
                found.push_back({window, control});
        }
        lists = std::make_unique<WindowLists>(frame.paths(), frame.state(), frame.texts(), services, found);
    }
};

// Made on first use and ended before the application, which its windows need.
std::unique_ptr<Frame> g_frame;

Frame &frame()
{
    if (!g_frame)
        g_frame = std::make_unique<Frame>();
    return *g_frame;
}

// As many lists as the rebuild fills with the collection: one list box and drop-down lists.
struct FloorLists {
    QListWidget box;
    std::vector<std::unique_ptr<QComboBox>> combos;
    FloorLists()
    {
        for (size_t i = 1; i < library::kCollectionLists.size(); ++i)
            combos.push_back(std::make_unique<QComboBox>());
    }
    void clear()
    {
        box.clear();
        for (auto &c : combos)
            c->clear();
    }
    void fill(const QString &folder)
    {
        QStringList names;
        for (const auto &entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString()))
            names.append(QFile::decodeName(QByteArray::fromStdString(entry.path().filename().native())));
        clear();
        box.addItems(names);
        for (auto &c : combos)
            c->insertItems(0, names);
    }
};

enum class Kind { Startup, Actualisation };

void run(benchmark::State &state, Kind kind)
{
    const int count = int(state.range(0));
    const QString &folder = collection(count);
    Frame &f = frame();
    const QString empty = collection(0);
    FloorLists floor;

    std::int64_t workNs = 0;
    std::int64_t floorNs = 0;
    std::int64_t n = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        if (kind == Kind::Startup) {
            // Empty lists, as when the windows are new.
            f.frame.state().CollectionFolder = empty;
            f.lists->rebuild();
            floor.clear();
        }
        f.frame.state().CollectionFolder = folder;
        // Alternate which goes first, so that whatever else the machine does weighs on both.
        for (int step = 0; step < 2; ++step) {
            const bool floorNow = (step == 0) == (n % 2 == 0);
            timer.start();
            if (floorNow) {
                floor.fill(folder);
                floorNs += timer.nsecsElapsed();
            } else {
                if (kind == Kind::Startup)
                    f.lists->rebuild();
                else
                    f.frame.homePage()->actualise();
                const std::int64_t ns = timer.nsecsElapsed();
                workNs += ns;
                state.SetIterationTime(double(ns) / 1e9);
            }
        }
        ++n;
    }
    if (f.services.messages.size() > 0)
        state.SkipWithError("a listing failed");
    bench::reportAgainstFloor(state, kind == Kind::Startup ? "fill_us" : "actualise_us", workNs, floorNs, n);
}

void BM_StartupListFill(benchmark::State &state)
{
    run(state, Kind::Startup);
}

void BM_Actualisation(benchmark::State &state)
{
    run(state, Kind::Actualisation);
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->ArgName("skins")->Arg(10)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_StartupListFill)->Apply(sizes);
BENCHMARK(BM_Actualisation)->Apply(sizes);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // findData ends with "DATA/": the program folder is the one holding it.
    g_program = QDir::cleanPath(bench::findData(argv[0]) + QStringLiteral("..")) + QLatin1Char('/');
    const int result = bench::runBenchmarks(argc, argv);
    g_frame.reset();
    return result;
}
