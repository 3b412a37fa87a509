// The batch tool killed in the middle of a 600-pupil print run: every data
// file stays byte for byte as it was, the output file is either missing or
// complete, never cut short, and no temporary file is left beside it. Each
// kill lands once the run's output has grown to a given size (its first
// piece, then half of it), so that every run counted as killed was killed
// while writing.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "faults/full_set.h"

namespace tallowby {
namespace {

std::map<std::string, std::string> dataFiles(const test::FullSet& set) {
    std::map<std::string, std::string> files;
    for (const char* folder : {"/SENDATA", "/SENTEXT"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(set.root + folder))
            if (entry.is_regular_file()) files[entry.path().string()] = test::FullSet::readFile(entry.path());
    return files;
}

// The size of the largest file the process has open in folder (its output,
// unnamed until the run commits it), as /proc shows its descriptors; -1 when none.
long long openOutputSize(pid_t process, const std::string& folder) {
    long long size = -1;
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/fd", error)) {
        std::error_code gone;  // the descriptor may close as we look
        const std::string target = std::filesystem::read_symlink(fd.path(), gone).string();
        struct stat st;
        if (!gone && target.starts_with(folder + "/") && ::stat(fd.path().c_str(), &st) == 0)
            size = std::max<long long>(size, st.st_size);
    }
    return size;
}

// Starts the run and kills it once its output in folder holds at least
// `grown` bytes; with grown 0, lets it finish. True when the kill landed.
bool runAndKill(const std::string& cli, const std::vector<std::string>& args, const std::string& folder,
                long long grown) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(cli.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(cli.c_str(), argv.data());
        _exit(127);
    }
    const std::string watched = std::filesystem::canonical(folder).string();  // as /proc names it
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (grown > 0 && openOutputSize(child, watched) >= grown) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(KilledPrintRun, LeavesDataFilesAndOutputWhole) {
    const char* cli = std::getenv("TALLOWBY_CLI");
    if (!cli) GTEST_SKIP() << "TALLOWBY_CLI names no batch tool";
    if (!std::filesystem::exists("/proc/self/fd")) GTEST_SKIP() << "no /proc to watch the output grow";
    // Under the sanitizers a class of 40, as the golden class run there: its
    // 2 MB of output still leave the tool in eight pieces, so that both kills
    // land while it writes, over three runs of the sanitized batch tool.
#ifdef TALLOWBY_SANITIZED
    constexpr int kClassSize = 40;
#else
    constexpr int kClassSize = test::FullSet::kPupils;
#endif
    test::FullSet set(kClassSize);
    const auto before = dataFiles(set);
    const std::string folder = set.root + "/MailMerge", out = folder + "/run.csv";
    const std::vector<std::string> args = {"--program-dir", set.root, "report", "--class", "1",
                                           "--report",      "1",      "--to",   "csv",     "--out", out};

    ASSERT_FALSE(runAndKill(cli, args, folder, 0));  // a whole run, as reference
    const std::string whole = test::FullSet::readFile(out);
    ASSERT_EQ(std::count(whole.begin(), whole.end(), '\n'), kClassSize);
    std::filesystem::remove(out);

    const auto size = static_cast<long long>(whole.size());
    for (const long long grown : {1LL, size / 2}) {
        const std::string when =
            "killed with " + std::to_string(grown) + " of " + std::to_string(size) + " bytes written";
        EXPECT_TRUE(runAndKill(cli, args, folder, grown)) << when << ": the run ended first";
        EXPECT_TRUE(dataFiles(set) == before) << when;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(entry.path().string(), out) << when << ": a file left behind";
        if (std::filesystem::exists(out)) {
            EXPECT_TRUE(test::FullSet::readFile(out) == whole) << when;
            std::filesystem::remove(out);
        }
    }
}

}  // namespace
}  // namespace tallowby
