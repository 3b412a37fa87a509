// The data tool refuses a malformed readable source, naming the file and the
// line, so that a slip in review fails the build instead of installing a bad file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

#include "bank/installed_files.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

// The readable sources the tool builds from, as opposed to the files it installs.
const std::string kSources = TALLOWBY_SOURCE_DIR;
const std::string kTool = test::kAppDir + "/../tools/mkdata";

// The status stays -1 when the pipe cannot be opened or the tool does not exit normally.
struct Run {
    int status = -1;
    std::string output;
};

Run runTool(const std::string& arguments) {
    Run run;
    // Standard error is merged into the pipe, so the tool's complaints land in output.
    FILE* pipe = popen((kTool + " " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    // WEXITSTATUS is only meaningful after WIFEXITED is true, so a killed tool reads as -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A scratch copy of the real sources with one file's text edited.
struct Sources {
    fs::path root;
    Sources() {
        // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is a writable
        // string.
        std::string pattern = (fs::temp_directory_path() / "tallowby-mkdata-XXXXXX").string();
        root = mkdtemp(pattern.data());
        // Each Sources holds its own copy, and the destructor removes it.
        fs::copy(kSources + "/data", root / "data", fs::copy_options::recursive);
        fs::copy_file(kSources + "/examples/demo-set.txt", root / "demo-set.txt");
    }
    ~Sources() { fs::remove_all(root); }

    // Only the first occurrence of from is replaced; a missing one stops the calling test.
    void edit(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = test::fileBytes((root / file).string());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::ofstream((root / file).string(), std::ios::binary) << text;
    }
    int lineOf(const std::string& file, const std::string& text) {
        const std::string all = test::fileBytes((root / file).string());
        return 1 + static_cast<int>(std::count(all.begin(), all.begin() + all.find(text), '\n'));
    }
    // The tool's complaint, or "(accepted)".
    std::string run(const std::string& command) {
        const std::string d = (root / "data").string(), out = (root / "out").string();
        Run r;
        if (command == "settings") r = runTool("settings " + d + "/headings.txt " + d + "/testnames.txt " + out);
        else if (command == "bank") r = runTool("bank " + d + "/comments " + out);
        else r = runTool("demo " + (root / "demo-set.txt").string() + " " + d + "/comments " + out);
        // The output is only returned on failure, so a successful run always reads "(accepted)".
        return r.status == 0 ? "(accepted)" : r.output;
    }
};

TEST(MkdataSources, TheRealSourcesAreAccepted) {
    Sources sources;
    for (const char* command : {"settings", "bank", "demo"}) EXPECT_EQ(sources.run(command), "(accepted)") << command;
}

// A bank made again over an older one: an item without texts loses the empty
// file an older bank gave it, and a file someone wrote texts into is kept.
TEST(MkdataSources, BankWritesOnlyItemsWithATextAndClearsEmptyLeftovers) {
    Sources sources;
    // Files are placed in out/Sub1 before the run, standing for a bank built earlier.
    const fs::path sub = sources.root / "out" / "Sub1";
    fs::create_directories(sub);
    std::string empty;
    for (int n = 1; n <= kAlternatives; ++n)
        for (int c = 0; c < kSections; ++c) empty += std::to_string(n) + static_cast<char>('a' + c) + "\r\n\r\n";
    std::ofstream((sub / "S1C5.txt").string(), std::ios::binary) << empty;
    // substr(6) drops the first six-byte "1a" pair, and a label with a text takes its place.
    const std::string edited = "1a\r\nA teacher's own text.\r\n" + empty.substr(6);
    std::ofstream((sub / "S1C6.txt").string(), std::ios::binary) << edited;

    ASSERT_EQ(sources.run("bank"), "(accepted)");
    // S1C5 held only empty texts and is removed. S1C7 is never written. S1C6 must survive byte for
    // byte.
    EXPECT_TRUE(fs::exists(sub / "S1C1.txt"));
    EXPECT_FALSE(fs::exists(sub / "S1C5.txt"));
    EXPECT_FALSE(fs::exists(sub / "S1C7.txt"));
    EXPECT_EQ(test::fileBytes((sub / "S1C6.txt").string()), edited);
}

struct Slip {
    const char* file;
    const char* from;
    const char* to;
    const char* command;
    const char* message;
    // Needed when the edited text cannot be found afterwards, e.g. an empty replacement.
    const char* at = nullptr;  // the line named in the message, when it is not the edited one
};

// Each slip is one text replacement in one source file, plus a fragment the tool's message must
// contain.
const Slip kSlips[] = {
    {"data/headings.txt", "charsPerLine = 80", "charsPerLin = 80", "settings", "unknown key \"charsPerLin\""},
    {"data/headings.txt", "reportTitle = Special Educational Needs Report",
     "reportTitle = Special Educational Needs Report for the Spring Term of the Year 2025", "settings",
     "characters long; the field holds 60"},
    {"data/headings.txt", "printSection = 1 1 1 1 1 1", "printSection = 1 1 1", "settings", "expected 6 numbers, found 3"},
    {"data/headings.txt", "linesPerPage = 60", "linesPerPage = 600", "settings", "600 is outside 20..120"},
    {"data/testnames.txt", "Reading Speed Test\n", "", "settings", "has 4 test names; it needs 5", "[subject 1]"},
    {"data/comments/02-phonics.txt", "X knows the sounds of most single letters.",
     "X reads most familiar words on sight.", "bank", "the same text is already at"},
    {"data/comments/01-reading.txt", "[section 2, item 1]", "[section 7, item 1]", "bank", "section must be 1..6"},
    {"demo-set.txt", "choose = 1 1 1 3", "choose = 1 1 20 3", "demo", "the comment bank has no text for this choice"},
    {"demo-set.txt", "surname = Atkins", "surname = Atkinson-Fotheringham", "demo", "the field holds 16"},
};

TEST(MkdataSources, SlipsAreRefusedWithFileAndLine) {
    for (const Slip& slip : kSlips) {
        // A fresh copy for each slip, so edits never pile up.
        Sources sources;
        sources.edit(slip.file, slip.from, slip.to);
        // The expected "file:line" is looked up after the edit, so it follows the replacement
        // text. For the emptied test name, it is the line of "[subject 1]" instead.
        const std::string where = slip.file + std::string(":") + std::to_string(sources.lineOf(slip.file, slip.at ? slip.at : slip.to));
        const std::string output = sources.run(slip.command);
        EXPECT_NE(output.find(slip.message), std::string::npos) << slip.to << "\n" << output;
        EXPECT_NE(output.find(where), std::string::npos) << where << "\n" << output;
    }
}

}  // namespace
}  // namespace tallowby
