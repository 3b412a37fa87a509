// The batch tool's outputs for a class of today's names: report files, CSV,
// exports and PDF in UTF-8 with every name as typed; Windows-1252 refusing
// what it cannot write, leaving no file; listings in the terminal's
// encoding; the export read back by the import, by Python's csv module and
// the PDF's text by pdftotext.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "cli/real_names.h"
#include "store/unicode_text.h"

namespace tallowby {
namespace {

// The three bytes that every marked output must begin with and no unmarked one may; the marked
// flag in the first test picks which is expected.
constexpr std::string_view kMark = "\xEF\xBB\xBF";

// True when the shell finds the program on the PATH, since "command -v" exits 0 only then; its
// output is discarded. The tests that need python3 or pdftotext use it to skip rather than fail.
bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Fixture shared by every test below: a standard set with export headings switched on, one class
// renamed and the real names added. out is the one file each run writes, and written() reads it
// back.
struct CliEncoding : ::testing::Test {
    test::SetFixture set;
    std::string out;
    void SetUp() override {
        test::fillStandardSet(set);
        // A header row comes first in exports, as the expected "cname","sname","sex" line in the
        // Windows-1252 test shows.
        set.headings.exportHeader = 1;
        // With these fields the exported rows hold first name, surname and gender only, matching
        // the whole-file comparison in the Windows-1252 test.
        set.headings.exportFields = {1, 0, 0, 0};
        set.classes[3].className.set("Klasa \xC5\x81\xC3\xB3" "d\xC5\xBA");  // Łódź, a class of no pupils yet
        test::addRealNames(set);
        out = set.root + "/MailMerge/out";
    }
    // before is passed to runCli to go ahead of the command, so a test can set LC_ALL for one run.
    test::CliRun run(const std::string& args, const std::string& before = "") { return test::runCli(args, set.root, before); }
    std::string written() const { return test::SetFixture::readFile(out); }
};

// Each output form is run over class 3, report 2. For each one the test checks the mark, that the
// UTF-8 is well formed, and that every real name's parts appear byte for byte.
TEST_F(CliEncoding, EveryOutputHoldsTheNamesUnchangedInUtf8) {
    const struct {
        const char* args;
        bool marked;  // CSV and exchange files start with the byte-order mark
    } runs[] = {{"report --class 3 --report 2 --to text", false},
                {"report --class 3 --report 2 --to lines", false},
                {"report --class 3 --report 2 --to csv", true},
                {"report --class 3 --report 2 --to csv-header --encoding utf-8", true},
                {"export --class 3 --report 2", true}};
    // Every run writes to out through --out, so the file's bytes are checked, not standard output.
    for (const auto& r : runs) {
        const test::CliRun result = run(std::string(r.args) + " --out '" + out + "'");
        ASSERT_EQ(result.status, 0) << r.args << ": " << result.err;
        const std::string bytes = written();
        EXPECT_EQ(bytes.starts_with(kMark), r.marked) << r.args;
        EXPECT_TRUE(isWellFormedUtf8(bytes)) << r.args;
        for (const test::RealName& name : test::kRealNames) {
            EXPECT_NE(bytes.find(name.christian), std::string::npos) << r.args << ": " << name.christian;
            EXPECT_NE(bytes.find(name.surname), std::string::npos) << r.args << ": " << name.surname;
            // Exports carry only the name fields and no comment text, so the sentence check is
            // made for report forms only.
            if (!std::string_view(r.args).starts_with("export")) {
                // Finding the first name directly followed by " likes reading" shows the name is
                // right inside the comment text, not only in the name fields.
                EXPECT_NE(bytes.find(std::string(name.christian) + " likes reading"), std::string::npos) << r.args;
            }
        }
    }
    // Standard output gets the same bytes as the file.
    run("report --class 3 --report 2 --to csv --out '" + out + "'");
    // written() reads the file the previous run made, so this comparison covers the mark as well
    // as the text.
    EXPECT_EQ(run("report --class 3 --report 2 --to csv").out, written());
}

// Only names flagged as fitting Windows-1252 are run. Each one's slot is kFirstRealNameSlot plus
// its index in kRealNames.
TEST_F(CliEncoding, Windows1252WritesTheNamesItHasAsBefore) {
    for (int k = 0; k < static_cast<int>(std::size(test::kRealNames)); ++k) {
        const test::RealName& name = test::kRealNames[k];
        if (!name.fitsWindows1252) continue;
        const std::string slot = std::to_string(test::kFirstRealNameSlot + k);
        const test::CliRun text = run("report --pupil " + slot + " --report 2 --to text --encoding windows-1252");
        ASSERT_EQ(text.status, 0) << text.err;
        // The expected bytes come from windows1252FromUtf8 and are dereferenced with *, so the
        // fitsWindows1252 flag must hold only for names the conversion accepts. In this encoding
        // the text report ends the name line with CRLF.
        EXPECT_NE(text.out.find("Name:" + *windows1252FromUtf8(test::fullName(name)) + "\r\n"), std::string::npos)
            << test::fullName(name);
        ASSERT_EQ(run("export --pupil " + slot + " --report 2 --encoding windows-1252 --out '" + out + "'").status, 0);
        // The whole file is compared: a header row, CRLF, then one quoted row with no line end
        // after it.
        EXPECT_EQ(written(), "\"cname\",\"sname\",\"sex\"\r\n\"" + *windows1252FromUtf8(name.christian) + "\",\"" +
                                 *windows1252FromUtf8(name.surname) + "\",\"" + name.gender + "\"");
    }
}

// Pupil 10's first name holds a character outside Windows-1252, so every command that takes in
// that pupil must fail with status 1.
TEST_F(CliEncoding, Windows1252RefusesANameItCannotWriteAndLeavesNoFile) {
    const std::string refusal =
        "tallowby-cli: The first name of \xC5\x81ucja Wi\xC5\x9Bniewska holds \"\xC5\x81\", which Windows-1252 cannot "
        "write. Nothing was written; --encoding utf-8 writes it.\n";
    for (const char* args : {"report --pupil 10 --report 2 --to csv", "report --pupil 10 --report 2 --to text",
                             "export --pupil 10 --report 2", "report --class 3 --report 2 --to csv-header",
                             "export --class 3 --report 2"}) {
        // Only single-pupil runs are compared with the whole refusal text; class runs are checked
        // for the shared phrase only.
        const bool one = std::string_view(args).find("--pupil") != std::string_view::npos;
        // Removing out first lets the exists check prove that a refused run creates no file.
        std::filesystem::remove(out);
        test::CliRun result = run(std::string(args) + " --encoding windows-1252 --out '" + out + "'");
        EXPECT_EQ(result.status, 1) << args;
        if (one) {
            EXPECT_EQ(result.err, refusal) << args;
        }
        EXPECT_NE(result.err.find("which Windows-1252 cannot write. Nothing was written"), std::string::npos) << args;
        EXPECT_FALSE(std::filesystem::exists(out)) << args;
        // Second pass: a file already at the --out path must keep its old bytes when the run is
        // refused.
        test::SetFixture::writeFile(out, "old file");
        EXPECT_EQ(run(std::string(args) + " --encoding windows-1252 --out '" + out + "'").status, 1);
        EXPECT_EQ(written(), "old file") << args;
        std::filesystem::remove(out);
    }
    // Without --out the refusal must still come before anything is printed.
    const test::CliRun piped = run("report --pupil 10 --report 2 --to lines --encoding windows-1252");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.out, "") << "nothing reaches standard output";
    EXPECT_EQ(piped.err, refusal);
    // A first name that fits, and a surname that does not.
    EXPECT_NE(run("report --pupil 11 --report 2 --to text --encoding windows-1252").err.find(
                  "The surname of Anton\xC3\xADn Dvo\xC5\x99\xC3\xA1k holds \"\xC5\x99\""),
              std::string::npos);
    // An encoding outside the two accepted names is a usage error, status 2, unlike the refusals
    // above, which give status 1.
    const test::CliRun unknown = run("report --class 3 --report 2 --to text --encoding latin-9");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--encoding must be utf-8 or windows-1252, not 'latin-9'"), std::string::npos);
}

TEST_F(CliEncoding, ListingsFollowTheTerminalsCodeSet) {
    // In a UTF-8 locale the listing prints each name unchanged, in tab-separated columns: slot,
    // class, first name, surname, gender.
    const test::CliRun utf8 = run("pupils --class 3", "LC_ALL=C.UTF-8");
    ASSERT_EQ(utf8.status, 0) << utf8.err;
    for (int k = 0; k < static_cast<int>(std::size(test::kRealNames)); ++k) {
        const test::RealName& name = test::kRealNames[k];
        EXPECT_NE(utf8.out.find(std::to_string(test::kFirstRealNameSlot + k) + "\t3\t" + name.christian + "\t" +
                                name.surname + "\t" + name.gender + "\t"),
                  std::string::npos)
            << name.christian;
    }
    EXPECT_NE(run("classes", "LC_ALL=C.UTF-8").out.find("4\tKlasa \xC5\x81\xC3\xB3" "d\xC5\xBA\n"), std::string::npos);
    // A terminal of plain ASCII shows what it cannot as "?", in the listing only.
    const test::CliRun ascii = run("pupils --class 3", "LC_ALL=C");
    EXPECT_NE(ascii.out.find("\t?ucja\tWi?niewska\t"), std::string::npos) << ascii.out;
    EXPECT_NE(ascii.out.find("\tZo?\tBrown\t"), std::string::npos);
    EXPECT_NE(ascii.out.find("\tSe?n\tO?Brien\t"), std::string::npos);
    EXPECT_NE(run("classes", "LC_ALL=C").out.find("4\tKlasa ??d?\n"), std::string::npos);
}

// Export, then import into an empty class of another set: every name reads
// back as it was.
TEST_F(CliEncoding, ExportReadsBackThroughTheImport) {
    // The export goes to a file in the first set's folder; a second fixture with a folder of its
    // own imports it.
    const std::string file = set.root + "/MailMerge/names.csv";
    ASSERT_EQ(run("export --class 3 --report 2 --out '" + file + "'").status, 0);
    test::SetFixture other;
    other.headings.exportFields = {1, 0, 0, 0};  // the import reads the gender too
    test::fillStandardSet(other);
    const test::CliRun imported = test::runCli("import --class 4 '" + file + "'", other.root);
    ASSERT_EQ(imported.status, 0) << imported.err;
    // The listing runs in a UTF-8 locale so the names print unreplaced and can be searched for as
    // typed.
    const std::string listed = test::runCli("pupils --class 4", other.root, "LC_ALL=C.UTF-8").out;
    for (const test::RealName& name : test::kRealNames)
        EXPECT_NE(listed.find(std::string("\t4\t") + name.christian + "\t" + name.surname + "\t" + name.gender + "\t"),
                  std::string::npos)
            << name.christian << " in\n" << listed;
}

// Python's utf-8-sig codec drops a leading mark. If the mark were missing, doubled or misplaced,
// the first field would not read "title".
TEST_F(CliEncoding, PythonsCsvReadsTheFilesAsUtf8Sig) {
    if (!onPath("python3")) GTEST_SKIP() << "no python3";
    const std::string report = set.root + "/MailMerge/report.csv", exported = set.root + "/MailMerge/export.csv";
    ASSERT_EQ(run("report --class 3 --report 2 --to csv-header --out '" + report + "'").status, 0);
    ASSERT_EQ(run("export --class 3 --report 2 --out '" + exported + "'").status, 0);
    const std::string script = set.root + "/read.py";
    // newline='' leaves CRLF and quoted line ends to the csv module. Each row prints its first
    // three fields joined by "|".
    test::SetFixture::writeFile(script,
                                "import csv, sys\n"
                                "for path in sys.argv[1:]:\n"
                                "    with open(path, encoding='utf-8-sig', newline='') as f:\n"
                                "        for row in csv.reader(f):\n"
                                "            print('|'.join(row[:3]))\n");
    // PYTHONIOENCODING makes Python print UTF-8 whatever the locale, so the rows compare with the
    // names as bytes.
    const std::string command = "PYTHONIOENCODING=utf-8 python3 '" + script + "' '" + report + "' '" + exported + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string rows;
    char buffer[4096];
    // Reads the script's output until end of file.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) rows.append(buffer, n);
    // pclose gives the script's exit status; a failed open, decode or parse makes it nonzero, and
    // the rows read so far are shown.
    ASSERT_EQ(pclose(pipe), 0) << rows;
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "title|name|class") << "the mark is not part of the first field";
    EXPECT_NE(rows.find("cname|sname|sex\n"), std::string::npos);
    for (const test::RealName& name : test::kRealNames) {
        // The report rows keep the padding their fields are written with, so the title, name and
        // class cells each end in a space.
        EXPECT_NE(rows.find("ANNUAL REVIEW |Name:" + test::fullName(name) + " |Class:Year 5 \n"), std::string::npos)
            << test::fullName(name);
        EXPECT_NE(rows.find(std::string(name.christian) + "|" + name.surname + "|" + name.gender + "\n"),
                  std::string::npos)
            << test::fullName(name);
    }
}

TEST_F(CliEncoding, PdfHoldsTheNamesAsTyped) {
    // Skipped when pdftotext is absent or the build has no PDF half; either way there is nothing
    // to check.
    if (!onPath("pdftotext")) GTEST_SKIP() << "no pdftotext";
    if (!std::filesystem::exists(std::filesystem::path(test::cliPath()).parent_path() / "tallowby-cli-pdf"))
        GTEST_SKIP() << "a build without PDF output";
    const std::string pdf = set.root + "/MailMerge/names.pdf", text = set.root + "/names.txt";
    const test::CliRun result = run("report --class 3 --report 2 --to pdf --out '" + pdf + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    // -enc UTF-8 makes pdftotext write the extracted text in UTF-8, so it can be searched with the
    // names' own bytes.
    ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + pdf + "' '" + text + "'").c_str()), 0);
    const std::string shown = test::SetFixture::readFile(text);
    for (const test::RealName& name : test::kRealNames)
        EXPECT_NE(shown.find("Name:" + test::fullName(name)), std::string::npos) << test::fullName(name) << " in\n" << shown;
}

}  // namespace
}  // namespace tallowby
