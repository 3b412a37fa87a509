// The batch tool killed in the middle of a 600-pupil print run: every data
// file stays byte for byte as it was, the output file is either missing or
// complete, never cut short, and no temporary file is left beside it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Starts the run; kills it after `delay` unless it ended first. True when the kill landed.
bool runAndKill(const std::string& cli, const std::vector<std::string>& args, std::chrono::milliseconds delay) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(cli.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(cli.c_str(), argv.data());
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + delay;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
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
    test::FullSet set;
    const auto before = dataFiles(set);
    const std::string out = set.root + "/MailMerge/run.csv";
    const std::vector<std::string> args = {"--program-dir", set.root, "report", "--class", "1",
                                           "--report",      "1",      "--to",   "csv",     "--out", out};

    ASSERT_FALSE(runAndKill(cli, args, std::chrono::minutes(10)));  // a whole run, as reference
    const std::string whole = test::FullSet::readFile(out);
    ASSERT_EQ(std::count(whole.begin(), whole.end(), '\n'), test::FullSet::kPupils);
    std::filesystem::remove(out);

    int killed = 0;
    for (int ms : {5, 30, 100, 300, 1000}) {
        killed += runAndKill(cli, args, std::chrono::milliseconds(ms));
        EXPECT_TRUE(dataFiles(set) == before) << "killed after " << ms << " ms";
        for (const auto& entry : std::filesystem::directory_iterator(set.root + "/MailMerge"))
            EXPECT_EQ(entry.path().string(), out) << "killed after " << ms << " ms: a file left behind";
        if (std::filesystem::exists(out)) {
            EXPECT_TRUE(test::FullSet::readFile(out) == whole) << "killed after " << ms << " ms";
            std::filesystem::remove(out);
        }
    }
    EXPECT_GT(killed, 0) << "every run ended before it could be killed";
}

}  // namespace
}  // namespace tallowby
