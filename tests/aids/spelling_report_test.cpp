// Unknown words of the comment bank and of the pupils' notes, with where
// they stand.
#include <gtest/gtest.h>

#include "aids/aids_fixture.h"
#include "aids/pupil_names.h"
#include "aids/spelling_report.h"

namespace tallowby {
namespace {

// The speller takes the set's word list and treats as known any word that isPupilNameWord finds
// among the open set's pupil names.
struct SpellingReport : ::testing::Test, test::AidsFixture {
    Speller speller() {
        return Speller(Dictionary::british(), WordList(wordListPath(set.root)),
                       [this](std::string_view w) { return isPupilNameWord(s, w); });
    }
};

TEST_F(SpellingReport, ListsEachUnknownWordOfTheBankWithItsPlace) {
    ASSERT_NE(Dictionary::british(), nullptr) << missingDictionaryMessage();
    // The four place numbers are zero-based here. The text has "beleives" twice, yet it is listed
    // once for this place.
    s.commentBank.setText(2, 1, 4, 9, "X beleives in himself; he beleives it.");
    s.commentBank.setText(0, 0, 0, 0, "X reads well.");
    s.commentBank.setText(14, 5, 29, 0, "X is tidy and carefull");
    Speller check = speller();
    const auto found = unknownBankWords(s.commentBank, check);
    // Results come sorted by place. The clean text at 0,0,0,0 adds nothing.
    ASSERT_EQ(found, (std::vector<BankWord>{{2, 1, 4, 9, "beleives"}, {14, 5, 29, 0, "carefull"}}));
    // describe prints each place number one higher: 2, 1, 4, 9 become subject 3, section 2, column
    // 5, alternative 10.
    EXPECT_EQ(describe(found[0]), "subject 3\tsection 2\tcolumn 5\talternative 10\tbeleives");
}

TEST_F(SpellingReport, NotesOfEveryPupilAndReportKnowTheirNames) {
    ASSERT_NE(Dictionary::british(), nullptr) << missingDictionaryMessage();
    // Jane, Tom Brown and Ann are pupils of the fixture's set. BROWN in capitals is known, and
    // "Anns" without an apostrophe is not.
    set.records[3].setNotes(1, "Settled wel. Jane's mother met Tom BROWN and Ann.");
    set.records[5].setNotes(7, "Anns tutor");
    open();
    Speller check = speller();
    const auto found = unknownNotesWords(s, check);
    ASSERT_EQ(found, (std::vector<NotesWord>{{3, 1, "wel"}, {5, 7, "Anns"}}));
    // The report index prints one higher (1 becomes report 2), but the pupil slot prints
    // unchanged.
    EXPECT_EQ(describe(found[0]), "pupil 3\treport 2\twel");
    // unknownNotesWords loads each pupil's notes in turn and then restores the pupil on screen.
    EXPECT_EQ(s.session.currentPupil, 1);  // the pupil on screen is given back
}

// Pupils named in any script are known in notes, in any case, and with
// either apostrophe.
TEST_F(SpellingReport, NamesInAnyScriptAreKnownInNotes) {
    ASSERT_NE(Dictionary::british(), nullptr) << missingDictionaryMessage();
    set.addPupil(7, "Łucja", "Wiśniewska", "G", 0);
    set.addPupil(8, "Seán", "O’Brien", "B", 0);
    set.addPupil(9, "Ștefan", "Yılmaz", "B", 0);
    // The lower-case and all-capitals names, O'Brien with the straight apostrophe against the
    // stored O’Brien, and YILMAZ for Yılmaz must all pass, leaving only "helpd".
    set.records[7].setNotes(0, "ŁUCJA and łucja met Wiśniewska’s aunt; O'Brien, O’Brien and YILMAZ helpd Ștefan.");
    open();
    Speller check = speller();
    const auto found = unknownNotesWords(s, check);
    ASSERT_EQ(found, (std::vector<NotesWord>{{7, 0, "helpd"}}));
}

}  // namespace
}  // namespace tallowby
