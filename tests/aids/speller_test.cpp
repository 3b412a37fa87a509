// Which words are unknown: the British dictionary, the teacher's word list,
// the placeholder, the pronouns and the pupils' names.
#include <gtest/gtest.h>

#include "aids/speller.h"
#include "cli/set_fixture.h"
#include "store/file_io.h"

namespace tallowby {
namespace {

// Dictionary::british() gives null when the dictionary is not installed. ADD_FAILURE then marks
// the test failed but lets it run on with the null dictionary.
std::shared_ptr<Dictionary> british() {
    auto dictionary = Dictionary::british();
    if (!dictionary) ADD_FAILURE() << missingDictionaryMessage() << " (scripts/setup.sh installs it)";
    return dictionary;
}

// Each WordSpan is a byte start and a length into text. Turning them into substrings lets the
// expectations compare words in the order unknownWords returns them.
std::vector<std::string> unknown(Speller& speller, const std::string& text) {
    std::vector<std::string> out;
    for (const WordSpan& w : speller.unknownWords(text)) out.push_back(text.substr(w.start, w.length));
    return out;
}

// Members are initialised in declaration order, so folder must stay above listPath, which is
// computed from folder.root.
struct SpellerTest : ::testing::Test {
    test::SetFixture folder;
    std::string listPath = wordListPath(folder.root);
    // The list file is written only for a non-empty listText, so the default keeps whatever file a
    // test wrote before calling. The name test here knows only "Krzysztof", exactly as written.
    Speller speller(const std::string& listText = "") {
        if (!listText.empty()) test::SetFixture::writeFile(listPath, listText);
        return Speller(british(), WordList::read(listPath), [](std::string_view w) { return w == "Krzysztof"; });
    }
};

TEST_F(SpellerTest, FlagsOnlyWhatNoSourceKnows) {
    Speller s = speller();
    // "Krzysztof's" passes through the name test despite its possessive. "Kwabena" is no name
    // here, so it is flagged next to the misspellings.
    EXPECT_EQ(unknown(s, "X's teacher says he beleives Krzysztof's friend Kwabena will recieve help."),
              (std::vector<std::string>{"beleives", "Kwabena", "recieve"}));
    // The placeholder X and the pronouns are not flagged in any capitalisation.
    EXPECT_EQ(unknown(s, "X likes his book. She helps herself; Her mother and him, He and X."), std::vector<std::string>{});
    EXPECT_EQ(unknown(s, "Reading is a priority for the Summer term, colour and behaviour."), std::vector<std::string>{});
    EXPECT_EQ(unknown(s, "color behavior"), (std::vector<std::string>{"color", "behavior"}));  // British spelling
}

TEST_F(SpellerTest, WordListKnowsWordsInTheirCase) {
    // Each line is trimmed of spaces and of either line end, and the blank line adds nothing.
    Speller s = speller("Makaton\r\n  phonicsy \n\nSENCO\r\n");
    // "Makaton" covers itself and MAKATON but not makaton. The lower-case "phonicsy" covers every
    // capitalisation. "SENCO" covers only SENCO.
    EXPECT_EQ(unknown(s, "Makaton MAKATON makaton phonicsy Phonicsy PHONICSY SENCO Senco"),
              (std::vector<std::string>{"makaton", "Senco"}));
}

TEST_F(SpellerTest, SuggestsCorrections) {
    Speller s = speller();
    // The check only needs "receive" to be among the suggestions, at any position.
    const auto corrections = s.suggestions("recieve");
    EXPECT_NE(std::find(corrections.begin(), corrections.end(), "receive"), corrections.end());
}

TEST_F(SpellerTest, WithoutADictionaryNothingIsFlagged) {
    // The two-argument constructor gives no name test, and the null dictionary makes both lookups
    // return nothing.
    Speller s(nullptr, WordList(listPath));
    EXPECT_TRUE(s.unknownWords("beleives recieve").empty());
    EXPECT_TRUE(s.suggestions("recieve").empty());
    // Loading missing files returns null rather than throwing.
    EXPECT_EQ(Dictionary::load(folder.root + "/none.aff", folder.root + "/none.dic"), nullptr);
}

TEST_F(SpellerTest, AddingAWordKeepsTheTeachersFile) {
    // The file has no final line end, so add must put CRLF before the new word to keep it off the
    // "# my words" line.
    test::SetFixture::writeFile(listPath, "Makaton\r\n# my words");  // no line end at the end
    Speller s = speller();
    s.wordList().add("Kwabena");
    EXPECT_TRUE(s.knows("Kwabena"));
    EXPECT_EQ(test::SetFixture::readFile(listPath), "Makaton\r\n# my words\r\nKwabena\r\n");
    EXPECT_TRUE(WordList::read(listPath).knows("Kwabena"));

    // The list is built from a path rather than read. The first add creates the missing file.
    std::filesystem::remove(listPath);  // a missing list is made by the first word, in UTF-8
    WordList fresh(listPath);
    fresh.add("cafés");
    EXPECT_EQ(test::SetFixture::readFile(listPath), "cafés\r\n");
    // The added word ends in CRLF, while the LF of the editor's line is left as it was.
    test::SetFixture::writeFile(listPath, "naïve\n");  // saved as UTF-8 by a text editor
    WordList utf8 = WordList::read(listPath);
    EXPECT_TRUE(utf8.knows("naïve"));
    utf8.add("Łódź");
    EXPECT_EQ(test::SetFixture::readFile(listPath), "naïve\nŁódź\r\n");
}

// A list from an older copy is Windows-1252: a word that code page can write
// is added in it; one it cannot turns the file into UTF-8, every word kept.
TEST_F(SpellerTest, AnOldEightBitListStaysReadable) {
    test::SetFixture::writeFile(listPath, "caf\xE9\r\nna\xEFve\r\n");
    WordList list = WordList::read(listPath);
    EXPECT_TRUE(list.knows("café"));
    EXPECT_TRUE(list.knows("Café"));  // a word held in lower case covers its capital
    list.add("Renée");
    // Renée fits the file's eight-bit code page, so it is appended in that code page and the file
    // keeps its form.
    EXPECT_EQ(test::SetFixture::readFile(listPath), "caf\xE9\r\nna\xEFve\r\nRen\xE9" "e\r\n");
    list.add("Wiśniewska");
    // Wiśniewska does not fit, so the whole file is rewritten as UTF-8 behind the standard UTF-8
    // byte-order mark, with every earlier word re-encoded.
    EXPECT_EQ(test::SetFixture::readFile(listPath), "\xEF\xBB\xBF" "café\r\nnaïve\r\nRenée\r\nWiśniewska\r\n");
    const WordList again = WordList::read(listPath);
    // WIŚNIEWSKA passes as the all-capitals form of a listed word.
    for (const char* word : {"café", "naïve", "Renée", "Wiśniewska", "WIŚNIEWSKA"}) EXPECT_TRUE(again.knows(word)) << word;
}

TEST_F(SpellerTest, NamesAndWordsInAnyScript) {
    // O’Brien uses the typographic apostrophe. The possessives "Wiśniewska’s" and "Siân's", with
    // either apostrophe, still reach the name test as the bare names.
    Speller withNames(british(), WordList::read(listPath), [](std::string_view w) {
        return w == "Łucja" || w == "Wiśniewska" || w == "O’Brien" || w == "Siân";
    });
    EXPECT_EQ(unknown(withNames, "Łucja Wiśniewska’s friend O’Brien and Siân's dog wrote beautifuly."),
              (std::vector<std::string>{"beautifuly"}));
    // Only agreement between the two forms is asserted, not that either is known.
    EXPECT_TRUE(withNames.knows("Zoe\xCC\x88") == withNames.knows("Zoë"));  // decomposed is looked up composed
}

TEST_F(SpellerTest, AFailedSaveLeavesTheWordUnknownAndTheFileAsItWas) {
    test::SetFixture::writeFile(listPath, "Makaton\r\n");
    Speller s = speller();
    // The list's first write is made to fail. The word must not be known afterwards, so the
    // in-memory list may change only after the file is saved.
    FaultInjection::failNthWrite(1);
    EXPECT_THROW(s.wordList().add("Kwabena"), IoError);
    FaultInjection::reset();
    EXPECT_FALSE(s.knows("Kwabena"));
    EXPECT_EQ(test::SetFixture::readFile(listPath), "Makaton\r\n");
}

}  // namespace
}  // namespace tallowby
