// The batch tool as a command-line program: its version, messages that say
// who speaks and which file or folder they are about, and nothing of Qt's
// own on standard error.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_run.h"

namespace tallowby {
namespace {

using test::CliRun;
using test::runCli;

// Every line a run writes to standard error starts with the tool's name.
void expectEveryLineNamesTheTool(const std::string& err, const std::string& what) {
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.starts_with("tallowby-cli: ")) << what << ": " << line;
}

TEST(CliConventions, PrintsItsVersion) {
    test::SetFixture set;
    const CliRun version = runCli("--version", set.root);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "tallowby-cli " TALLOWBY_VERSION "\n");
    EXPECT_NE(runCli("--help", set.root).out.find("--version"), std::string::npos);
    // The window answers too, before it needs a display.
    const std::string window = std::filesystem::path(test::cliPath()).parent_path().string() + "/tallowby";
    if (!std::filesystem::exists(window)) return;
    FILE* pipe = popen(("env -u DISPLAY -u QT_QPA_PLATFORM '" + window + "' --version").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[64] = {};
    const std::size_t n = fread(line, 1, sizeof line - 1, pipe);
    EXPECT_EQ(WEXITSTATUS(pclose(pipe)), 0);
    EXPECT_EQ(std::string(line, n), "tallowby " TALLOWBY_VERSION "\n");
}

TEST(CliConventions, AFreshFolderSaysToRunSetup) {
    test::SetFixture fresh;  // the shared files, no pupil files
    fresh.write();
    for (const char* name : {"senchild", "senpname", "sentname"}) std::filesystem::remove(fresh.root + "/SENDATA/" + name);
    for (const char* command : {"classes", "pupils", "check", "report --class 1 --report 1 --to lines"}) {
        const CliRun r = runCli(command, fresh.root);
        EXPECT_EQ(r.status, 1) << command;
        EXPECT_NE(r.err.find("tallowby-cli: " + fresh.root + "/SENDATA: no pupil files yet: run setup"), std::string::npos)
            << command << ": " << r.err;
        EXPECT_EQ(r.err.find("Incorrect data"), std::string::npos) << command << ": " << r.err;
    }
    // Some of the files, but not all: that is a damaged set, not a new one.
    test::SetFixture::writeFile(fresh.root + "/SENDATA/senchild", std::string(20 * 12200, '\0'));
    const CliRun partial = runCli("classes", fresh.root);
    EXPECT_NE(partial.err.find("tallowby-cli: " + fresh.root + "/SENDATA: Incorrect data - Pupils: 0 Classes: 0"),
              std::string::npos)
        << partial.err;
}

// Each failure names the tool and the file or folder it is about.
TEST(CliConventions, MessagesNameTheToolAndTheirFile) {
    test::SetFixture set;
    test::fillStandardSet(set);
    struct Case {
        const char* args;
        std::string names;
    };
    const std::string data = set.root + "/SENDATA";
    const std::vector<Case> cases = {
        {"report --pupil 4 --report 1 --to lines", data + "/senpname: there is no pupil in slot 4"},
        {"report --class 11 --report 1 --to lines", data + "/sentname: the set has no class 11"},
        {"restore 2001-01-01_00-00-00 --yes", data + "/backups: there is no backup named 2001-01-01_00-00-00"},
        {"setup --classes 10 --pupils 20", data + ": nothing was changed; give --yes"},
        {"frobnicate", "unknown command: frobnicate"},
    };
    for (const Case& c : cases) {
        const CliRun r = runCli(c.args, set.root);
        EXPECT_NE(r.status, 0) << c.args;
        EXPECT_NE(r.err.find("tallowby-cli: "), std::string::npos) << c.args;
        EXPECT_NE(r.err.find(c.names), std::string::npos) << c.args << ": " << r.err;
        if (std::string(c.args) != "frobnicate") expectEveryLineNamesTheTool(r.err, c.args);
    }
    std::filesystem::remove(data + "/headname");
    const CliRun missing = runCli("classes", set.root);
    EXPECT_TRUE(missing.err.starts_with("tallowby-cli: Sorry, but file " + data + "/headname appears to be missing"))
        << missing.err;
}

// Run from cron or ssh the session has no runtime folder; Qt would say so on
// standard error. The PDF half gives it one of its own, and removes it.
TEST(CliConventions, APdfRunWithoutARuntimeFolderSaysNothing) {
    const std::string pdfHalf = std::filesystem::path(test::cliPath()).parent_path().string() + "/tallowby-cli-pdf";
    if (!std::filesystem::exists(pdfHalf)) GTEST_SKIP() << "built without the PDF half";
    test::SetFixture set;
    test::fillStandardSet(set);
    const std::string pdf = set.root + "/MailMerge/r.pdf";
    const CliRun r = runCli("report --pupil 3 --report 1 --to pdf --out '" + pdf + "'", set.root,
                            "env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM TMPDIR='" + set.root + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    for (const auto& entry : std::filesystem::directory_iterator(set.root))
        EXPECT_FALSE(entry.path().filename().string().starts_with("tallowby-runtime-")) << entry.path();
}

}  // namespace
}  // namespace tallowby
