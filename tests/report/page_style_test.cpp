// The page style file: what it keeps, what a damaged or hostile one gives.
#include "report/page_style.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "report/page_style_file.h"
#include "store/file_io.h"

namespace tallowby {
namespace {

// A typeset style whose school name has non-ASCII letters and " = ", whose address has a blank
// middle line, and which names a logo path. These test that values holding '=' or blanks survive
// writing and reading.
PageStyle schoolStyle() {
    PageStyle style;
    style.kind = PageStyleKind::Typeset;
    style.schoolName = "St Łucja's = Primary";
    style.schoolAddress = {"1 High Street", "", "Leeds LS1 1AA"};
    style.logoFile = "/home/teacher/logo.png";
    style.fontSize = 12;
    return style;
}

// Writing the style as text and reading it back must give an equal style with no problem. Empty
// text reads as the default PageStyle.
TEST(PageStyleText, RoundTripsEveryField) {
    const PageStyle style = schoolStyle();
    const PageStyleReading read = readPageStyleText(pageStyleFileText(style));
    ASSERT_FALSE(read.problem) << *read.problem;
    EXPECT_EQ(read.style, style);
    EXPECT_EQ(readPageStyleText("").style, PageStyle{});  // empty: today's typewriter pages
}

TEST(PageStyleText, DamagedFilesAreRefusedWithTheLine) {
    struct Case {
        std::string text, words;
    };
    // The cases are an unknown style word, a font size below 8, a size that overflows, an empty
    // size, bytes that are not UTF-8, a line without '=', a school name of 121 characters, a tab,
    // seven address lines, and a file one byte over kPageStyleFileLimit.
    const Case cases[] = {
        {"style=fancy\n", "Line 1"},
        {"style=typeset\nfont-size=7\n", "Line 2"},
        {"font-size=99999999999\n", "from 8 to 16"},
        {"font-size=\n", "from 8 to 16"},
        {"school=\xff\xfe\n", "not UTF-8"},
        {"no equals sign\n", "has no \"=\""},
        {"school=" + std::string(121, 'x') + "\n", "The school's name is longer than 120"},
        {"school=tab\there\n", "control character"},
        {"address=1\naddress=2\naddress=3\naddress=4\naddress=5\naddress=6\naddress=7\n", "more than 6 lines"},
        {std::string(kPageStyleFileLimit + 1, '#'), "larger"},
    };
    // For every case the problem text must contain the expected words, and the style must stay at
    // its defaults rather than keep the lines read before the fault.
    for (const Case& c : cases) {
        const PageStyleReading read = readPageStyleText(c.text);
        ASSERT_TRUE(read.problem) << c.text;
        EXPECT_NE(read.problem->find(c.words), std::string::npos) << *read.problem;
        EXPECT_EQ(read.style, PageStyle{});
    }
}

// A byte-order mark, CRLF endings, a comment line and an unknown key are all accepted. The value
// is split at the first '=' only, so "school=A=B" gives "A=B".
TEST(PageStyleText, CrLfCommentsAndUnknownKeysAreTakenIn) {
    const PageStyleReading read =
        readPageStyleText("\xEF\xBB\xBF# made by hand\r\nstyle=typeset\r\nlater-setting=1\r\nschool=A=B\r\n");
    ASSERT_FALSE(read.problem);
    EXPECT_TRUE(read.style.typeset());
    EXPECT_EQ(read.style.schoolName, "A=B");
}

// The random suffix keeps runs apart. Loading with no file gives no problem and the untypeset
// default, and it must not create the file.
TEST(PageStyleFile, MissingGivesTodayAndSavedIsReadBack) {
    std::random_device rd;
    const auto root = std::filesystem::temp_directory_path() / ("tallowby-pagestyle-" + std::to_string(rd()));
    std::filesystem::create_directories(root / "SENDATA");
    ProgramFiles files;
    files.folder = root.string();
    const PageStyleReading none = loadPageStyle(files);
    EXPECT_FALSE(none.problem);
    EXPECT_FALSE(none.style.typeset());
    EXPECT_FALSE(fileio::exists(pageStylePath(files)));

    savePageStyle(files, schoolStyle());
    EXPECT_EQ(loadPageStyle(files).style, schoolStyle());

    // "x" is not a number, so loading reports a problem that names the file's path and falls back
    // to the untypeset style.
    const std::string damaged = "style=typeset\nfont-size=x\n";
    fileio::replaceFile(pageStylePath(files), std::span(reinterpret_cast<const uint8_t*>(damaged.data()), damaged.size()));
    const PageStyleReading read = loadPageStyle(files);
    ASSERT_TRUE(read.problem);
    EXPECT_NE(read.problem->find(pageStylePath(files)), std::string::npos);
    EXPECT_FALSE(read.style.typeset());
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tallowby
