// Every text of the starter bank, put into reports for a boy named Tom and a
// girl named Jess, must read as a finished sentence: the placeholder gone,
// no masculine pronoun left in the girl's report, a capital at the start and
// a full stop at the end.
#include <gtest/gtest.h>

#include <cctype>

#include "app/printing/print_run.h"
#include "bank/installed_files.h"
#include "report/composer.h"
#include "report/names.h"

namespace tallowby {
namespace {

struct Pupil {
    const char* name;
    const char* gender;
    bool girl;
};
const Pupil kPupils[] = {{"Tom", "B", false}, {"Jess", "G", true}};
void PrintTo(const Pupil& pupil, std::ostream* out) { *out << pupil.name; }

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whether word stands in line as a word of its own ("his." counts, "this" does not).
bool holdsWord(const std::string& line, const std::string& word) {
    for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
        const bool startsWord = at == 0 || !isLetter(line[at - 1]);
        const bool endsWord = at + word.size() == line.size() || !isLetter(line[at + word.size()]);
        if (startsWord && endsWord) return true;
    }
    return false;
}

std::string wordingProblem(const std::string& line, bool girl) {
    if (line.empty()) return "empty line";
    if (line.find('X') != std::string::npos) return "placeholder left";
    if (!std::isupper(static_cast<unsigned char>(line.front()))) return "no capital at the start";
    if (line.back() != '.' || (line.size() > 1 && line[line.size() - 2] == '.')) return "does not end in one full stop";
    if (girl)
        for (const char* masculine : {"he", "his", "him", "himself", "He", "His", "Him", "Himself"})
            if (holdsWord(line, masculine)) return std::string("\"") + masculine + "\" left";
    return "";
}

// Every capital X of a bank text must be the placeholder standing as a word
// (or "X's"): one inside a word such as "TAXI" would be replaced as well.
bool placeholdersStandAlone(const std::string& text) {
    for (std::size_t at = text.find('X'); at != std::string::npos; at = text.find('X', at + 1)) {
        if (at > 0 && isLetter(text[at - 1])) return false;
        if (at + 1 < text.size() && isLetter(text[at + 1])) return false;
    }
    return true;
}

struct BankWording : ::testing::TestWithParam<Pupil> {
    std::unique_ptr<AppState> state = test::stateWithInstalledBank();
    AppState& s = *state;

    BankWording() {
        PupilEntry& p = s.set.pupilTable[0];
        p.inUse = -1;
        p.christianName.set(GetParam().name);
        p.gender.set(GetParam().gender);
        s.set.maxPupilIndex = 19;
        s.settings.headings.printSection.fill(1);  // comments only: no header, headings, breaks or tests
    }

    // Chooses alternative a in every cell that has a text for it; returns how many.
    int chooseEverywhere(int a) {
        s.session.selectionGrid.fill(0);
        int chosen = 0;
        for (int subject = 0; subject < kSubjects; ++subject)
            for (int sec = 0; sec < kSections; ++sec)
                for (int it = 0; it < kItems; ++it)
                    if (!s.commentBank.text(subject, sec, it, a).empty()) {
                        s.session.selectionGrid[gridIndex(subject, sec, it)] = static_cast<uint8_t>(a + 1);
                        ++chosen;
                    }
        return chosen;
    }
};

// After the first comment every placeholder takes the pronoun, so this reads
// each text as the later sentences of a report do.
TEST_P(BankWording, EveryTextComposedWithThePronoun) {
    int composed = 0;
    for (int a = 0; a < kAlternatives; ++a) {
        const int chosen = chooseEverywhere(a);
        if (chosen == 0) continue;
        ReportComposer composer = composerFor(s);
        const auto& lines = composer.composeWholeReport(s.set.pupilTable[0], s.session.reportBuffer, s.session.selectionGrid, 0);
        ASSERT_EQ(static_cast<int>(lines.size()), chosen) << "alternative " << a + 1;
        for (const std::string& line : lines) EXPECT_EQ(wordingProblem(line, GetParam().girl), "") << line;
        composed += chosen;
    }
    EXPECT_GE(composed, kSubjects * kSections * 4 * 4);
}

// The first comment of a subject takes the name instead; this also reads
// each text as the bank holds it.
TEST_P(BankWording, EveryTextComposedWithTheName) {
    const CommentPupil pupil{GetParam().name, GetParam().girl ? 1 : 0, &kPronouns};
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int sec = 0; sec < kSections; ++sec)
            for (int it = 0; it < kItems; ++it)
                for (int a = 0; a < kAlternatives; ++a) {
                    const std::string text(s.commentBank.text(subject, sec, it, a));
                    if (text.empty()) continue;
                    EXPECT_TRUE(placeholdersStandAlone(text)) << text;
                    std::string line = putPupilInComment(pupil, text, pupil.name);
                    if (line.back() != '.') line += '.';
                    EXPECT_EQ(wordingProblem(line, GetParam().girl), "") << text;
                }
}

INSTANTIATE_TEST_SUITE_P(TomAndJess, BankWording, ::testing::ValuesIn(kPupils),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallowby
