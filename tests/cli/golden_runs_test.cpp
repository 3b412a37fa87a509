// Class runs of the batch tool over the demonstration set, compared byte for
// byte with files written by an earlier build: a change inside the composer,
// the writers or the print run must not change a single output byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "store/unicode_text.h"

namespace tallowby {
namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string cliPath() {
    const char* env = std::getenv("TALLOWBY_CLI");
    return env ? env : std::string(TALLOWBY_APP_DIR) + "/tallowby-cli";
}

// Runs the batch tool on the installed program folder and its demonstration
// set. The golden files hold the bytes of Windows-1252 output, as the
// program wrote them before UTF-8 became the default.
std::string runOnDemoSet(const std::string& args, const std::string& encoding = "windows-1252") {
    const std::string app = TALLOWBY_APP_DIR;
    const std::string command = "'" + cliPath() + "' --program-dir '" + app + "' --set '" + app +
                                "/examples/SENDATA' " + args + (encoding.empty() ? "" : " --encoding " + encoding);
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[65536];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0) << command;
    return out;
}

std::string golden(const std::string& name) { return readBytes(std::string(TALLOWBY_SOURCE_DIR) + "/tests/cli/golden/" + name); }

struct GoldenRun {
    const char* args;
    const char* goldenFile;
};

class GoldenRuns : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenRuns, ClassRunIsByteForByteAsBefore) {
    const std::string expected = golden(GetParam().goldenFile);
    ASSERT_FALSE(expected.empty()) << GetParam().goldenFile;
    EXPECT_EQ(runOnDemoSet(GetParam().args), expected);
}

INSTANTIATE_TEST_SUITE_P(DemoSet, GoldenRuns,
                         ::testing::Values(GoldenRun{"report --class 1 --report 1 --to lines", "class1-report1.lines"},
                                           GoldenRun{"report --class 1 --report 1 --to text", "class1-report1.text"},
                                           GoldenRun{"report --class 1 --report 1 --to csv-header",
                                                     "class1-report1.csv-header"},
                                           GoldenRun{"report --class 1 --report 2 --to csv", "class1-report2.csv"},
                                           GoldenRun{"report --class 2 --report 1 --to lines", "class2-report1.lines"},
                                           GoldenRun{"report --class 2 --report 1 --to text", "class2-report1.text"},
                                           GoldenRun{"report --class 2 --report 1 --to csv-header",
                                                     "class2-report1.csv-header"}));

TEST(GoldenExport, ClassExportIsByteForByteAsBefore) {
    for (const char* classNumber : {"1", "2"}) {
        char folder[] = "/tmp/tallowby-golden-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        const std::string out = std::string(folder) + "/export.csv";
        runOnDemoSet(std::string("export --class ") + classNumber + " --report 1 --out '" + out + "'");
        EXPECT_EQ(readBytes(out), golden(std::string("class") + classNumber + "-report1.export.csv")) << classNumber;
        std::remove(out.c_str());
        rmdir(folder);
    }
}

// Without --encoding the same runs come out in UTF-8: the same text, with the
// byte-order mark at the start of a CSV or exchange file and none in a text file.
TEST(GoldenUtf8, DefaultIsTheSameTextInUtf8) {
    const std::string mark = "\xEF\xBB\xBF";
    for (const GoldenRun& run : {GoldenRun{"report --class 1 --report 1 --to text", "class1-report1.text"},
                                 GoldenRun{"report --class 2 --report 1 --to csv-header", "class2-report1.csv-header"}}) {
        const bool csv = std::string(run.goldenFile).find("csv") != std::string::npos;
        EXPECT_EQ(runOnDemoSet(run.args, ""), (csv ? mark : "") + utf8FromWindows1252(golden(run.goldenFile))) << run.args;
    }
    char folder[] = "/tmp/tallowby-golden-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string out = std::string(folder) + "/export.csv";
    runOnDemoSet("export --class 1 --report 1 --out '" + out + "'", "utf-8");
    EXPECT_EQ(readBytes(out), mark + utf8FromWindows1252(golden("class1-report1.export.csv")));
    std::remove(out.c_str());
    rmdir(folder);
}

}  // namespace
}  // namespace tallowby
