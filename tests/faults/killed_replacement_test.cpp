// Setup and restoring a backup killed at each step in turn (every write,
// flush, close, rename and removal they make): a child process runs the
// operation as the batch tool does, holding the set's lock, and is killed
// with SIGKILL just before the n-th step. Afterwards the batch tool's check
// finds the set sound, and the set is wholly as it was or wholly as the
// finished operation makes it, with no temporary file left beside it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "app/data_files.h"
#include "app/safety/restore_backup.h"
#include "app/safety/set_guard.h"
#include "app/safety/set_safety.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "cli/cli_run.h"
#include "cli/set_fixture.h"
#include "store/file_io.h"
#include "store/safety/set_replacement.h"
#include "support/scripted_ui.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

struct Program {
    test::SetFixture set;
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;
    Program() {
        test::fillStandardSet(set);
        startUp(s, ui, set.root);
    }
    std::string setBytes() const {
        std::string bytes;
        for (const char* name : {"senchild", "senpname", "sentname"})
            bytes += std::string(name) + "=" + test::SetFixture::readFile(set.root + "/SENDATA/" + name) + "\n";
        return bytes;
    }
    std::string folder() const { return set.root + "/SENDATA"; }
};

struct KillCase {
    const char* what;
    std::function<void(Program&)> prepare;  // before the run; not killed
    std::function<void(Program&)> run;      // as the batch tool runs it
};

// The operation under the lock of the batch tool's guard, as `restore` and `setup` run.
void runGuarded(Program& p, const std::function<void(Program&)>& run) {
    SetSafety safety(p.s, SetSafety::Mode::Batch);
    safety.holdForRun(p.folder());
    run(p);
}

const std::vector<KillCase>& killCases() {
    static const std::vector<KillCase> cases = {
        {"restore",
         [](Program& p) {
             makeBackup(openSetFiles(p.s), std::time(nullptr) - 3600, false);
             p.s.set.pupilTable[3].christianName.set("Sam");
             p.s.set.pupilTable[3].surname.set("Other");
             writePupilEntry(p.s, 3);
             p.ui.answers.push_back(true);
         },
         [](Program& p) { ASSERT_TRUE(restoreBackup(p.s, backupsOfOpenSet(p.s).back())); }},
        {"setup",
         [](Program& p) { p.ui.answers.push_back(true); },
         [](Program& p) { setUpPupilFiles(p.s, false, 1, 1); }},  // 20 classes, 40 pupils
    };
    return cases;
}

struct KilledReplacement : ::testing::TestWithParam<std::size_t> {
    void TearDown() override { FaultInjection::reset(); }
};

TEST_P(KilledReplacement, LeavesTheSetWhollyOldOrWhollyNewAndCheckAgrees) {
    const KillCase& c = killCases()[GetParam()];
    std::string made;
    int steps = 0;
    {
        Program p;
        c.prepare(p);
        FaultInjection::reset();
        runGuarded(p, c.run);
        steps = FaultInjection::stepsPassed();
        made = p.setBytes();
    }
    ASSERT_GT(steps, 3) << c.what;

    int killed = 0, tried = 0;
    for (int n = 1; n <= steps; ++n) {
        if (!test::triedInThisBuild(n, steps)) continue;
        ++tried;
        const std::string context = std::string(c.what) + " killed before step " + std::to_string(n) + " of " +
                                    std::to_string(steps);
        Program p;
        c.prepare(p);
        const std::string before = p.setBytes();
        ASSERT_NE(before, made) << context;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultInjection::atNthStep(n, [] { ::kill(::getpid(), SIGKILL); });
            try {
                runGuarded(p, c.run);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << context << ": the child was not killed";
        ++killed;

        const test::CliRun check = test::runCli("check", p.set.root);
        EXPECT_EQ(check.status, 0) << context << ": " << check.err;
        const std::string now = p.setBytes();
        EXPECT_TRUE(now == before || now == made) << context << ": the set is a mixture";
        EXPECT_FALSE(replacementUnfinished(p.folder())) << context;
        const std::vector<std::string> files = {p.folder() + "/senchild", p.folder() + "/senpname",
                                                p.folder() + "/sentname"};
        EXPECT_TRUE(leftTemporaries(p.folder(), files).empty()) << context << ": " << leftTemporaries(p.folder(), files).front();
    }
    EXPECT_EQ(killed, tried);
}

INSTANTIATE_TEST_SUITE_P(EachStep, KilledReplacement, ::testing::Range<std::size_t>(0, 2),
                         [](const auto& info) { return std::string(killCases()[info.param].what); });

// The files of two sets side by side: the old 20-slot pupil table with a
// 40-slot report store belong to no one set.
TEST(SetsAsOne, CheckNoticesAPupilTableOfAnotherSet) {
    test::SetFixture set;
    test::fillStandardSet(set);
    const std::string reports = test::SetFixture::readFile(set.root + "/SENDATA/senchild");
    test::SetFixture::writeFile(set.root + "/SENDATA/senchild", reports + reports);
    const test::CliRun check = test::runCli("check", set.root);
    EXPECT_EQ(check.status, 1);
    EXPECT_NE(check.err.find("holds 20 records; the set has 40 pupil slots"), std::string::npos) << check.err;
}

// A replacement under way in another program is left to it and reported by
// check; once that program is gone, check settles it.
TEST(SetsAsOne, CheckLeavesAReplacementUnderWayToItsProgram) {
    test::SetFixture set;
    test::fillStandardSet(set);
    const std::string folder = set.root + "/SENDATA";
    const std::string store = test::SetFixture::readFile(folder + "/senchild");
    test::SetFixture::writeFile(folder + "/senchild.tmp4711_1", "the new report store, not yet in place");
    test::SetFixture::writeFile(folder + "/tallowby.replacing", "Tallowby replacement 1\nsenchild\tsenchild.tmp4711_1\tsenchild.old4711_2\n");
    {
        auto s = std::make_unique<AppState>();
        SetSafety other(*s, SetSafety::Mode::Batch);  // the program replacing the files
        other.holdForRun(folder);
        const test::CliRun check = test::runCli("check", set.root);
        EXPECT_EQ(check.status, 1);
        EXPECT_NE(check.err.find("are in the middle of being replaced"), std::string::npos) << check.err;
        EXPECT_TRUE(replacementUnfinished(folder));
    }
    const test::CliRun check = test::runCli("check", set.root);
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_FALSE(replacementUnfinished(folder));
    EXPECT_FALSE(std::filesystem::exists(folder + "/senchild.tmp4711_1"));
    EXPECT_EQ(test::SetFixture::readFile(folder + "/senchild"), store);
}

// A journal is untrusted: one naming a file beside the set that is not one of
// its own is refused, and that file is left alone.
TEST(SetsAsOne, AJournalNamingAnotherFileIsRefused) {
    test::SetFixture set;
    test::fillStandardSet(set);
    const std::string folder = set.root + "/SENDATA";
    const std::string headings = test::SetFixture::readFile(folder + "/headname");
    test::SetFixture::writeFile(folder + "/tallowby.replacing", "Tallowby replacement 1\nheadname\theadname.tmp1_1\t\n");
    const std::vector<std::string> files = {folder + "/senchild", folder + "/senpname", folder + "/sentname"};
    try {
        settleReplacement(folder, files);
        ADD_FAILURE() << "a journal naming headname was followed";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code, kDamagedRecord);
    }
    EXPECT_EQ(test::SetFixture::readFile(folder + "/headname"), headings);
}

// What a killed run left beside the set goes at the next open; a file of the
// teacher's that only looks alike stays.
TEST(SetsAsOne, TemporaryFilesOfAKilledRunAreRemovedAtTheNextOpen) {
    test::SetFixture set;
    test::fillStandardSet(set);
    const std::string folder = set.root + "/SENDATA";
    std::filesystem::create_directories(folder + "/backups");
    for (const char* name : {"senpname.tmp4711_1", "senchild.old4711_2", "tallowby.replacing.tmp4711_3",
                             "backups/2024-10-16_09-30-12.tbk.tmp4711_4", "backups/2024-10-16_09-30-12.tar.zst.tmp4711_5"})
        test::SetFixture::writeFile(folder + "/" + name, "left");
    for (const char* name : {"senchild.backup", "senchild.tmp_mine", "backups/notes.tbk.tmp"})  // the teacher's own
        test::SetFixture::writeFile(folder + "/" + name, "kept");
    const test::CliRun pupils = test::runCli("pupils --class 1", set.root);
    EXPECT_EQ(pupils.status, 0) << pupils.err;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if ((name.find(".tmp") != std::string::npos || name.find(".old") != std::string::npos) &&
            name != "notes.tbk.tmp" && name != "senchild.tmp_mine")
            left.push_back(name);
    }
    EXPECT_TRUE(left.empty()) << left.front();
    EXPECT_TRUE(std::filesystem::exists(folder + "/senchild.backup"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/senchild.tmp_mine"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/backups/notes.tbk.tmp"));
}

}  // namespace
}  // namespace tallowby
