// The typeset page style from the batch tool: a class as a PDF whose pages
// carry each pupil's name and "page N of M", in proportional fonts, with the
// notes' line breaks kept; and the same reports as an OpenDocument text.
// Each outside tool is used only where it is installed.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "cli/cli_run.h"
#include "cli/set_fixture.h"

namespace tallowby::test {
namespace {

bool toolInstalled(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

std::string commandOutput(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// One file of a zip archive, read with libarchive; empty when it is not there.
std::string zipMember(const std::string& zipPath, const std::string& member) {
    archive* a = archive_read_new();
    archive_read_support_format_zip(a);
    std::string text;
    if (archive_read_open_filename(a, zipPath.c_str(), 16384) == ARCHIVE_OK) {
        archive_entry* entry = nullptr;
        while (archive_read_next_header(a, &entry) == ARCHIVE_OK) {
            if (member != archive_entry_pathname(entry)) continue;
            char buffer[8192];
            for (la_ssize_t n; (n = archive_read_data(a, buffer, sizeof buffer)) > 0;) text.append(buffer, n);
            break;
        }
    }
    archive_read_free(a);
    return text;
}

std::vector<std::string> pages(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string page; std::getline(in, page, '\f');)
        if (!page.empty() && page != "\n") out.push_back(page);
    return out;
}

struct Typeset : ::testing::Test {
    SetFixture set;

    void SetUp() override {
        fillStandardSet(set);
        set.headings.headerPrint[6] = 1;
        set.records[1].setNotes(1, "Met mum on Monday.\r\nSecond paragraph.");
        // Jane's report is long enough for several pages.
        for (int section = 0; section < kSections; ++section)
            for (int item = 3; item < 25; ++item) {
                set.comment(1, section, item, 0,
                            "X worked on task " + std::to_string(section * 100 + item) +
                                " with growing care and finished it, asking for help only when the words were new");
                set.choose(3, 1, 1, section, item, 0);
            }
        set.write();
        SetFixture::writeFile(set.root + "/SENDATA/pagestyle",
                              "style=typeset\nschool=Hill Primary School\naddress=1 High Street\naddress=Leeds\n");
    }
    CliRun report(const std::string& who, const std::string& to, const std::string& out) {
        return runCli("report " + who + " --report 2 --to " + to + " --out '" + out + "'", set.root);
    }
};

TEST_F(Typeset, ClassPdfNamesThePupilAndPageOnEveryPage) {
    if (!toolInstalled("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
    const std::string pdf = set.root + "/MailMerge/class.pdf";
    const CliRun run = report("--class 1", "pdf", pdf);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> all = pages(commandOutput("pdftotext '" + pdf + "' -"));
    // Each pupil starts a page; the pages count that pupil's own.
    int janes = 0, toms = 0;
    for (const std::string& page : all) {
        const bool jane = page.find("Jane Smith") != std::string::npos;
        const bool tom = page.find("Tom Brown") != std::string::npos;
        ASSERT_NE(jane, tom) << page;
        int& count = jane ? janes : toms;
        ++count;
        EXPECT_NE(page.find("page " + std::to_string(count) + " of "), std::string::npos) << page;
    }
    EXPECT_GE(janes, 2);
    EXPECT_EQ(toms, 1);
    for (const std::string& page : all) {
        if (page.find("Jane Smith") == std::string::npos) continue;
        EXPECT_NE(page.find("of " + std::to_string(janes)), std::string::npos);
    }
    const std::string text = commandOutput("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Hill Primary School\n1 High Street\nLeeds"), std::string::npos) << text;
    EXPECT_NE(text.find("Met mum on Monday.\nSecond paragraph."), std::string::npos) << text;
    EXPECT_NE(text.find("Tom likes reading."), std::string::npos);
    EXPECT_NE(text.find("and finished it"), std::string::npos);  // "fi" as two letters, no ligature

    if (toolInstalled("pdffonts")) {
        const std::string fonts = commandOutput("pdffonts '" + pdf + "'");
        std::stringstream lines(fonts);
        int fontLines = 0;
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("name", 0) == 0 || line.rfind("----", 0) == 0) continue;
            ++fontLines;
            EXPECT_EQ(line.find("Mono"), std::string::npos) << line;
            EXPECT_NE(line.find(" yes "), std::string::npos) << "not embedded: " << line;
        }
        EXPECT_GT(fontLines, 0) << fonts;
    }
    if (toolInstalled("qpdf")) {
        EXPECT_EQ(std::system(("qpdf --check '" + pdf + "' >/dev/null").c_str()), 0);
    }
}

TEST_F(Typeset, PdfTitleNamesThePupilAndTheReport) {
    if (!toolInstalled("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
    const std::string pdf = set.root + "/MailMerge/tom.pdf";
    ASSERT_EQ(report("--pupil 1", "pdf", pdf).status, 0);
    const std::string info = commandOutput("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Tom Brown \u2013 Annual review"), std::string::npos) << info;
    EXPECT_NE(info.find("Hill Primary School"), std::string::npos) << info;
}

TEST_F(Typeset, OpenDocumentHoldsEachPupilOnItsOwnPage) {
    const std::string odt = set.root + "/MailMerge/class.odt";
    const CliRun run = report("--class 1", "odt", odt);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(zipMember(odt, "mimetype"), "application/vnd.oasis.opendocument.text");
    const std::string content = zipMember(odt, "content.xml");
    ASSERT_FALSE(content.empty());
    const std::size_t jane = content.find("Jane likes reading.");
    const std::size_t tom = content.find("Tom likes reading.");
    ASSERT_NE(jane, std::string::npos);
    ASSERT_NE(tom, std::string::npos);
    EXPECT_NE(content.find("worked on task 3 with growing care"), std::string::npos);
    EXPECT_NE(content.find("Met mum on Monday."), std::string::npos);
    EXPECT_NE(content.find("Hill Primary School"), std::string::npos);
    EXPECT_NE(content.find("fo:break-before=\"page\""), std::string::npos);  // the second pupil starts a page

    if (!toolInstalled("soffice")) return;  // LibreOffice is not needed to read the zip
#ifdef TALLOWBY_SANITIZED
    // LibreOffice reading the file runs none of this program's code for the
    // sanitizers to watch, and takes seconds to start: the normal build has it
    // read the same bytes.
    return;
#endif
    const std::string converted = set.root + "/converted";
    ASSERT_EQ(std::system(("cd '" + set.root + "' && HOME='" + set.root + "' timeout 120 soffice --headless "
                           "--convert-to pdf --outdir '" + converted + "' '" + odt + "' >/dev/null 2>&1").c_str()),
              0);
    EXPECT_TRUE(std::filesystem::exists(converted + "/class.pdf"));
    if (toolInstalled("pdftotext")) {
        const std::string text = commandOutput("pdftotext '" + converted + "/class.pdf' -");
        EXPECT_NE(text.find("Tom likes reading."), std::string::npos);
    }
}

TEST_F(Typeset, ATextRunStaysAsItWas) {
    // The page style is for pages: text files keep their fixed-width lines.
    const CliRun run = runCli("report --pupil 1 --report 2 --to lines", set.root);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Met mum on Monday.\r\nSecond paragraph."), std::string::npos) << run.out;
    EXPECT_EQ(runCli("report --pupil 1 --report 2 --to odt", set.root).status, 2);  // needs --out
}

}  // namespace
}  // namespace tallowby::test
