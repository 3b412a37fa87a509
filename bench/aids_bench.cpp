// The writing aids on a class of 600 pupils, each report holding 349 chosen
// comments: the class overview (every report composed for its word count)
// and the search for reports that read alike, each beside the bare file
// work of reading the 600 records; and the spelling of the whole bank.
// scripts/bench.sh prints each pair as a ratio.
#include <benchmark/benchmark.h>

#include "aids/class_overview.h"
#include "aids/program_speller.h"
#include "aids/similar_reports.h"
#include "aids/spelling_report.h"
#include "app/startup/startup.h"
#include "faults/full_set.h"
#include "store/file_io.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

// Built once: writing 10 MB of records and 450 comment files is not what is measured.
test::FullSet& fullSet() {
    static test::FullSet set;
    return set;
}

struct Started {
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    Started() { startUp(*state, ui, fullSet().root); }
};

// Every record read as the aids read them: one at a time, at its place.
void readEveryRecord() {
    std::vector<uint8_t> record(kReportRecordLength);
    for (int p = 0; p < test::FullSet::kPupils; ++p)
        fileio::readAt(fullSet().data("senchild"), static_cast<uint64_t>(p) * kReportRecordLength, record);
    benchmark::DoNotOptimize(record.data());
}

void BM_Limit_Overview600(benchmark::State& state) {
    Started program;
    std::size_t rows = 0;
    for (auto _ : state) rows = classOverview(*program.state, 0, 2).size();
    state.counters["pupils"] = static_cast<double>(rows);
}
BENCHMARK(BM_Limit_Overview600)->Unit(benchmark::kMillisecond);

void BM_Limit_Overview600_Bare(benchmark::State& state) {
    for (auto _ : state) readEveryRecord();
}
BENCHMARK(BM_Limit_Overview600_Bare)->Unit(benchmark::kMillisecond);

void BM_Limit_Similar600(benchmark::State& state) {
    Started program;
    std::size_t pairs = 0;
    for (auto _ : state) pairs = reportsThatReadAlike(*program.state, 0, 2, kDefaultAlikePercent).size();
    state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_Limit_Similar600)->Unit(benchmark::kMillisecond);

void BM_Limit_Similar600_Bare(benchmark::State& state) {
    for (auto _ : state) readEveryRecord();
}
BENCHMARK(BM_Limit_Similar600_Bare)->Unit(benchmark::kMillisecond);

// The matching alone, without reading the records: 600 reports of 349 sentences.
void BM_FindAlike600(benchmark::State& state) {
    Started program;
    const auto reports = classSentences(*program.state, 0, 2);
    for (auto _ : state) benchmark::DoNotOptimize(findAlike(reports, kDefaultAlikePercent).size());
}
BENCHMARK(BM_FindAlike600)->Unit(benchmark::kMillisecond);

// The batch tool's spell over all 27,000 texts (the dictionary already read).
void BM_SpellWholeBank(benchmark::State& state) {
    Started program;
    for (auto _ : state) {
        Speller speller = programSpeller(*program.state);
        benchmark::DoNotOptimize(unknownBankWords(program.state->commentBank, speller).size());
    }
}
BENCHMARK(BM_SpellWholeBank)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallowby
