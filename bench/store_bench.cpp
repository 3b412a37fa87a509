// Report store and start-up speed: folding and unfolding a full grid, moving
// 600 report records, and starting on a full 600-pupil set.
#include <benchmark/benchmark.h>

#include "app/report_buffer.h"
#include "app/startup/startup.h"
#include "store/program_folder.h"

namespace tallowby {
namespace {

using test::ProgramFolder;

void fillGrid(AppState& s) {
    // Every third cell holds 4 and the rest 0, e.g. cells 0, 3 and 6 hold 4, so a third of the
    // grid is chosen.
    for (std::size_t cell = 0; cell < s.session.selectionGrid.size(); ++cell) s.session.selectionGrid[cell] = cell % 3 == 0 ? 4 : 0;
}

void BM_FoldFullGrid(benchmark::State& state) {
    auto s = std::make_unique<AppState>();
    s->session.currentReport = 0;
    fillGrid(*s);
    for (auto _ : state) {
        storeGridInReport(*s);
        benchmark::DoNotOptimize(s->session.reportBuffer.bytes.data());
    }
}
BENCHMARK(BM_FoldFullGrid);

void BM_UnfoldFullReport(benchmark::State& state) {
    auto s = std::make_unique<AppState>();
    s->session.currentReport = 0;
    fillGrid(*s);
    // Folded once before timing, so each iteration unfolds the same stored report into the grid.
    storeGridInReport(*s);
    for (auto _ : state) {
        showReportInGrid(*s);
        benchmark::DoNotOptimize(s->session.selectionGrid.data());
    }
}
BENCHMARK(BM_UnfoldFullReport);

struct FullSet {
    ProgramFolder folder;
    NullUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    FullSet() {
        folder.writeSharedFiles();
        std::vector<std::pair<int, PupilEntry>> pupils;
        for (int slot = 0; slot < 600; ++slot)
            pupils.emplace_back(slot, ProgramFolder::pupil("Pupil" + std::to_string(slot), "Surname", slot % 60));
        folder.writeSet(600, 60, pupils);
        // The set is written and started on once, outside timing; the benchmarks below reuse its
        // loaded state or its folder.
        startUp(*state, ui, folder.root);
    }
};

void BM_LoadAndSave600Records(benchmark::State& state) {
    FullSet set;
    AppState& s = *set.state;
    for (auto _ : state) {
        for (int slot = 0; slot < 600; ++slot) {
            // Each slot's records are loaded and then saved in turn, all 600 per iteration.
            loadPupilReports(s, slot);
            savePupilReports(s, slot, true);
        }
    }
    // 600 items per iteration, so the rate reported is per record.
    state.SetItemsProcessed(state.iterations() * 600);
}
BENCHMARK(BM_LoadAndSave600Records)->Unit(benchmark::kMillisecond);

void BM_StartUpFullSet(benchmark::State& state) {
    FullSet set;
    for (auto _ : state) {
        // A fresh state each iteration, so start-up never finds anything already loaded.
        auto s = std::make_unique<AppState>();
        startUp(*s, set.ui, set.folder.root);
        benchmark::DoNotOptimize(s->session.lists.pupilEntries.data());
    }
}
BENCHMARK(BM_StartUpFullSet)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallowby
