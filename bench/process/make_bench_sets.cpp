// Writes the program folders the whole-process benchmarks run on:
//   FULL   the full set: 600 pupils in class 1, every report holding 349
//          chosen comments, notes and every test, and the 27,000-text bank;
//   EMPTY  the same shared files and bank with 600 free pupil slots, for the import.
// A separate process, so that the benchmark driver itself stays small: the
// peak memory of a process it starts includes the driver's own.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "faults/full_set.h"
#include "store/records_codec.h"
#include "store/selection_grid.h"

namespace fs = std::filesystem;
using namespace tallowby;

namespace {

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) throw std::runtime_error("cannot write " + path.string());
}

// Every report's chosen cells in the order the program stores them, as in a
// set the program itself has written: opening a pupil then writes nothing.
void storeInProgramOrder(const fs::path& reportStore) {
    std::string bytes = test::FullSet::readFile(reportStore.string());
    for (std::size_t at = 0; at + kReportRecordLength <= bytes.size(); at += kReportRecordLength) {
        PupilReports record;
        std::copy_n(bytes.begin() + at, kReportRecordLength, record.bytes.begin());
        for (int r = 0; r < kReports; ++r) {
            SelectionGrid grid{};
            unfoldReport(record, r, grid, reportStore.string());
            foldGrid(grid, record, r);
        }
        std::copy(record.bytes.begin(), record.bytes.end(), bytes.begin() + at);
    }
    writeFile(reportStore, bytes);
}

void makeEmpty(const test::FullSet& full, const fs::path& empty) {
    fs::create_directories(empty / "SENDATA");
    fs::create_directories(empty / "MailMerge");
    fs::copy(full.root + "/SENTEXT", empty / "SENTEXT", fs::copy_options::recursive);
    for (const char* shared : {"testname", "headname", "sentname"})
        fs::copy_file(full.data(shared), empty / "SENDATA" / shared, fs::copy_options::overwrite_existing);
    writeFile(empty / "SENDATA" / "senchild", std::string(std::size_t{test::FullSet::kPupils} * kReportRecordLength, '\0'));
    std::string table;
    const auto freeEntry = encodePupil(PupilEntry{});
    for (int p = 0; p < test::FullSet::kPupils; ++p) table.append(freeEntry.begin(), freeEntry.end());
    writeFile(empty / "SENDATA" / "senpname", table);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_bench_sets FULL EMPTY\n");
        return 2;
    }
    try {
        const test::FullSet full;
        fs::create_directories(argv[1]);
        fs::copy(full.root, argv[1], fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        storeInProgramOrder(fs::path(argv[1]) / "SENDATA" / "senchild");
        makeEmpty(full, argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_bench_sets: %s\n", e.what());
        return 1;
    }
    return 0;
}
