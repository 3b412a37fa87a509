// Export and import of a full set of 600 pupils, beside plain reads and
// writes of the same bytes, so the cost of the exchange logic itself shows.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/data_files.h"
#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"
#include "app/exchange/pupil_export.h"
#include "app/startup/startup.h"
#include "app/window/main_lists.h"
#include "store/dates.h"
#include "store/file_io.h"
#include "store/program_folder.h"
#include "store/records_codec.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

constexpr int kPupils = 600;

// Borrows the string's characters as bytes without copying, so the span is valid only while that
// string lives and is unchanged.
std::span<const uint8_t> asBytes(const std::string& text) {
    return std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// 600 pupils in class 1, each with every option and five tests of scores.
struct FullSet {
    test::ProgramFolder folder;
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    FullSet() {
        s.attach(ui);
        resetForStartUp(s, folder.root);
        s.settings.headings = test::ProgramFolder::defaultHeadings();
        s.settings.headings.testRanges[0].set("Average");
        s.settings.headings.exportFields = {1, 1, 1, 1};
        s.settings.headings.exportScoreKinds.fill(1);
        // Sets every fifth test flag (indices 0, 5, 10, 15, 20), one for each of the five tests
        // scored below.
        for (int i = 0; i < 5; ++i) s.settings.headings.exportTests[i * 5] = 1;
        s.settings.headings.exportHeader = 1;
        std::vector<std::pair<int, PupilEntry>> pupils;
        for (int p = 0; p < kPupils; ++p) {
            PupilEntry entry = test::ProgramFolder::pupil("Pupil" + std::to_string(p), "Surname", 0);
            // The moduli keep each date valid in any month: for example, p = 40 gives month 1 + 4
            // = 5 and day 1 + 12 = 13.
            entry.dateOfBirth = dateValue(2010, 1 + p % 12, 1 + p % 28);
            pupils.push_back({p, entry});
        }
        // The 10 here matches the class count the maximum class index of 9 below implies.
        folder.writeSet(kPupils, 10, pupils);
        // One record is built once and then written into all 600 slots, so every pupil holds the
        // same scores, 1 to 7.
        PupilReports record;
        for (int t = 0; t < 5; ++t)
            for (int v = 0; v < 7; ++v) record.setTestScore(0, t, 0, v, static_cast<uint8_t>(1 + v));  // test 1 of subjects 1..5
        for (int p = 0; p < kPupils; ++p) fileio::writeAt(s.set.reportStorePath, p * kReportRecordLength, record.bytes);
        s.set.maxPupilIndex = kPupils - 1;
        s.set.maxClassIndex = 9;
        loadPupilTable(s);
        loadClassTable(s);
        // Pairs each pupil with report 0; this list is what ExportScope::Selection exports.
        s.pupilReportList.clear();
        for (int p = 0; p < kPupils; ++p) s.pupilReportList.push_back({p, 0});
    }
};

void BM_Export600Pupils(benchmark::State& st) {
    FullSet set;
    const std::string path = set.folder.root + "/export.csv";
    for (auto _ : st) {
        const std::string bytes = exportBytes(set.s, ExportScope::Selection);
        writeExchangeFile(set.s, path, bytes);
    }
}
BENCHMARK(BM_Export600Pupils)->Unit(benchmark::kMillisecond);

// The bare counterpart of the export: it reads the 600 report records one at a time at their
// offsets, then replaces a file with the same bytes the export produced. The gap between the two
// shows what composing the export costs.
void BM_ReadRecordsAndWriteSameBytes(benchmark::State& st) {
    FullSet set;
    const std::string bytes = exportBytes(set.s, ExportScope::Selection);
    const std::string path = set.folder.root + "/plain.csv";
    std::vector<uint8_t> record(kReportRecordLength);
    for (auto _ : st) {
        for (int p = 0; p < kPupils; ++p) fileio::readAt(set.s.set.reportStorePath, p * kReportRecordLength, record);
        fileio::replaceFile(path, asBytes(bytes));
    }
    // Reports the export's size, so runs can be checked against the same amount of output.
    st.counters["fileBytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadRecordsAndWriteSameBytes)->Unit(benchmark::kMillisecond);

void BM_ImportRead600Lines(benchmark::State& st) {
    FullSet set;
    const std::string path = set.folder.root + "/export.csv";
    writeExchangeFile(set.s, path, exportBytes(set.s, ExportScope::Selection));
    // Times the read of the file written once before the loop; the plain read of the same bytes
    // follows below.
    for (auto _ : st) benchmark::DoNotOptimize(readImportFileFromDisc(set.s.settings.headings, path));
}
BENCHMARK(BM_ImportRead600Lines)->Unit(benchmark::kMillisecond);

void BM_ReadSameBytes(benchmark::State& st) {
    FullSet set;
    const std::string path = set.folder.root + "/export.csv";
    writeExchangeFile(set.s, path, exportBytes(set.s, ExportScope::Selection));
    for (auto _ : st) benchmark::DoNotOptimize(fileio::readAll(path));
}
BENCHMARK(BM_ReadSameBytes)->Unit(benchmark::kMillisecond);

void BM_ImportStore600Pupils(benchmark::State& st) {
    FullSet set;
    const ImportTable table = readImportFile(set.s.settings.headings, asBytes(exportBytes(set.s, ExportScope::Selection)));
    for (auto _ : st) {
        // The slots are freed with the clock stopped. Each store then meets 600 free slots, as on
        // the first run, and only storeImportTable is timed.
        st.PauseTiming();
        for (int p = 0; p < kPupils; ++p) set.s.set.pupilTable[p].inUse = 0;  // every slot free again
        st.ResumeTiming();
        storeImportTable(set.s, table);
    }
}
BENCHMARK(BM_ImportStore600Pupils)->Unit(benchmark::kMillisecond);

// The bare counterpart of the import's store: two in-place writes per pupil, one pupil entry and
// one report record, at each of the 600 slots.
void BM_WriteSameRecords(benchmark::State& st) {
    FullSet set;
    const auto entry = encodePupil(set.s.set.pupilTable[0]);
    for (auto _ : st) {
        for (int p = 0; p < kPupils; ++p) {
            fileio::writeAt(set.s.set.pupilTablePath, p * kPupilRecordLength, entry);
            fileio::writeAt(set.s.set.reportStorePath, p * kReportRecordLength, set.s.session.reportBuffer.bytes);
        }
    }
}
BENCHMARK(BM_WriteSameRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallowby
