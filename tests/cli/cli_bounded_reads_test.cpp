// Files a user can put in the program's folders are read within bounds: one
// far larger than any of its kind is refused with a message that says so,
// before it is held. The files here are sparse: 2 GB on paper, nothing on disc,
// so a reader that held them whole would need 2 GB of memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "aids/word_list.h"
#include "cli/cli_run.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

constexpr std::uintmax_t kTwoGb = 2ull << 30;

struct CliBoundedReads : ::testing::Test {
    test::SetFixture set;
    void SetUp() override { test::fillStandardSet(set); }
    CliRun run(const std::string& args) { return test::runCli(args, set.root); }
    // A file of size bytes that holds a line of words first.
    void plant(const std::string& path, std::uintmax_t size) const {
        fs::create_directories(fs::path(path).parent_path());
        test::SetFixture::writeFile(path, "\"Amy\",\"Lee\"\r\n");
        fs::resize_file(path, size);
    }
};

TEST_F(CliBoundedReads, AFileFarLargerThanItsKindIsRefusedWithItsLimit) {
    struct Case {
        const char* what;
        std::string file;
        std::uintmax_t size;
        std::string command, words;
    };
    const std::vector<Case> cases = {
        {"the word list", wordListPath(set.root), kTwoGb, "spell",
         "the word list " + wordListPath(set.root) + " could not be read: It is larger than 4 MB"},
        {"the word list, just over", wordListPath(set.root), (4u << 20) + 1, "spell", "It is larger than 4 MB"},
        {"a comment file", set.root + "/SENTEXT/Sub2/S2C3.txt", kTwoGb, "check", "It is larger than 1 MB"},
        {"an exchange file to import", set.root + "/big.csv", kTwoGb, "import --class 1 '" + set.root + "/big.csv'",
         "It is larger than 32 MB"},
    };
    for (const Case& c : cases) {
        plant(c.file, c.size);
        const CliRun refused = run(c.command);
        EXPECT_EQ(refused.status, 1) << c.what;
        EXPECT_NE(refused.err.find(c.words), std::string::npos) << c.what << ": " << refused.err;
        fs::remove(c.file);
    }
    EXPECT_EQ(run("pupils").out.find("Amy"), std::string::npos);  // nothing imported
    EXPECT_EQ(run("check").status, 0);
}

}  // namespace
}  // namespace tallowby
