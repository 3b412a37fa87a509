// Name and pronoun substitution: the worked examples and the edge cases.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "report/names.h"

namespace tallowby {
namespace {

struct NameCase {
    const char* pupil;
    int genderIndex;
    const char* text;
    const char* inserts;
    const char* expected;
};

class PutPupilInComment : public ::testing::TestWithParam<NameCase> {};

TEST_P(PutPupilInComment, ReplacesPlaceholderAndPronouns) {
    const NameCase& c = GetParam();
    const CommentPupil pupil{c.pupil, c.genderIndex, &kPronouns};
    EXPECT_EQ(putPupilInComment(pupil, c.text, c.inserts), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PutPupilInComment,
    ::testing::Values(
        NameCase{"Tom", 0, "X is able to hold his pencil", "Tom", "Tom is able to hold his pencil"},
        NameCase{"Tom", 0, "X is able to hold his pencil", "he", "He is able to hold his pencil"},
        NameCase{"Jane", 1, "X is able to hold his pencil", "she", "She is able to hold her pencil"},
        NameCase{"Jane", 1, "When X reads, he points to the words", "she", "When she reads, she points to the words"},
        NameCase{"Jane", 1, "X reads well. X also writes well", "she", "She reads well. Jane also writes well"},
        NameCase{"Jane", 1, "X's parent will help him", "she", "Jane's parent will help her"},
        NameCase{"Tess", 1, "X's parent will help him", "Tess", "Tess' parent will help her"},
        NameCase{"Jane", 1, "X tries. He will be praised when he does so", "she",
                 "She tries. She will be praised when she does so"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, PutPupilInComment,
    ::testing::Values(
        // A capital X inside the name is never taken for a placeholder.
        NameCase{"Xavier", 0, "X and X", "Xavier", "Xavier and Xavier"},
        NameCase{"JAMES", 0, "X's book", "JAMES", "JAMES's book"},
        NameCase{"", 1, "X likes maths", "", " likes maths"},
        NameCase{"Tom", 0, "he, his. He him himself His HIM", "he", "he, his. He him himself His HIM"},
        NameCase{"Jane", 1, "X hurt himself and his. He said", "she", "She hurt herself and his. She said"},
        NameCase{"Jane", 1, "He can", "she", "He can"},
        NameCase{"Jane", 1, "so HE and HIS and he he", "she", "so She and Her and she he"},
        // The possessive rule wins over the sentence start.
        NameCase{"Jane", 1, "X's work", "she", "Jane's work"},
        NameCase{"Tom", 0, "(X tries)", "he", "(He tries)"},
        NameCase{"Tom", 0, "A TAXI", "Tom", "A TATomI"},
        NameCase{"Tom", 0, "xylophone", "Tom", "xylophone"}));

// Names and texts in any script: the rules count and compare characters.
INSTANTIATE_TEST_SUITE_P(
    NamesInAnyScript, PutPupilInComment,
    ::testing::Values(
        NameCase{"Łucja", 1, "X's reading has improved and he reads aloud", "she",
                 "Łucja's reading has improved and she reads aloud"},
        NameCase{"Ștefan", 0, "X reads well. X also writes well", "he", "He reads well. Ștefan also writes well"},
        NameCase{"Siân", 1, "When X's class reads, X helps him", "she", "When Siân's class reads, she helps her"},
        NameCase{"Tomás", 0, "X's book", "Tomás", "Tomás' book"},  // ends in s: the apostrophe alone
        NameCase{"Tomáš", 0, "X's book", "Tomáš", "Tomáš's book"},  // "š" is not "s"
        NameCase{"Ní Bhriain", 1, "X's work", "she", "Ní Bhriain's work"},
        // A sentence that opens with a quotation mark of two or three bytes
        // still has its placeholder second: a capital pronoun.
        NameCase{"Elif", 1, "“X tries”", "she", "“She tries”"},
        NameCase{"Elif", 1, "«X tries»", "she", "«She tries»"},
        NameCase{"Elif", 1, "ab X", "she", "ab she"}));

// Substitution goes once through a text, so a text ten times longer takes
// ten times as long, not a hundred. Each match used to rewrite the whole rest
// of the text: ten megabytes of "X" then took a quarter of an hour. The work
// runs in a child process, so a substitution that never ends in good time
// fails here instead of holding up the whole suite.
TEST(NameSubstitutionAtLength, TenMegabytesOfPlaceholdersAndPronouns) {
    const pid_t child = fork();
    if (child == 0) {
#ifdef TALLOWBY_SANITIZED
        constexpr std::size_t kLength = 2u << 20;  // the sanitizers' checks make each byte dearer
#else
        constexpr std::size_t kLength = 10u << 20;
#endif
        const CommentPupil jane{"Jane", 1, &kPronouns};
        const std::string placeholders = putPupilInComment(jane, std::string(kLength, 'X'), "she");
        const std::string firstPlaceholders = "Sheshesh";
        const std::string firstSentences = "She said she saw her hat. Jane said she saw her";
        bool ok = placeholders.size() == 3 * kLength && placeholders.compare(0, 8, firstPlaceholders) == 0;
        std::string text;
        while (text.size() < kLength) text += "X said he saw his hat. ";
        const std::string pronouns = putPupilInComment(jane, text, "she");
        ok = ok && pronouns.compare(0, firstSentences.size(), firstSentences) == 0 &&
             pronouns.find(" he ") == std::string::npos && pronouns.find(" his ") == std::string::npos;
        _exit(ok ? 0 : 2);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "substituting in ten megabytes did not end within a minute";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the substituted text is wrong";
}

}  // namespace
}  // namespace tallowby
