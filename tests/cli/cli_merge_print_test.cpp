// The batch tool's mail merge file as Python's csv module reads it, a PDF
// sent down a pipe, and printing through the system's print service.
#include <gtest/gtest.h>

#include <filesystem>

#include "bank/installed_files.h"
#include "cli/cli_run.h"

namespace tallowby {
namespace {

// Uses the shell's exit status from `command -v`: 0 means the program was found. The name is put
// into the command unquoted, so it has to be a plain program name.
bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// Printing and PDF output need the tallowby-cli-pdf executable in the same folder as the tool. The
// tests check for it there and skip when it is absent.
bool hasPdfHalf() {
    return std::filesystem::exists(std::filesystem::path(test::cliPath()).parent_path() / "tallowby-cli-pdf");
}

// A shell command's standard output and exit status.
test::CliRun shell(const std::string& command) {
    // Only standard output comes back through the pipe. Standard error is not captured, so the
    // returned `err` stays empty.
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    // Reads until `fread` returns 0. That happens at end of file or on a read error.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WEXITSTATUS(status), out, {}};
}

// Prints each row of the CSV file (read as UTF-8 after its mark) as one line
// of JSON, so that line breaks and quotes inside fields show plainly.
const char* const kReadRows =
    "import csv, json, sys\n"
    "with open(sys.argv[1], encoding='utf-8-sig', newline='') as f:\n"
    "    for row in csv.reader(f, strict=True):\n"
    "        print(json.dumps(row, ensure_ascii=False))\n";

struct CliMerge : ::testing::Test {
    test::SetFixture set;

    // The fixture's folder is the program folder. The tool's standard error is written to a file
    // in that folder and read back.
    test::CliRun run(const std::string& args) { return test::runCli(args, set.root); }

    // The file's rows as JSON lines, read by Python's csv module.
    std::vector<std::string> pythonRows(const std::string& csv) {
        // The script is written afresh on every call, overwriting any earlier copy.
        const std::string script = set.root + "/rows.py";
        test::SetFixture::writeFile(script, kReadRows);
        // `PYTHONIOENCODING` makes Python print non-ASCII fields as UTF-8 whatever the locale is.
        // This matters because `json.dumps` leaves them unescaped.
        const test::CliRun read = shell("PYTHONIOENCODING=utf-8 python3 '" + script + "' '" + csv + "'");
        EXPECT_EQ(read.status, 0) << read.out;
        std::vector<std::string> rows;
        // Splits the output on newlines. JSON escapes line breaks inside fields, so each CSV row
        // comes out as exactly one line. A final piece with no newline after it would be dropped.
        for (std::size_t at = 0, end; (end = read.out.find('\n', at)) != std::string::npos; at = end + 1)
            rows.push_back(read.out.substr(at, end - at));
        return rows;
    }
};

TEST_F(CliMerge, DemonstrationSetReadsAsUtf8UnderItsColumnNames) {
    if (!onPath("python3")) GTEST_SKIP() << "no python3";
    const std::string csv = set.root + "/MailMerge/demo.csv";
    const std::string demo = test::kAppDir + "/examples/SENDATA";
    // The demonstration set lives in the application folder. That folder is given as `root`, with
    // `set.root` as the error folder, so the stderr file is written into the fixture's folder
    // instead.
    const test::CliRun made =
        test::runCli("--set '" + demo + "' report --class 1 --report 1 --to merge --out '" + csv + "'", test::kAppDir, "",
                     set.root);
    ASSERT_EQ(made.status, 0) << made.err;
    const std::vector<std::string> rows = pythonRows(csv);
    // At least three rows: the header plus at least two pupils.
    ASSERT_GE(rows.size(), 3u) << "a header and the class's pupils";
    EXPECT_TRUE(rows[0].starts_with(R"(["First name", "Surname", "Full name", "He/She", "His/Her", "Class", )"
                                    R"("Date of birth", "Report date", "SEN stage", "Notes", )"))
        << rows[0];
    EXPECT_TRUE(rows[0].ends_with(R"(, "Report"])")) << rows[0];
    EXPECT_EQ(rows[0].find("\\ufeff"), std::string::npos) << "the mark is not part of the first name";
    // Every pupil's whole report is there, with no label in the name fields;
    // the reports written so far run to several paragraphs.
    int inParagraphs = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // The raw string ends in a literal backslash-n, which is JSON's escape for a line break.
        // The leading `", "` requires the heading to start a field.
        EXPECT_NE(rows[i].find(R"(", "SPECIAL EDUCATIONAL NEEDS REPORT\n)"), std::string::npos) << rows[i];
        // `find` equals `rfind` only when the label appears at most once in the row.
        EXPECT_EQ(rows[i].find("Name:"), rows[i].rfind("Name:")) << "only the report itself holds the label";
        // An escaped blank line inside a field marks a paragraph break. The bool adds 0 or 1 to
        // the count.
        inParagraphs += rows[i].find("\\n\\n") != std::string::npos;
    }
    EXPECT_GE(inParagraphs, 2);
}

TEST_F(CliMerge, NamesAndNotesComeBackAsTyped) {
    if (!onPath("python3")) GTEST_SKIP() << "no python3";
    // The comma and the double quotes test the CSV quoting. The leading dash tests the same guard
    // as the note starting with `=`.
    set.addPupil(1, "Mary, Jane", "O'Neil \"Jr\"", "G", 0);
    set.addPupil(2, "-Tom", "Brown", "B", 0);
    set.records[1].setNotes(0, "=2+3");
    // The expected row shows this CRLF coming back as one `\n`.
    set.records[2].setNotes(0, "First line\r\nSecond, \"quoted\" line");
    set.write();
    const std::string csv = set.root + "/MailMerge/merge.csv";
    const test::CliRun made = run("report --class 1 --report 1 --to merge --out '" + csv + "'");
    ASSERT_EQ(made.status, 0) << made.err;
    const std::vector<std::string> rows = pythonRows(csv);
    ASSERT_EQ(rows.size(), 3u);
    // The pupils in list order (by surname): Tom Brown first.
    EXPECT_TRUE(rows[1].starts_with(R"(["'-Tom", "Brown", "'-Tom Brown", "he", "his", "Year 3", "9/4/15", "", "0", )"
                                    R"("First line\nSecond, \"quoted\" line", )"))
        << rows[1];
    // Values beginning with `-` or `=` come back with an apostrophe in front, as in `'-Tom` and
    // `'=2+3`. Other names come back unchanged.
    EXPECT_TRUE(rows[2].starts_with(R"(["Mary, Jane", "O'Neil \"Jr\"", "Mary, Jane O'Neil \"Jr\"", "she", "her", )"
                                    R"("Year 3", "9/4/15", "", "0", "'=2+3", )"))
        << rows[2];
}

// With no `--out`, the PDF is written to standard output.
TEST_F(CliMerge, PdfGoesDownAPipe) {
    if (!hasPdfHalf()) GTEST_SKIP() << "a build without PDF output";
    test::fillStandardSet(set);
    const test::CliRun pdf = run("report --class 1 --report 2 --to pdf");
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_TRUE(pdf.out.starts_with("%PDF-")) << "nothing before the PDF on standard output";
    // `%%EOF` must lie within the last 8 bytes, which leaves room for a trailing line end.
    EXPECT_NE(pdf.out.find("%%EOF", pdf.out.size() - 8), std::string::npos) << "and nothing after it";
    EXPECT_TRUE(run("report --class 1 --report 2 --to pdf --out -").out.starts_with("%PDF-")) << "\"-\" is standard output";
    if (!onPath("pdfinfo")) GTEST_SKIP() << "no pdfinfo";
    // Standard error is sent to /dev/null so only the PDF goes into the pipe. The pipeline's
    // status is that of `pdfinfo`, which reads the PDF from standard input via `-`.
    const test::CliRun info = shell("'" + test::cliPath() + "' --program-dir '" + set.root +
                                    "' report --class 1 --report 1 --to pdf 2>/dev/null | pdfinfo -");
    EXPECT_EQ(info.status, 0) << info.out;
    EXPECT_NE(info.out.find("Pages:"), std::string::npos) << info.out;
}

TEST_F(CliMerge, PrinterMistakesAreRefusedWithAMessage) {
    if (!hasPdfHalf()) GTEST_SKIP() << "a build without printing";
    test::fillStandardSet(set);
    const test::CliRun unknown = run("report --class 1 --report 2 --to printer --printer no-such-printer-here");
    // Status 1 is a refusal at run time. The usage mistakes below give status 2. Either message is
    // accepted, depending on whether a print service is set up.
    EXPECT_EQ(unknown.status, 1);
    const bool named = unknown.err.find("no printer named \"no-such-printer-here\"") != std::string::npos;
    const bool noService = unknown.err.find("no printer is set up") != std::string::npos;
    EXPECT_TRUE(named || noService) << unknown.err;
    const struct {
        const char* args;
        const char* said;
    } usage[] = {
        {"report --class 1 --report 2 --to csv --printer x", "--printer goes with --to printer"},
        {"report --class 1 --report 2 --to printer --out x.pdf", "--to printer takes no --out"},
    };
    for (const auto& c : usage) {
        const test::CliRun r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

// A PDF printer of CUPS (printer-driver-cups-pdf), when the print service runs.
std::string cupsPdfPrinter() {
    // An empty name means no suitable printer was found, and the caller skips the test.
    if (!onPath("lpstat")) return {};
    const test::CliRun printers = shell("lpstat -p 2>/dev/null");
    for (std::size_t at = 0, end; (end = printers.out.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = printers.out.substr(at, end - at);
        if (!line.starts_with("printer ")) continue;
        // Lines from `lpstat -p` begin with `printer ` (8 characters). If the name is the last
        // thing on the line, `npos - 8` still takes everything after the prefix.
        const std::string name = line.substr(8, line.find(' ', 8) - 8);
        // The first printer whose name contains PDF or pdf is used.
        if (name.find("PDF") != std::string::npos || name.find("pdf") != std::string::npos) return name;
    }
    return {};
}

TEST_F(CliMerge, PrintsOnACupsPdfPrinter) {
    if (!hasPdfHalf()) GTEST_SKIP() << "a build without printing";
    const std::string printer = cupsPdfPrinter();
    if (printer.empty()) GTEST_SKIP() << "no print service with a PDF printer";
    test::fillStandardSet(set);
    // Every job the print service holds for the printer, done or waiting: one line each.
    const auto jobs = [&] { return shell("lpstat -W all -o '" + printer + "' 2>/dev/null | wc -l").out; };
    // `wc -l` output may carry leading spaces, which `stoi` skips.
    const std::string before = jobs();
    const test::CliRun printed = run("report --class 1 --report 2 --to printer --printer '" + printer + "'");
    EXPECT_EQ(printed.status, 0) << printed.err;
    // Printing writes nothing to standard output.
    EXPECT_EQ(printed.out, "");
    // The whole class goes out as a single job, not one job per pupil.
    EXPECT_EQ(std::stoi(jobs()), std::stoi(before) + 1) << "one job for the class";
}

}  // namespace
}  // namespace tallowby
