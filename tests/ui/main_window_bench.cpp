// Speed of the main window's hot paths, offscreen: the status update that runs
// on every mouse movement over the grid, and the redraw of all 180 cells when
// the subject changes.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "program_folder.h"
#include "ui/grid/comment_grid.h"
#include "window_harness.h"

using namespace tallowby;
using namespace tallowby::test;

namespace {

WindowHarness& harness() {
    static ProgramFolder* folder = [] {
        auto* f = new ProgramFolder;  // kept for the whole run
        f->writeSharedFilesAndSet();
        for (int subject = 0; subject < 2; ++subject)
            for (int item = 0; item < kItems; item += 2) f->writeCommentFile(subject, item);
        return f;
    }();
    // Never destroyed: at exit the QApplication of main is gone, and a window
    // taken apart after it crashes the process.
    static WindowHarness* h = new WindowHarness(folder->path());
    return *h;
}

void BM_StatusOnMouseMove(benchmark::State& state) {
    ui::MainWindow& w = *harness().window;
    int cell = 0;
    for (auto _ : state) {
        w.gridCellHovered(cell);
        cell = (cell + 7) % 180;
    }
}
BENCHMARK(BM_StatusOnMouseMove);

// The 180 cells get their new pictures and borders (painting follows later).
void BM_SubjectChange(benchmark::State& state) {
    ui::MainWindow& w = *harness().window;
    int subject = 0;
    for (auto _ : state) {
        subject = 1 - subject;
        w.subjectButtonClicked(subject);
    }
}
BENCHMARK(BM_SubjectChange);

// The same, with the whole grid painted at once (into a picture, since an
// offscreen window is never exposed).
void BM_SubjectChangeAndPaint(benchmark::State& state) {
    ui::MainWindow& w = *harness().window;
    int subject = 0;
    for (auto _ : state) {
        subject = 1 - subject;
        w.subjectButtonClicked(subject);
        benchmark::DoNotOptimize(w.grid()->grab());
    }
}
BENCHMARK(BM_SubjectChangeAndPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
