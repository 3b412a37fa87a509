// tallowby-cli run as a program on sets written from outside the program.
#include <gtest/gtest.h>

#include "cli/cli_run.h"

namespace tallowby {
namespace {

using test::CliRun;
using test::runCli;

// Each test gets a fresh fixture: SetUp fills the standard set, and run() hands the argument
// string to runCli along with that set's root folder, so every command reads the files written
// here.
struct Cli : ::testing::Test {
    test::SetFixture set;
    void SetUp() override { test::fillStandardSet(set); }
    CliRun run(const std::string& args) { return runCli(args, set.root); }
};

TEST_F(Cli, ClassesAndPupils) {
    const CliRun classes = run("classes");
    EXPECT_EQ(classes.status, 0);
    // The first 28 bytes are exactly three lines (9 + 16 + 3). Class 3 has an empty name but is
    // still listed, as "3", a tab and nothing else.
    EXPECT_EQ(classes.out.substr(0, 28), "1\tYear 3\n2\tYear 4 \"Oaks\"\n3\t\n");
    // Ten newlines means ten class lines, empty-named ones included, which matches the 10 classes
    // that check reports below.
    EXPECT_EQ(std::count(classes.out.begin(), classes.out.end(), '\n'), 10);
    // Pupils come out in slot order (1, 3, 5), and empty slots are skipped. The second column is
    // the class number that --class filters on in the next check.
    EXPECT_EQ(run("pupils").out,
              "1\t1\tTom\tBrown\tB\t9/4/15\t0\n3\t1\tJane\tSmith\tG\t9/4/15\t0\n5\t2\tAnn\tAble\tG\t9/4/15\t0\n");
    EXPECT_EQ(run("pupils --class 2").out, "5\t2\tAnn\tAble\tG\t9/4/15\t0\n");
}

TEST_F(Cli, ReportLinesOfAGirl) {
    // Lines output ends each line with CRLF, and an empty CRLF line separates sections. He/she and
    // her come from the pupil's gender field, G here.
    const CliRun r = run("report --pupil 3 --report 2 --to lines");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "ANNUAL REVIEW\r\nName:Jane Smith\r\nClass:Year 3\r\nSettled well\r\n\r\nSTRENGTHS\r\n"
              "Jane likes reading.\r\nShe is able to hold her pencil.\r\nJane's parent will help her.\r\n"
              "On the Reading Test Jane achieved a Raw Score of 12 which falls within the Average Range.\r\n\r\n"
              "When she reads, she says \"wow\".\r\n");
}

TEST_F(Cli, ClassCsvInListOrderByteForByte) {
    const CliRun r = run("report --class 1 --report 2 --to csv");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string tail;
    for (int i = 0; i < 14; ++i) tail += ",\"\"";  // subjects 2..15 of section 1
    const auto row = [&](const std::string& name, const std::string& first, const std::string& pronoun,
                         const std::string& poss) {
        // In CSV each paragraph becomes one quoted field with a trailing space, and all sentences
        // of a subject are joined into a single field.
        std::string text = "\"ANNUAL REVIEW \",\"Name:" + name + " \",\"Class:Year 3 \",\"Settled well \",\"STRENGTHS \",\"" +
                           first + " likes reading. " + pronoun + " is able to hold " + poss + " pencil. " + first +
                           "'s parent will help " + (poss == "his" ? "him" : "her") + ". On the Reading Test " +
                           first + " achieved a Raw Score of 12 which falls within the Average Range. \"" + tail;
        // The quotes inside the comment are doubled, as CSV escaping requires.
        text += ",\"\",\"\",\"When " + std::string(pronoun == "He" ? "he" : "she") + " reads, " +
                (pronoun == "He" ? "he" : "she") + " says \"\"wow\"\". \"";
        // Further empty fields pad out the row: 12 + 4 * 15 = 72 after the section-1 text, so both
        // rows have the same field count.
        for (int i = 0; i < 12 + 4 * 15; ++i) text += ",\"\"";
        return text + "\r\n";
    };
    const std::string mark = "\xEF\xBB\xBF";  // UTF-8, the default
    // The byte-order mark appears once, at the start of the output, not before each row. Rows
    // follow the class list order: Tom (slot 1), then Jane (slot 3).
    EXPECT_EQ(r.out, mark + row("Tom Brown", "Tom", "He", "his") + row("Jane Smith", "Jane", "She", "her"));
    const CliRun header = run("report --class 1 --report 2 --to csv-header");
    EXPECT_EQ(header.out.substr(0, 10), mark + "\"title\"");
    // With the header option the output is the mark, one header line, then exactly the plain CSV
    // rows.
    EXPECT_EQ(header.out.substr(header.out.find("\r\n") + 2), r.out.substr(mark.size()));
}

TEST_F(Cli, TextFileToOut) {
    const std::string file = set.root + "/MailMerge/r.txt";
    EXPECT_EQ(run("report --class 1 --report 2 --to text --out '" + file + "'").status, 0);
    const std::string text = test::SetFixture::readFile(file);
    EXPECT_EQ(text.substr(0, 15), "ANNUAL REVIEW\r\n");
    // In a text file each pupil after the first starts after a form feed followed by CRLF.
    EXPECT_NE(text.find("\f\r\nANNUAL REVIEW\r\nName:Jane Smith"), std::string::npos);
}

TEST_F(Cli, UsageAndDataProblems) {
    struct Case {
        const char* args;
        int status;
        const char* err;
    };
    // Status 2 marks a usage error found in the arguments. Status 1 marks a problem found in the
    // data or the set folder.
    for (const Case& c : std::vector<Case>{
             {"", 2, "no command"},
             {"report --pupil 3 --to lines", 2, "needs --report"},
             {"report --pupil 3 --report 9 --to lines", 2, "--report must be"},
             {"report --pupil x --report 1 --to lines", 2, "--pupil must be"},
             {"report --pupil 4 --report 1 --to lines", 1, "no pupil in slot 4"},
             {"report --class 11 --report 1 --to lines", 1, "no class 11"},
             {"report --pupil 3 --report 1 --to rtf", 2, "--to must be"},
             {"setup --classes 15 --pupils 20", 2, "--classes must be"},
             {"--set /nowhere/OTHER classes", 1, "Sorry this does not appear to be an Tallowby data folder."},
         }) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_NE(r.err.find(c.err), std::string::npos) << c.args << ": " << r.err;
    }
}

// The plain tool hands a PDF run over to tallowby-cli-pdf beside it; without
// that file it says the build has no PDF output and writes nothing.
TEST_F(Cli, PdfWithoutItsPdfHalfIsAUsageError) {
    const std::string alone = set.root + "/alone";
    std::filesystem::create_directories(alone);
    // Only tallowby-cli is copied, so no PDF tool sits beside it, and --program-dir still points
    // at the real set.
    std::filesystem::copy_file(test::cliPath(), alone + "/tallowby-cli");
    const std::string pdf = set.root + "/MailMerge/r.pdf", err = set.root + "/stderr.txt";
    const std::string command = "'" + alone + "/tallowby-cli' --program-dir '" + set.root +
                                "' report --pupil 3 --report 1 --to pdf --out '" + pdf + "' 2>'" + err + "'";
    // std::system runs the command through a shell, so WEXITSTATUS is needed to get the exit code,
    // and stderr is read back from the file it was redirected to.
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_NE(test::SetFixture::readFile(err).find("--to pdf is not available"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(Cli, AdditionalSetInAnyCase) {
    test::SetFixture other;
    other.addPupil(0, "Zoe", "Zed", "G", 0);
    // The set is written under lower-case names but requested as SENDATA below, so the lookup must
    // match folder and file names regardless of case.
    other.writeSet(set.root + "/extra/sendata", "SENCHILD SENPNAME SENTNAME");
    const CliRun r = run("--set '" + set.root + "/extra/SENDATA' pupils");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "0\t1\tZoe\tZed\tG\t9/4/15\t0\n");
}

TEST_F(Cli, SetupRefusesToOverwriteUnlessYes) {
    const CliRun refused = run("setup --classes 20 --pupils 40");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("senchild"), std::string::npos);
    // Each pupil record takes 12200 bytes, so the refused run leaves the 20-slot file exactly as
    // it was.
    EXPECT_EQ(std::filesystem::file_size(set.root + "/SENDATA/senchild"), 20u * 12200);
    EXPECT_EQ(run("setup --classes 20 --pupils 40 --yes").status, 0);
    EXPECT_EQ(std::filesystem::file_size(set.root + "/SENDATA/senchild"), 40u * 12200);
    // The class-name file holds 26 bytes per class: 20 classes make 520 bytes.
    EXPECT_EQ(std::filesystem::file_size(set.root + "/SENDATA/sentname"), 20u * 26);
    EXPECT_EQ(run("check").status, 0);
    // A newly set-up store has no pupils, so the list is empty.
    EXPECT_EQ(run("pupils").out, "");
}

TEST_F(Cli, CheckReportsEveryFaultWithoutCrashing) {
    const CliRun sound = run("check");
    EXPECT_EQ(sound.status, 0) << sound.out;
    // The double space before "10" is part of the expected message.
    EXPECT_NE(sound.out.find("It contains 20 pupils and  10 classes."), std::string::npos);

    // Three faults are injected: a copied pupil with class 200, a selection count of 900, and a
    // bad entry in record 9. Each must be named, and the run must not stop at the first one.
    set.pupils[7] = set.pupils[3];
    set.pupils[7].classIndex = 200;
    set.records[2].setSelectionCount(4, 900);
    set.records[9].setSelection(0, 0, 0xF3, 0);
    set.records[9].setSelectionCount(0, 1);
    set.write();
    const CliRun damaged = run("check");
    EXPECT_EQ(damaged.status, 1);
    // The findings go to standard error, as every data problem does.
    EXPECT_NE(damaged.err.find("pupil slot 7"), std::string::npos) << damaged.err;
    // Report index 4 given to setSelectionCount appears one-based in the message, as "report 5".
    EXPECT_NE(damaged.err.find("report store slot 2 report 5"), std::string::npos) << damaged.err;
    EXPECT_NE(damaged.err.find("report store slot 9 report 1 entry 1"), std::string::npos) << damaged.err;
    EXPECT_EQ(damaged.out.find("pupil slot 7"), std::string::npos) << damaged.out;

    // Truncated and missing files.
    test::SetFixture::writeFile(set.root + "/SENDATA/senchild", std::string(12200 * 20 + 5, '\0'));
    test::SetFixture::writeFile(set.root + "/SENDATA/senpname", std::string(100, '\0'));
    const CliRun truncated = run("check");
    EXPECT_EQ(truncated.status, 1);
    EXPECT_NE(truncated.err.find("holds 0 records"), std::string::npos) << truncated.err;
    std::filesystem::remove(set.root + "/SENDATA/sentname");
    std::filesystem::remove(set.root + "/SENDATA/headname");
    const CliRun missing = run("check");
    EXPECT_EQ(missing.status, 1);
    // With files removed, the counts come out as zero, and each missing file is named.
    EXPECT_NE(missing.err.find("Incorrect data - Pupils: 0 Classes: 0"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("headname appears to be missing"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace tallowby
