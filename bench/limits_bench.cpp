// The program at its limit, each operation paired with the bare file work it
// cannot avoid: reading the same bytes, or reading and writing as many.
// scripts/bench.sh prints each pair as a ratio (Limit_<name> / Limit_<name>_Bare).
#include <benchmark/benchmark.h>

#include "app/exchange/import_store.h"
#include "app/exchange/import_table.h"
#include "app/exchange/pupil_export.h"
#include "app/printing/print_run.h"
#include "app/startup/startup.h"
#include "faults/full_set.h"
#include "store/file_io.h"
#include "store/records_codec.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

// Built once: writing 10 MB of records and 450 comment files is not what is measured.
test::FullSet& fullSet() {
    static test::FullSet set;
    return set;
}

std::size_t readWhole(const std::string& path) { return fileio::readAll(path).size(); }

void writeWhole(const std::string& path, std::size_t size) {
    static std::vector<uint8_t> bytes;
    if (bytes.size() < size) bytes.resize(size, 'x');
    fileio::replaceFile(path, std::span(bytes.data(), size));
}

struct Started {
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    explicit Started(const std::string& root) { startUp(*state, ui, root); }
    void selectAll(int report) {
        state->pupilReportList.clear();
        for (int p = 0; p < test::FullSet::kPupils; ++p) state->pupilReportList.push_back({p, report});
    }
};

// Start-up: test names, headings, the 27,000 texts, both tables and the
// first pupil's record, with the class list and a pupil list of 600 lines.
void BM_Limit_StartUp(benchmark::State& state) {
    const std::string root = fullSet().root;
    for (auto _ : state) {
        Started program(root);
        benchmark::DoNotOptimize(program.state->session.lists.pupilEntries.data());
    }
}
BENCHMARK(BM_Limit_StartUp)->Unit(benchmark::kMillisecond);

void BM_Limit_StartUp_Bare(benchmark::State& state) {
    const test::FullSet& set = fullSet();
    for (auto _ : state) {
        std::size_t bytes = readWhole(set.data("testname")) + readWhole(set.data("headname"));
        for (int s = 1; s <= kSubjects; ++s)
            for (int i = 1; i <= kItems; ++i)
                bytes += readWhole(set.root + "/SENTEXT/Sub" + std::to_string(s) + "/S" + std::to_string(s) + "C" +
                                   std::to_string(i) + ".txt");
        bytes += readWhole(set.data("senpname")) + readWhole(set.data("sentname"));
        std::vector<uint8_t> record(kReportRecordLength);
        fileio::readAt(set.data("senchild"), 0, record);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Limit_StartUp_Bare)->Unit(benchmark::kMillisecond);

void exportEverything(HeadingsRecord& h) {
    h.exportFields.fill(1);
    h.exportScoreKinds.fill(1);
    h.exportTests.fill(1);
    h.exportHeader = 1;
}

const std::string& csvRunFile() {
    static const std::string path = fullSet().root + "/MailMerge/run.csv";
    return path;
}

const std::string& exportFile() {
    static const std::string path = fullSet().root + "/MailMerge/export.csv";
    return path;
}

void csvRun(Started& program) {
    program.selectAll(2);
    program.ui.fileNames.push_back(csvRunFile());
    printReports(*program.state, menuRequest(*program.state, true, OutputKind::Csv));
}

void exportAll(Started& program) {
    program.selectAll(3);
    program.ui.fileNames.push_back(exportFile());
    exportPupils(*program.state, ExportScope::Selection);
}

void exportAllAsBenchmarked(Started& program) {
    exportEverything(program.state->settings.headings);
    exportAll(program);
}

// The size of a file the program writes, read by an import or matched by a
// bare counterpart. The program writes it first when no benchmark before it
// has, so that each benchmark also runs alone (--benchmark_filter).
std::size_t writtenSize(const std::string& path, void (*write)(Started&)) {
    if (!fileio::fileSize(path)) {
        Started program(fullSet().root);
        write(program);
    }
    return *fileio::fileSize(path);
}

void BM_Limit_CsvRun600(benchmark::State& state) {
    Started program(fullSet().root);
    for (auto _ : state) csvRun(program);
    state.counters["bytes"] = static_cast<double>(*fileio::fileSize(csvRunFile()));
}
BENCHMARK(BM_Limit_CsvRun600)->Unit(benchmark::kMillisecond);

void BM_Limit_CsvRun600_Bare(benchmark::State& state) {
    const test::FullSet& set = fullSet();
    const std::size_t csvRunSize = writtenSize(csvRunFile(), csvRun);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWhole(set.data("senchild")));
        writeWhole(set.root + "/MailMerge/bare.csv", csvRunSize);
    }
}
BENCHMARK(BM_Limit_CsvRun600_Bare)->Unit(benchmark::kMillisecond);

void BM_Limit_Export600(benchmark::State& state) {
    Started program(fullSet().root);
    exportEverything(program.state->settings.headings);
    for (auto _ : state) exportAll(program);
    state.counters["bytes"] = static_cast<double>(*fileio::fileSize(exportFile()));
}
BENCHMARK(BM_Limit_Export600)->Unit(benchmark::kMillisecond);

void BM_Limit_Export600_Bare(benchmark::State& state) {
    const test::FullSet& set = fullSet();
    const std::size_t exportSize = writtenSize(exportFile(), exportAllAsBenchmarked);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWhole(set.data("senchild")));
        writeWhole(set.root + "/MailMerge/bare.csv", exportSize);
    }
}
BENCHMARK(BM_Limit_Export600_Bare)->Unit(benchmark::kMillisecond);

// Import of the 600 exported pupils into a set of 600 free slots: each pupil
// entry and report record is written in its slot.
struct EmptySet {
    std::string root;
    EmptySet() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tallowby-empty-XXXXXX").string();
        root = mkdtemp(pattern.data());
        std::filesystem::create_directories(root + "/SENDATA");
        for (const char* shared : {"testname", "headname"})
            std::filesystem::copy_file(fullSet().data(shared), root + "/SENDATA/" + shared);
        free();
        const auto classes = test::FullSet::readFile(fullSet().data("sentname"));
        fileio::replaceFile(root + "/SENDATA/sentname", std::span(reinterpret_cast<const uint8_t*>(classes.data()), classes.size()));
    }
    ~EmptySet() { std::filesystem::remove_all(root); }
    void free() const {
        fileio::replaceFile(root + "/SENDATA/senchild", std::vector<uint8_t>(600 * kReportRecordLength, 0));
        std::vector<uint8_t> table;
        for (int p = 0; p < 600; ++p) {
            const auto entry = encodePupil(PupilEntry{});
            table.insert(table.end(), entry.begin(), entry.end());
        }
        fileio::replaceFile(root + "/SENDATA/senpname", table);
    }
};

void BM_Limit_Import600(benchmark::State& state) {
    EmptySet set;
    const std::string& file = exportFile();
    writtenSize(file, exportAllAsBenchmarked);
    for (auto _ : state) {
        state.PauseTiming();
        set.free();
        Started program(set.root);
        exportEverything(program.state->settings.headings);
        program.ui.fileNames.push_back(file);
        state.ResumeTiming();
        ImportTable table;
        chooseAndReadImportFile(*program.state, table);
        if (storeImportTable(*program.state, table).stored != 600) state.SkipWithError("not all pupils stored");
    }
}
BENCHMARK(BM_Limit_Import600)->Unit(benchmark::kMillisecond);

void BM_Limit_Import600_Bare(benchmark::State& state) {
    EmptySet set;
    const std::string& file = exportFile();
    writtenSize(file, exportAllAsBenchmarked);
    for (auto _ : state) {
        benchmark::DoNotOptimize(readWhole(file));
        // Import writes record by record in place, with no flush: so does this.
        static const std::vector<uint8_t> records(600 * kReportRecordLength, 'x');
        fileio::writeAt(set.root + "/SENDATA/senchild", 0, records);
        fileio::writeAt(set.root + "/SENDATA/senpname", 0, std::span(records.data(), 600 * kPupilRecordLength));
    }
}
BENCHMARK(BM_Limit_Import600_Bare)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallowby
