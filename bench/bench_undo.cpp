// Undo and redo of a step beside doing the step, scenes included: a move of the file window in
// Mode C (both pictures redrawn, the file window composed), recorded in the history, beside
// one undo or one redo of it followed by what the frame hands the scenes.
// Aim: undo or redo within 2x of doing the step. BM_Move/recorded:0, the step outside the
// history, shows what recording adds.
#include "BenchSupport.h"
#include "editors/ComponentEditing.h"
#include "editors/EditHistory.h"
#include "preview/DefaultGameIcon.h"
#include "preview/PreviewScenes.h"
#include "skin/SkinComponents.h"

#include <QTemporaryDir>

namespace {

QString g_defaultFolder;
QString g_tall; // a 256x447 BMP

const int kFile = skin::componentIndex("c_file.bmp");

struct Document {
    SkinModel model;
    preview::PreviewScenes scenes{model};
    editors::EditHistory history{model};

    bool open()
    {
        if (!bench::loadSkin(model, g_defaultFolder, bench::loadOptions(g_defaultFolder)).ok())
            return false;
        scenes.setGameIcon(preview::defaultGameIcon());
        scenes.showSkin();
        if (!editors::importPicture(model, kFile, g_tall).ok()
            || !editors::chooseDualScreenMode(model, SkinModel::DualScreenMode::C).ok())
            return false;
        editors::setMoveStep(model, kFile, 1);
        return true;
    }
    // As the frame does after an undo or a redo.
    void show(const editors::EditReport &report)
    {
        for (const int component : report.components)
            scenes.copyComponent(component);
        if (!report.components.empty())
            scenes.ComposeFileWindow();
    }
};

// The move up and down, in the history (state.range(0) == 1) or outside it, which shows what
// recording costs.
void BM_Move(benchmark::State &state)
{
    Document d;
    if (!d.open()) {
        state.SkipWithError("the tall picture did not import");
        return;
    }
    const bool recorded = state.range(0) == 1;
    bool up = true;
    for (auto _ : state) {
        const auto move = [&] {
            return editors::movePicture(d.model, kFile, up ? editors::Direction::Up : editors::Direction::Down);
        };
        const editors::EditReport report = recorded ? d.history.record(QStringLiteral("move"), move) : move();
        if (report.changed(kFile))
            d.scenes.ComposeFileWindow();
        up = !up;
    }
}

void BM_UndoOrRedoMove(benchmark::State &state)
{
    Document d;
    if (!d.open()) {
        state.SkipWithError("the tall picture did not import");
        return;
    }
    d.history.record(QStringLiteral("move"), [&] { return editors::movePicture(d.model, kFile, editors::Direction::Up); });
    bool undo = true;
    for (auto _ : state) {
        d.show(undo ? d.history.undo() : d.history.redo());
        undo = !undo;
    }
}

} // namespace

BENCHMARK(BM_Move)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoOrRedoMove)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    g_defaultFolder = bench::findData(argv[0]) + QStringLiteral("Defaut/");
    QTemporaryDir dir;
    g_tall = dir.filePath(QStringLiteral("tall.bmp"));
    QImage tall(256, 447, QImage::Format_RGB32);
    tall.fill(qRgb(40, 90, 160));
    if (!tall.save(g_tall, "BMP"))
        return 1;
    return bench::runBenchmarks(argc, argv);
}
