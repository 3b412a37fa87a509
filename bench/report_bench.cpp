// Report benchmarks: loading a full comment bank, composing one full report,
// and a CSV print run over 600 pupils against its floor (reading the report
// store record by record and writing a file of the same size).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/printing/print_run.h"
#include "app/report_buffer.h"
#include "app/startup/comment_bank_files.h"
#include "app/startup/startup.h"
#include "app/ui_port.h"
#include "cli/set_fixture.h"
#include "comments/comment_files.h"
#include "report/composer.h"
#include "store/file_io.h"

namespace tallowby {
namespace {

std::string sentence(int n) {
    return "X has made good progress with his reading this term and he now reads simple texts " + std::to_string(n);
}

// A program folder with every comment text filled (27,000 texts in 450 files).
struct FullBank {
    test::SetFixture set;
    // Texts are set for every section and alternative of an item and subject before
    // saveCommentFile writes that item's file, so each of the 450 files is written once, full.
    FullBank() {
        AppState s;
        s.files.folder = set.root;
        for (int subject = 0; subject < kSubjects; ++subject)
            for (int item = 0; item < kItems; ++item) {
                for (int section = 0; section < kSections; ++section)
                    for (int alt = 0; alt < kAlternatives; ++alt)
                        s.commentBank.setText(subject, section, item, alt, sentence(alt + item));
                saveCommentFile(s, item, subject);
            }
    }
};

void BM_LoadAllComments(benchmark::State& state) {
    // The bank is written once outside the timed loop; each iteration loads it into a fresh state,
    // so the measure covers reading every file and nothing carries over.
    FullBank bank;
    for (auto _ : state) {
        auto s = std::make_unique<AppState>();
        s->files.folder = bank.set.root;
        loadAllCommentFiles(*s);
        // Reading one text back keeps the load from being optimised away.
        benchmark::DoNotOptimize(s->commentBank.text(14, 5, 29, 9));
    }
}
BENCHMARK(BM_LoadAllComments)->Unit(benchmark::kMillisecond);

// 349 chosen cells and every test of every subject filled, all settings on.
void fillFullReport(AppState& s) {
    HeadingsRecord& h = s.settings.headings;
    h.headerPrint.fill(1);
    h.printSection.fill(1);
    h.printSectionHeading.fill(1);
    h.printSubjectHeadings.fill(1);
    h.newParagraphPerSection = h.newParagraphPerSubject = 1;
    h.testDisplay = {1, 1};
    for (auto& place : h.testScoreFlags) place.fill(1);
    for (int k = 0; k < 8; ++k) h.testHeadings[k].set("Heading " + std::to_string(k));
    h.testRanges[0].set("Average");
    s.set.pupilTable[0].inUse = -1;
    s.set.pupilTable[0].christianName.set("Jane");
    s.set.pupilTable[0].gender.set("G");
    int chosen = 0;
    // Cells are taken item by item, then section, then subject, until kMaxSelections are chosen;
    // chosen counts cells, so each selected cell gets its own sentence in alternative 0 and grid
    // value 1, the value that names alternative 0.
    for (int item = 0; item < kItems && chosen < kMaxSelections; ++item)
        for (int section = 0; section < kSections && chosen < kMaxSelections; ++section)
            for (int subject = 0; subject < kSubjects && chosen < kMaxSelections; ++subject, ++chosen) {
                s.commentBank.setText(subject, section, item, 0, sentence(chosen));
                s.session.selectionGrid[gridIndex(subject, section, item)] = 1;
            }
    // Every test value of every test of every subject for pupil 0 is set to 5, so the whole test
    // part of the report has scores.
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int test = 0; test < kTests; ++test)
            for (int kind = 0; kind < kTestValues; ++kind) s.session.reportBuffer.setTestScore(0, subject, test, kind, 5);
}

void BM_ComposeFullReport(benchmark::State& state) {
    auto s = std::make_unique<AppState>();
    fillFullReport(*s);
    // The composer is made once; each iteration recomposes the same report, and the counter
    // afterwards reports how many lines the last composition gave.
    ReportComposer composer = composerFor(*s);
    for (auto _ : state) {
        const auto& lines = composer.composeWholeReport(s->set.pupilTable[0], s->session.reportBuffer, s->session.selectionGrid, 0);
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["lines"] = static_cast<double>(composer.lines().size());
}
BENCHMARK(BM_ComposeFullReport)->Unit(benchmark::kMicrosecond);

// A set of 600 pupils, each with 40 choices in report 1 and a test score.
struct BigSet {
    test::SetFixture set;
    std::unique_ptr<AppState> s = std::make_unique<AppState>();
    NullUi ui;
    std::vector<PupilReportPair> entries;

    BigSet() {
        // records is sized before the loop, as setTestScore below indexes it by slot.
        set.records.resize(600);
        for (int slot = 0; slot < 600; ++slot) {
            set.addPupil(slot, "Pupil" + std::to_string(slot), "Surname", slot % 2 ? "B" : "G", 0);
            for (int item = 0; item < 20; ++item)
                for (int section = 0; section < 2; ++section) set.choose(slot, 0, item % 15, section, item, slot % 10);
            set.records[slot].setTestScore(0, 0, 0, 0, 20);
            entries.push_back({slot, 0});
        }
        for (int item = 0; item < 20; ++item)
            for (int section = 0; section < 2; ++section)
                for (int alt = 0; alt < 10; ++alt) set.comment(item % 15, section, item, alt, sentence(alt));
        // The fixture is written to disk and startUp loads it, so the runs below read a real
        // report store.
        set.write();
        startUp(*s, ui, set.root);
    }
};

void BM_CsvRun600Pupils(benchmark::State& state) {
    BigSet big;
    const std::string out = big.set.root + "/MailMerge/run.csv";
    std::size_t bytes = 0;
    for (auto _ : state) {
        // Composing and writing the file are both inside the timed loop; bytes keeps the last
        // run's size as a counter.
        auto csv = composeRun(*big.s, storedReportsRequest(big.entries, OutputKind::Csv));
        fileio::replaceFile(out, std::span(reinterpret_cast<const uint8_t*>(csv->data()), csv->size()));
        bytes = csv->size();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CsvRun600Pupils)->Unit(benchmark::kMillisecond);

// The floor of that run: every record read as loadPupilReports reads it, and a file of
// the same size written once.
void BM_ReadStoreAndWriteSameSize(benchmark::State& state) {
    BigSet big;
    // Composed once, untimed, only to get a file of the CSV's size; each iteration then reads all
    // 600 records and writes that file, the least work the CSV run must also do.
    const auto csv = composeRun(*big.s, storedReportsRequest(big.entries, OutputKind::Csv));
    const std::string out = big.set.root + "/MailMerge/floor.csv";
    for (auto _ : state) {
        for (int slot = 0; slot < 600; ++slot) loadPupilReports(*big.s, slot);
        fileio::replaceFile(out, std::span(reinterpret_cast<const uint8_t*>(csv->data()), csv->size()));
    }
}
BENCHMARK(BM_ReadStoreAndWriteSameSize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallowby
