// Comment files: the exact format, safe replacement, and what a file that
// does not follow the format gives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "app/fatal_error.h"
#include "app/startup/comment_bank_files.h"
#include "comments/comment_files.h"
#include "store/file_io.h"

namespace tallowby {
namespace {

namespace fs = std::filesystem;

// The search resumes just after each replacement, so a replacement that contains from is not
// replaced again. Example: replaceAll("aa", "a", "ab") finds position 0 and gives "aba", then
// searches from 2 and gives "abab".
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Each test gets its own temporary folder with a SENTEXT folder. s.files.folder points there, so
// commentFileName builds paths under it.
struct CommentFiles : ::testing::Test {
    std::string root;
    AppState s;

    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tallowby-comments-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directory(root + "/SENTEXT");
        s.files.folder = root;
    }
    void TearDown() override {
        // Clears any armed write failure before cleanup, so a failure armed in one test cannot
        // fire in a later test.
        FaultInjection::reset();
        fs::remove_all(root);
    }
    std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void write(const std::string& path, const std::string& bytes) {
        // Creates missing parent folders, so a test can plant an item's file before its subject
        // folder exists.
        fs::create_directories(fs::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The 120 lines of a well-formed file whose text n L is "t<n><L>".
    static std::string wellFormed() {
        // 10 alternatives × 6 sections give 60 label/text pairs, for example label "10f" with text
        // "t10f".
        std::string out;
        for (int n = 1; n <= 10; ++n)
            for (char L = 'a'; L <= 'f'; ++L) out += std::to_string(n) + L + "\r\nt" + std::to_string(n) + L + "\r\n";
        return out;
    }
};

TEST_F(CommentFiles, PathOfAnItem) {
    // The arguments are item then subject, both zero-based: item 11 and subject 2 become Sub3 and
    // S3C12.
    EXPECT_EQ(commentFileName(s, 11, 2), root + "/SENTEXT/Sub3/S3C12.txt");
}

TEST_F(CommentFiles, EmptyItemIsSixtyLabelsWithEmptyLines) {
    saveCommentFile(s, 0, 0);  // also makes the subject's folder
    const std::string bytes = read(commentFileName(s, 0, 0));
    // Each of the first two pairs is a label followed by an empty line, 12 bytes in all.
    EXPECT_EQ(bytes.substr(0, 12), "1a\r\n\r\n1b\r\n\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 14), "10e\r\n\r\n10f\r\n\r\n");
    // 60 labels plus 60 empty texts make 120 line feeds.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 120);
    EXPECT_EQ(s.commentBank.itemPresent(0, 0), 1);
}

TEST_F(CommentFiles, SaveAndLoadRoundTripLeavingOtherItemsAlone) {
    // A file for another item of the same subject, which saving item 3 must leave alone.
    write(commentFileName(s, 4, 7), "untouched");
    // setText takes subject, section, item, alternative, while commentFileName takes item then
    // subject. The inner and trailing spaces must survive the round trip.
    s.commentBank.setText(7, 5, 3, 9, "X writes   neatly ");
    s.commentBank.setText(7, 0, 3, 0, "élève");
    saveCommentFile(s, 3, 7);
    EXPECT_EQ(read(commentFileName(s, 4, 7)), "untouched");
    // The 13 bytes are "1a\r\n", the five one-byte characters of élève, "\r\n" and "1b".
    EXPECT_EQ(read(commentFileName(s, 3, 7)).substr(0, 13), "1a\r\n\xe9l\xe8ve\r\n1b");  // Windows-1252, as always
    AppState loaded;
    loaded.files.folder = root;
    loadCommentFile(loaded, 3, 7);
    EXPECT_EQ(loaded.commentBank.text(7, 5, 3, 9), "X writes   neatly ");
    EXPECT_EQ(loaded.commentBank.text(7, 0, 3, 0), "élève");
    EXPECT_EQ(loaded.commentBank.itemPresent(7, 3), 1);
    // itemPresent is indexed subject then item.
    EXPECT_EQ(loaded.commentBank.itemPresent(7, 2), 0);  // no file, no flag
}

// Two kinds of file: Windows-1252 (every file of the old kind), and UTF-8
// after a byte-order mark, written only when a text needs a character that
// code page lacks. An old file read and saved again is the same bytes.
TEST_F(CommentFiles, OldFilesKeepTheirBytesAndOtherTextsTurnTheFileToUtf8) {
    const std::string path = commentFileName(s, 2, 1);
    // Text 1a becomes a Windows-1252 name with quotation marks, and text 2c starts with the byte
    // that the test below reads as a euro sign.
    const std::string old = replaceAll(replaceAll(wellFormed(), "t1a", "Ren\xe9" "e\x92s \x93" "book\x94"), "t2c", "\x80 5");
    write(path, old);
    loadCommentFile(s, 2, 1);
    EXPECT_EQ(s.commentBank.text(1, 0, 2, 0), "Renée’s “book”");
    EXPECT_EQ(s.commentBank.text(1, 2, 2, 1), "€ 5");
    saveCommentFile(s, 2, 1);
    EXPECT_EQ(read(path), old);

    // Łucja, ễ and the emoji are outside Windows-1252, so the whole file turns to UTF-8 behind a
    // byte-order mark.
    s.commentBank.setText(1, 3, 2, 4, "Łucja reads with Nguyễn 😀");
    saveCommentFile(s, 2, 1);
    const std::string utf8 = read(path);
    EXPECT_EQ(utf8.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(utf8.find("Renée’s “book”\r\n"), std::string::npos);
    // The file still holds 120 lines after the change of encoding.
    EXPECT_EQ(std::count(utf8.begin(), utf8.end(), '\n'), 120);
    AppState loaded;
    loaded.files.folder = root;
    loadCommentFile(loaded, 2, 1);
    EXPECT_EQ(loaded.commentBank.text(1, 3, 2, 4), "Łucja reads with Nguyễn 😀");
    EXPECT_EQ(loaded.commentBank.text(1, 0, 2, 0), "Renée’s “book”");
    EXPECT_EQ(loaded.commentBank.text(1, 2, 2, 1), "€ 5");

    // Once the text that needed UTF-8 is gone, the file is Windows-1252 again.
    loaded.commentBank.setText(1, 3, 2, 4, "t5d");
    saveCommentFile(loaded, 2, 1);
    EXPECT_EQ(read(path), old);
}

TEST_F(CommentFiles, AMarkedFileWithALineThatIsNotUtf8ReadsThatLineAsWindows1252) {
    CommentBank bank;
    // The encoding is decided line by line after the mark: "Siân" is valid UTF-8 and kept, while
    // "Ren\xe9e" is not valid UTF-8 and is read as Windows-1252.
    parseCommentFile("\xEF\xBB\xBF" "1a\r\nSiân\r\n1b\r\nRen\xe9" "e\r\n", bank, 0, 0);
    EXPECT_EQ(bank.text(0, 0, 0, 0), "Siân");
    EXPECT_EQ(bank.text(0, 1, 0, 0), "Renée");
    // Without a mark, each of the two UTF-8 bytes becomes its own Windows-1252 character.
    parseCommentFile("1a\r\nSi\xC3\xA2n\r\n", bank, 0, 0);  // no mark: Windows-1252, as an old file is
    EXPECT_EQ(bank.text(0, 0, 0, 0), "SiÃ¢n");
}

TEST_F(CommentFiles, TextsFromDialogsNeverHoldALineBreak) {
    // The ends are trimmed, and each CR LF, lone LF or lone CR becomes one space.
    EXPECT_EQ(storeDialogText("  X reads\r\nwell\nand\rfast  "), "X reads well and fast");
    EXPECT_EQ(storeDialogText("\r\n"), "");
    // A break that reached the bank some other way is still written on one line.
    s.commentBank.setText(0, 0, 0, 0, "two\r\nlines");
    saveCommentFile(s, 0, 0);
    AppState loaded;
    loaded.files.folder = root;
    loadCommentFile(loaded, 0, 0);
    // The break became a space, and section b is still empty, so the file kept its pairs in step.
    EXPECT_EQ(loaded.commentBank.text(0, 0, 0, 0), "two lines");
    EXPECT_EQ(loaded.commentBank.text(0, 1, 0, 0), "");
}

TEST_F(CommentFiles, FailedWriteKeepsTheOldFileAndEndsWithTheSaveMessage) {
    const std::string path = commentFileName(s, 0, 0);
    write(path, wellFormed());
    // The first write fails: the save must throw a FatalError naming the path, and the file on
    // disk must keep its old bytes.
    FaultInjection::failNthWrite(1);
    try {
        saveCommentFile(s, 0, 0);
        FAIL() << "a failed write was reported as success";
    } catch (const FatalError& e) {
        EXPECT_NE(std::string(e.what()).find("when trying to save file " + path + "."), std::string::npos);
    }
    EXPECT_EQ(read(path), wellFormed());
}



TEST_F(CommentFiles, FilesThatDoNotFollowTheFormat) {
    const std::string good = wellFormed();
    struct Case {
        const char* what;
        std::string bytes;
        // (alternative, section, expected text)
        std::vector<std::tuple<int, int, std::string>> expect;
    };
    // Each case is parsed as item 3 of subject 4 and looked up as text(4, section, 3,
    // alternative). Examples: "too few lines" stops before 3a, so alternatives 1 and 2 keep their
    // texts and the rest are empty. A line where a label belongs is joined to the text before it
    // with a space, as in "t1a zz t1b". A text shaped like a label stays text because of its
    // position.
    const std::vector<Case> cases = {
        {"well formed", good, {{0, 0, "t1a"}, {9, 5, "t10f"}, {4, 2, "t5c"}}},
        {"no final line end", good.substr(0, good.size() - 2), {{9, 5, "t10f"}}},
        {"lone LF line ends", replaceAll(good, "\r\n", "\n"), {{0, 1, "t1b"}, {9, 5, "t10f"}}},
        {"lone CR line ends", replaceAll(good, "\r\n", "\r"), {{0, 1, "t1b"}, {9, 5, "t10f"}}},
        {"too few lines", good.substr(0, good.find("3a\r\n")), {{1, 5, "t2f"}, {2, 0, ""}, {9, 5, ""}}},
        {"ends after a label", "1a\r\n", {{0, 0, ""}}},
        {"too many lines", good + "\r\n\r\n", {{9, 5, "t10f"}}},
        {"pairs out of order", "2c\r\nsecond\r\n1a\r\nfirst\r\n", {{1, 2, "second"}, {0, 0, "first"}}},
        {"text written over two lines", replaceAll(good, "t1b\r\n", "t1b\r\nmore\r\n"),
         {{0, 1, "t1b more"}, {0, 2, "t1c"}}},
        {"a text that looks like a label", replaceAll(good, "t1b", "2a"), {{0, 1, "2a"}, {1, 0, "t2a"}}},
        {"labels out of place", replaceAll(good, "\r\n1b\r\n", "\r\nzz\r\n"), {{0, 0, "t1a zz t1b"}, {0, 2, "t1c"}}},
        {"empty file", "", {{0, 0, ""}}},
        {"binary bytes", std::string("\0\xff\r\n1a\r\n\0x\r\n", 12), {{0, 0, std::string("\0x", 2)}}},
    };
    // A fresh bank for each case keeps texts from leaking between cases.
    for (const Case& c : cases) {
        CommentBank bank;
        parseCommentFile(c.bytes, bank, 3, 4);
        for (const auto& [alternative, section, text] : c.expect)
            EXPECT_EQ(bank.text(4, section, 3, alternative), text) << c.what;
    }
}

TEST_F(CommentFiles, LoadAllReadsEveryItem) {
    // The highest item and subject indices and the lowest ones, so both ends of the range are
    // read.
    write(commentFileName(s, 29, 14), wellFormed());
    write(commentFileName(s, 0, 0), wellFormed());
    loadAllCommentFiles(s);
    EXPECT_EQ(s.commentBank.text(14, 5, 29, 9), "t10f");
    EXPECT_EQ(s.commentBank.itemPresent(0, 0), 1);
    EXPECT_EQ(s.commentBank.itemPresent(14, 29), 1);
    EXPECT_EQ(s.commentBank.itemPresent(7, 7), 0);
}

// Start-up reads the bank on a background task: the bank it takes, and the
// way a file that cannot be read ends the program, are those of reading in place.
TEST_F(CommentFiles, ABankReadInTheBackgroundIsTheBankReadInPlace) {
    write(commentFileName(s, 29, 14), wellFormed());
    write(commentFileName(s, 2, 3), replaceAll(wellFormed(), "t4d", "read"));
    // Turns a load into a string: the FatalError message, or "no ending", so both ways of loading
    // compare as plain strings.
    const auto endingOf = [](auto&& load) -> std::string {
        try {
            load();
        } catch (const FatalError& e) {
            return e.what();
        }
        return "no ending";
    };
    for (const bool unreadable : {false, true}) {
        if (unreadable) {  // no plain file where an item's file belongs
            // Writing and then removing the file leaves the subject folder in place for the named
            // pipe that takes the file's place.
            write(commentFileName(s, 5, 7), "");
            fs::remove(commentFileName(s, 5, 7));
            ASSERT_EQ(::mkfifo(commentFileName(s, 5, 7).c_str(), 0600), 0);
        }
        AppState inPlace, background;
        inPlace.files = background.files = s.files;
        const std::string inPlaceEnding = endingOf([&] { loadAllCommentFiles(inPlace); });
        const std::string backgroundEnding =
            endingOf([&] { loadAllCommentFiles(background, startReadingCommentBank(s.files.folder)); });
        EXPECT_EQ(backgroundEnding, inPlaceEnding);
        // The ending names the pipe's path exactly when the pipe is there.
        EXPECT_EQ(inPlaceEnding.find(commentFileName(s, 5, 7)) != std::string::npos, unreadable) << inPlaceEnding;
        if (unreadable) continue;  // the program ends: no bank to compare
        // Subject/item pairs: one read from the untouched file, one from the changed file, and one
        // with no file.
        for (const auto& [subject, item] : {std::pair{14, 29}, {3, 2}, {7, 7}}) {
            EXPECT_EQ(background.commentBank.itemPresent(subject, item), inPlace.commentBank.itemPresent(subject, item));
            for (int section = 0; section < kSections; ++section)
                for (int alternative = 0; alternative < kAlternatives; ++alternative)
                    EXPECT_EQ(background.commentBank.text(subject, section, item, alternative),
                              inPlace.commentBank.text(subject, section, item, alternative));
        }
        // Label 4d is alternative 3, section 3 of item 2 in subject 3, where "t4d" was replaced by
        // "read".
        EXPECT_EQ(background.commentBank.text(3, 3, 2, 3), "read");
    }
}

}  // namespace
}  // namespace tallowby
