// The built executables timed as whole processes, each beside the bare file
// work of the same bytes, run in turn (program, bare, program, bare, ...) so
// that both meet the same machine; prints medians and ratios as a table.
//   process_bench [--runs N] [--app DIR] [--window FILE]
// DIR holds tallowby-cli (default: this build's program folder). FILE is the
// window built to end once it has handled its first input event (default:
// tallowby-window-bench beside this driver, the program's main() built with
// first_input_exit.h); bare_file_work, bare_window and make_bench_sets are
// found beside this driver.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "process_timing.h"

namespace fs = std::filesystem;
using namespace tallowby::bench;

namespace {

struct Pair {
    std::string name;
    Command program;
    Command bare;
    std::optional<double> target = {};     // at most this ratio
    std::function<void()> beforeEach = {};  // untimed, before every program run
    // A run of a few tens of milliseconds swings with the machine as much as
    // the figure it measures: those pairs are run this many times as often.
    int moreRuns = 1;
};

constexpr int kShortRunsScale = 3;

struct Result {
    double programMs, bareMs;        // wall time
    double programCpuMs, bareCpuMs;  // processor time
    double programPeakMb;
};

Result measure(const Pair& pair, int runs) {
    std::vector<double> program, bare, programCpu, bareCpu, peak;
    for (int i = 0; i < runs * pair.moreRuns; ++i) {
        if (pair.beforeEach) pair.beforeEach();
        const ProcessRun p = runOnce(pair.program);
        const ProcessRun b = runOnce(pair.bare);
        program.push_back(p.ms);
        programCpu.push_back(p.cpuMs);
        peak.push_back(p.peakKb / 1024.0);
        bare.push_back(b.ms);
        bareCpu.push_back(b.cpuMs);
    }
    return {median(program), median(bare), median(programCpu), median(bareCpu), median(peak)};
}

std::string fileSize(const fs::path& path) { return std::to_string(fs::file_size(path)); }

std::string megabytes(const fs::path& path) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(fs::file_size(path)) / 1e6);
    return text;
}

constexpr std::size_t kPupils = 600;  // in each set make_bench_sets writes

fs::path selfFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

int main(int argc, char** argv) {
    int runs = 7;
    fs::path app = TALLOWBY_APP_DIR;
    const fs::path bench = selfFolder();
    fs::path windowTool = bench / "tallowby-window-bench";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--app") app = argv[i + 1];
        else if (option == "--window") windowTool = argv[i + 1];
    }
    const fs::path cliTool = app / "tallowby-cli";
    std::string pattern = (fs::temp_directory_path() / "tallowby-process-bench-XXXXXX").string();
    const fs::path work = ::mkdtemp(pattern.data());
    const fs::path full = work / "full", empty = work / "empty", pristine = work / "pristine";
    int status = 0;
    try {
        runOnce({{(bench / "make_bench_sets").string(), full.string(), empty.string()}});
        fs::create_directories(pristine);
        for (const char* file : {"senchild", "senpname"})
            fs::copy_file(empty / "SENDATA" / file, pristine / file);
        const fs::path mail = full / "MailMerge";
        const std::string bare = (bench / "bare_file_work").string();
        const std::string store = (full / "SENDATA" / "senchild").string();
        const auto cli = [&](const fs::path& folder, std::vector<std::string> args) {
            args.insert(args.begin(), {cliTool.string(), "--program-dir", folder.string()});
            return Command{args};
        };
        const auto classRun = [&](const std::string& to, const fs::path& out) {
            return cli(full, {"report", "--class", "1", "--report", "1", "--to", to, "--out", out.string()});
        };
        const auto emptyData = [&](const char* file) { return (empty / "SENDATA" / file).string(); };
        const auto recordLength = [&](const char* file) {
            return std::to_string(fs::file_size(emptyData(file)) / kPupils);
        };
        const fs::path csvOut = mail / "run.csv", textOut = mail / "run.txt", exportOut = mail / "export.csv";
        const fs::path bareOut = mail / "bare.out";
        const Command exportRun =
            cli(full, {"export", "--class", "1", "--report", "1", "--out", exportOut.string()});
        // One run of each first: the output sizes for the bare work, and a warm file cache.
        runOnce(classRun("csv", csvOut));
        runOnce(classRun("text", textOut));
        runOnce(exportRun);

        std::vector<Pair> pairs = {
            {"Start-up: `report --pupil 0 --to lines` / reading every file of SENDATA and SENTEXT",
             cli(full, {"report", "--pupil", "0", "--report", "1", "--to", "lines"}),
             {{bare, "--read-tree", (full / "SENDATA").string(), "--read-tree", (full / "SENTEXT").string()}},
             1.5,
             {},
             kShortRunsScale},
            {"CSV run, 600 full reports (" + megabytes(csvOut) + ") / reading the store, writing as many bytes",
             classRun("csv", csvOut), {{bare, "--read", store, "--replace", bareOut.string(), fileSize(csvOut)}}, 3.0},
            {"Text run, 600 full reports (" + megabytes(textOut) + ") / reading the store, writing as many bytes", classRun("text", textOut),
             {{bare, "--read", store, "--replace", bareOut.string(), fileSize(textOut)}}},
            {"Export of 600 pupils / reading the store, writing as many bytes", exportRun,
             {{bare, "--read", store, "--replace", bareOut.string(), fileSize(exportOut)}},
             {},
             {},
             kShortRunsScale},
            {"Import of 600 pupils / reading the file and the set's tables, writing each pupil's two records in place",
             cli(empty, {"import", "--class", "1", exportOut.string()}),
             {{bare, "--read", exportOut.string(), "--read", emptyData("testname"), "--read", emptyData("headname"),
               "--read", emptyData("senpname"), "--read", emptyData("sentname"), "--rewrite-records",
               emptyData("senchild"), recordLength("senchild"), "--rewrite-records", emptyData("senpname"),
               recordLength("senpname")}},
             3.0,
             [&] {
                 for (const char* file : {"senchild", "senpname"})
                     fs::copy_file(pristine / file, empty / "SENDATA" / file, fs::copy_options::overwrite_existing);
             },
             kShortRunsScale},
        };
        if (fs::exists(windowTool) && fs::exists(bench / "bare_window")) {
            // The window takes the folder it lives in as its program folder.
            fs::copy_file(windowTool, full / "tallowby", fs::copy_options::overwrite_existing);
            const std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen"};
            // Each run opens the set as a teacher's launch after a day's work
            // finds it: changed since its newest backup, so that the backup
            // made on opening is written in full. The measuring build ends
            // without letting go of the set's lock, which goes too.
            const fs::path lock = full / "SENDATA" / "tallowby.lock", backups = full / "SENDATA" / "backups";
            pairs.push_back({"Window usable, 600 pupils: launch to its first input handled, the set backed up / "
                             "a bare Qt main window to its first input handled",
                             {{(full / "tallowby").string()}, env},
                             {{(bench / "bare_window").string()}, env},
                             2.0,
                             [lock, backups] {
                                 fs::remove(lock);
                                 fs::remove_all(backups);
                             },
                             kShortRunsScale});
        }

        std::printf("Medians of %d runs each (%d for those of well under 100 ms: start-up, export, import and the "
                    "window); wall time decides, processor time (user + system) for reference.\n\n",
                    runs, runs * kShortRunsScale);
        std::printf("| Whole process / bare work | Program (ms) | Bare (ms) | Ratio | Target | CPU: program / bare (ms) |\n");
        std::printf("|---|---|---|---|---|---|\n");
        double csvPeak = 0;
        for (const Pair& pair : pairs) {
            const Result r = measure(pair, runs);
            const double ratio = r.programMs / r.bareMs;
            std::string verdict;
            if (pair.target) {
                char text[32];
                std::snprintf(text, sizeof text, "≤ %g× ", *pair.target);
                verdict = text + std::string(ratio <= *pair.target ? "met" : "MISSED");
            }
            std::printf("| %s | %.0f | %.0f | %.2f× | %s | %.0f / %.0f |\n", pair.name.c_str(), r.programMs, r.bareMs,
                        ratio, verdict.c_str(), r.programCpuMs, r.bareCpuMs);
            std::fflush(stdout);
            if (pair.name.starts_with("CSV run")) csvPeak = r.programPeakMb;
        }

        std::vector<double> onePeak;
        for (int i = 0; i < runs; ++i)
            onePeak.push_back(runOnce(cli(full, {"report", "--pupil", "0", "--report", "1", "--to", "csv", "--out",
                                                 (mail / "one.csv").string()}))
                                  .peakKb / 1024.0);
        const double difference = csvPeak - median(onePeak);
        std::printf("\n| Peak memory | 600-report CSV run (MB) | One report (MB) | Difference (MB) | Target |\n");
        std::printf("|---|---|---|---|---|\n");
        std::printf("| `report --to csv --out` | %.1f | %.1f | %.1f | ≤ 10 MB %s |\n", csvPeak, median(onePeak),
                    difference, difference <= 10 ? "met" : "MISSED");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "process_bench: %s\n", e.what());
        status = 1;
    }
    fs::remove_all(work);
    return status;
}
