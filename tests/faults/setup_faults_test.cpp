// Setup over a set when a write fails part-way: the old set stays whole, so
// the files are either the old set or the new one, never a mixture or less.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/fatal_error.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "cli/set_fixture.h"
#include "store/file_io.h"
#include "support/scripted_ui.h"
#include "support/write_faults.h"

namespace tallowby {
namespace {

// Each file is read in full after its name and "=", and the pieces are joined in a fixed order, so
// a change in any byte of any of the three files changes the string.
std::string setFiles(const std::string& root) {
    std::string bytes;
    for (const char* name : {"senchild", "senpname", "sentname"})
        bytes += std::string(name) + "=" + test::SetFixture::readFile(root + "/SENDATA/" + name);
    return bytes;
}

// Resetting after each test stops a failing step armed here from firing in a later test.
struct SetupFaults : ::testing::Test {
    void TearDown() override { FaultInjection::reset(); }
};

// A clean setup over a fresh set first counts its steps and records the finished files; then each
// counted step in turn is made to fail on another fresh set.
TEST_F(SetupFaults, AFailedWriteLeavesTheOldSetWhole) {
    std::string before, after;
    int writes = 0;
    {
        test::SetFixture set;
        test::fillStandardSet(set);
        before = setFiles(set.root);
        test::ScriptedUi ui;
        auto s = std::make_unique<AppState>();
        startUp(*s, ui, set.root);
        ui.answers.push_back(true);
        writes = test::stepsMadeBy([&] { setUpPupilFiles(*s, false, 5, 9); });  // 60 classes, 200 pupils
        after = setFiles(set.root);
    }
    // With no steps counted, the loop would run zero times and pass without testing anything.
    ASSERT_GT(writes, 0);
    for (int n = 1; n <= writes; ++n) {
        // Steps that triedInThisBuild does not select are skipped; the rest are failed one at a
        // time.
        if (!test::triedInThisBuild(n, writes)) continue;
        test::SetFixture set;
        test::fillStandardSet(set);
        test::ScriptedUi ui;
        auto s = std::make_unique<AppState>();
        startUp(*s, ui, set.root);
        ui.answers.push_back(true);
        // failingStep reports false when setup ends before reaching step n; inside it, setup must
        // end in a FatalError.
        EXPECT_TRUE(test::failingStep(n, [&] { EXPECT_THROW(setUpPupilFiles(*s, false, 5, 9), FatalError) << "write " << n; }))
            << "write " << n << " of " << writes << " never came";
        const std::string now = setFiles(set.root);
        EXPECT_TRUE(now == before || now == after) << "write " << n << " of " << writes << " left a broken set";
        // The folder must end with exactly five entries, so any temporary file the failed setup
        // leaves there raises the count and fails.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(set.root + "/SENDATA"),
                                std::filesystem::directory_iterator()),
                  5)
            << "write " << n << ": a file left behind";
    }
}

}  // namespace
}  // namespace tallowby
