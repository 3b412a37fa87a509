// The starter comment bank as installed in SENTEXT: a file in the comment
// file format for every item with a text and none for the others, and enough
// graded texts in every subject and section.
#include <gtest/gtest.h>

#include "bank/installed_files.h"

namespace tallowby {
namespace {

using test::kAppDir;

// Problems with one file's bytes, "" when it is 120 CR LF lines with the right labels.
std::string formatProblem(const std::string& bytes) {
    std::size_t at = 0;
    for (int line = 0; line < 120; ++line) {
        const std::size_t end = bytes.find("\r\n", at);
        if (end == std::string::npos) return "only " + std::to_string(line) + " CR LF lines";
        const std::string text = bytes.substr(at, end - at);
        if (text.find_first_of("\r\n") != std::string::npos) return "a stray CR or LF in line " + std::to_string(line + 1);
        if (line % 2 == 0) {
            const int pair = line / 2;
            const std::string label = std::to_string(pair / kSections + 1) + static_cast<char>('a' + pair % kSections);
            if (text != label) return "line " + std::to_string(line + 1) + " is \"" + text + "\", not \"" + label + "\"";
        }
        at = end + 2;
    }
    return at == bytes.size() ? "" : "more than 120 lines";
}

bool itemHasText(const CommentBank& bank, int s, int i) {
    for (int c = 0; c < kSections; ++c)
        for (int a = 0; a < kAlternatives; ++a)
            if (!bank.text(s, c, i, a).empty()) return true;
    return false;
}

// A file only for an item with a text: the grid borders exactly the columns that offer comments.
TEST(InstalledCommentBank, OnlyItemsWithATextHaveAFileInTheCommentFileFormat) {
    const auto state = test::stateWithInstalledBank();
    for (int s = 1; s <= kSubjects; ++s)
        for (int i = 1; i <= kItems; ++i) {
            const std::string path =
                kAppDir + "/SENTEXT/Sub" + std::to_string(s) + "/S" + std::to_string(s) + "C" + std::to_string(i) + ".txt";
            const bool present = state->commentBank.itemPresent(s - 1, i - 1) == 1;
            EXPECT_EQ(present, itemHasText(state->commentBank, s - 1, i - 1)) << path;
            if (present) {
                EXPECT_EQ(formatProblem(test::fileBytes(path)), "") << path;
            }
        }
}

TEST(InstalledCommentBank, EverySubjectAndSectionOffersGradedItems) {
    const auto state = test::stateWithInstalledBank();
    const CommentBank& bank = state->commentBank;
    auto alternatives = [&](int s, int c, int i) {
        int n = 0;
        while (n < kAlternatives && !bank.text(s, c, i, n).empty()) ++n;
        return n;
    };
    for (int s = 0; s < kSubjects; ++s) {
        for (int c = 0; c < kSections; ++c) {
            int gradedItems = 0;
            for (int i = 0; i < 25; ++i) gradedItems += alternatives(s, c, i) >= 4;
            EXPECT_GE(gradedItems, 4) << "subject " << s + 1 << " section " << c + 1;
        }
        for (int test = 25; test < kItems; ++test)  // the five test cells of the first section
            EXPECT_GE(alternatives(s, 0, test), 4) << "subject " << s + 1 << " test cell " << test + 1;
    }
}

}  // namespace
}  // namespace tallowby
