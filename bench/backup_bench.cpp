// One backup of a full set: 600 pupils, every report holding 349 choices,
// notes and test scores (7.4 MB of records), read, compressed and written.
// The aim is well under 100 ms and well under 1 MB a copy ("bytes").
#include <benchmark/benchmark.h>

#include <filesystem>

#include "faults/full_set.h"
#include "store/safety/backup_archive.h"
#include "store/safety/set_backups.h"

namespace tallowby {
namespace {

void BM_Backup600(benchmark::State& state) {
    test::FullSet set;
    const SetFiles files{set.root + "/SENDATA",   set.data("senchild"), set.data("senpname"),
                         set.data("sentname"),    set.data("headname"), set.data("testname")};
    std::time_t when = 1'700'000'000;
    std::string name;
    for (auto _ : state) name = makeBackup(files, ++when, false);
    const std::string path = backupFolder(files.folder) + "/" + name + kBackupExtension;
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
}
BENCHMARK(BM_Backup600)->Unit(benchmark::kMillisecond);

// Reading it back, as a restore does before it checks the files.
void BM_ReadBackup600(benchmark::State& state) {
    test::FullSet set;
    const SetFiles files{set.root + "/SENDATA",   set.data("senchild"), set.data("senpname"),
                         set.data("sentname"),    set.data("headname"), set.data("testname")};
    const BackupInfo backup = *findBackup(files.folder, makeBackup(files, 1'700'000'000, false));
    for (auto _ : state) benchmark::DoNotOptimize(readBackupSet(backup).reportStore.data());
}
BENCHMARK(BM_ReadBackup600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallowby
