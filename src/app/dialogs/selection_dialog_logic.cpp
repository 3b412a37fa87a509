// The comment selection dialog: filling it for the clicked cell, the choice,
// the checked test scores, and the shared texts (test name, sentences) that
// change only after the teacher has said yes.
#include "app/dialogs/selection_dialog_logic.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/data_files.h"
#include "app/dialogs/link_dialog_logic.h"
#include "app/report_buffer.h"
#include "app/startup/comment_bank_files.h"
#include "app/ui_port.h"
#include "comments/comment_files.h"
#include "store/dates.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// Items from 25 on in section 0 are test cells; testNumber subtracts this, so item 27 is test 2.
constexpr int kFirstTestItem = 25;
// One heading line followed by eight range texts, as fillTestPanel builds them; a stored range of
// 9 or more shows entry 0.
constexpr int kRangeEntries = 9;
constexpr int kScoreBoxes = 6;
constexpr int kPercentileBox = 3;
constexpr int kYearsBox = 4;
constexpr int kMonthsBox = 5;

// Only meaningful for a test cell; for other items it is negative or refers to no test.
int testNumber(const AppState& s) { return s.session.currentItem - kFirstTestItem; }

// A reference into the grid, so assigning through it changes the stored choice at once.
uint8_t& cellOf(AppState& s) {
    return s.session.selectionGrid[gridIndex(s.session.currentSubject, s.session.currentSection, s.session.currentItem)];
}

// The number a score box starts with: sign, digits, a decimal point and an
// exponent, as a user would type them; anything else ends the number.
double leadingNumber(const std::string& text) {
    // Traces: "12.5kg" gives 12.5, "-.5" gives -0.5, "kg" and "." give 0, and "3e" gives 3 because
    // an exponent without digits is backed off to mark.
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        return i > from;
    };
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    bool any = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any) return 0.0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t mark = i++;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) i = mark;
    }
    // Only the accepted prefix reaches strtod, so trailing text cannot extend the number.
    return std::strtod(text.substr(0, i).c_str(), nullptr);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Every score box the teacher has changed must fit; the first that does not is
// named in a message and kept in refusedScore, so the view can go back to it.
bool scoresFit(AppState& s, SelectionDialog& d) {
    // Cleared on every call, so a refusal from an earlier attempt is not reported again.
    d.refusedScore = -1;
    // A cell without a test panel has no scores to check.
    if (!d.test.visible) return true;
    for (int k = 0; k < kScoreBoxes; ++k) {
        // Unchanged boxes are skipped, so a value stored earlier that exceeds the box's limit (say
        // 150 in the percentile box) is kept without complaint.
        if (trimSpaces(d.test.scores[k]) == trimSpaces(d.test.shownScores[k])) continue;  // as stored before
        const std::string problem = scoreProblem(s, k, d.test.scores[k]);
        if (problem.empty()) continue;
        d.refusedScore = k;
        s.ui->showMessage(problem, kProgramTitle, MessageIcon::Information);
        return false;
    }
    return true;
}

}  // namespace

bool isTestCell(int section, int item) { return section == 0 && item >= kFirstTestItem; }

// -1 or 11 show as 0 (no choice), while 0..kAlternatives show as themselves.
int shownAlternative(int value) { return value >= 0 && value <= kAlternatives ? value : 0; }

// Strip cells are grouped by alternative: alternative 2 in section 1 is cell 2*kSections+1.
int stripCell(int alternative, int section) { return alternative * kSections + section; }

bool openSelectionDialog(AppState& s, SelectionDialog& d) {
    // Without a current pupil, d is left untouched.
    if (s.session.currentPupil == -1) return false;
    d.chosen = cellOf(s);
    for (int k = 0; k < kAlternatives; ++k)
        d.texts[k] = s.commentBank.text(s.session.currentSubject, s.session.currentSection, s.session.currentItem, k);
    // Reset first, so a plain cell opened after a test cell shows no leftover scores.
    d.test = TestPanel{};
    if (isTestCell(s.session.currentSection, s.session.currentItem)) fillTestPanel(s, d.test);
    // Bank edits are tracked from here on; openLinking switches tracking off only while it fills
    // the linking dialog.
    s.trackBankEdits = true;
    const std::string where = isTestCell(s.session.currentSection, s.session.currentItem)
                                  ? std::string("Test Results")
                                  : s.settings.headings.sectionHeadings[s.session.currentSection].trimmed();
    d.caption = "Select Comment from: " + s.settings.headings.subjectHeadings[s.session.currentSubject].trimmed() + " - " + where +
                " - Column " + std::to_string(s.session.currentItem + 1);
    d.shown = true;
    return true;
}

bool alternativeHasText(const AppState& s, int k) {
    if (k < 1 || k > kAlternatives) return false;
    // k is 1-based here, while the bank's alternatives are 0-based, so choice 1 reads alternative
    // 0.
    const std::string_view text = s.commentBank.text(s.session.currentSubject, s.session.currentSection, s.session.currentItem, k - 1);
    return !trimSpaces(text).empty();
}

bool chooseAlternative(AppState& s, SelectionDialog& d, int k) {
    // 0 means no comment; it is always allowed, because it needs no text and adds no choice.
    if (k < 0 || k > kAlternatives) return false;
    // A row without text would put a lone full stop into the report.
    if (k != 0 && !alternativeHasText(s, k)) {
        s.ui->showMessage("Comment " + std::to_string(k) +
                              " has no text, so it cannot be chosen. \"Edit sentence...\" beside it gives it one.",
                          kProgramTitle, MessageIcon::Information);
        return false;
    }
    uint8_t& cell = cellOf(s);
    // A report stores at most 349 choices; one more would be lost at the next fold.
    if (k != 0 && cell == 0 && reportIsFull(s)) {
        s.ui->showMessage(kReportFullMessage, kProgramTitle, MessageIcon::Information);
        return false;
    }
    // The scores are checked before the cell is written, so a refused score leaves the old choice
    // in place.
    if (!scoresFit(s, d)) return false;
    cell = static_cast<uint8_t>(k);
    return finishSelection(s, d);
}

// OK stores scores and closes without touching the cell's choice.
bool confirmSelection(AppState& s, SelectionDialog& d) { return finishSelection(s, d); }

bool finishSelection(AppState& s, SelectionDialog& d) {
    if (!scoresFit(s, d)) return false;
    if (d.test.visible) {
        const int t = testNumber(s);
        // Each box is stored as its value plus one, with 0 meaning empty; the seventh slot, index
        // 6, holds the range entry.
        for (int k = 0; k < 6; ++k)
            s.session.reportBuffer.setTestScore(s.session.currentReport, s.session.currentSubject, t, k, storedScore(d.test.scores[k]));
        s.session.reportBuffer.setTestScore(s.session.currentReport, s.session.currentSubject, t, 6,
                                    static_cast<uint8_t>(d.test.rangeIndex));
    }
    d.shown = false;
    return true;
}

int largestScore(int box) {
    if (box == kPercentileBox) return 100;
    if (box == kMonthsBox) return 11;
    // Box 4 (years) and boxes 0..2 fall back to 254, since storedScore adds one and 255 is the
    // byte's top.
    return 254;  // one byte holds the score plus one
}

std::string scoreBoxName(const AppState& s, int box) {
    const auto heading = [&](int k) {
        const std::string text = s.settings.headings.testHeadings[k].trimmed();
        // A blank heading gives "Score 2" for box 1.
        return text.empty() ? "Score " + std::to_string(k + 1) : text;
    };
    if (box >= kYearsBox) {
        const std::string age = s.settings.headings.testHeadings[kYearsBox].trimmed();
        // Boxes 4 and 5 share heading 4: "Age" gives "Age (years)" and "Age (months)".
        return (age.empty() ? std::string("Age") : age) + (box == kYearsBox ? " (years)" : " (months)");
    }
    std::string name = heading(box);
    // A heading that repeats an earlier box's heading gets " (second)", e.g. two "SS" boxes make
    // the second one "SS (second)".
    for (int earlier = 0; earlier < box; ++earlier)
        if (heading(earlier) == name) return name + " (second)";  // the two standardised scores
    return name;
}

std::string scoreProblem(const AppState& s, int box, const std::string& typed) {
    const std::string text = trimSpaces(typed);
    if (text.empty()) return {};
    bool digits = true;
    for (char c : text) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    // Short-circuiting keeps std::stoi away from text with other characters and from strings
    // longer than three digits, which it could not convert. "007" passes; "1000" and "12.5" fail.
    if (digits && text.size() <= 3 && std::stoi(text) <= largestScore(box)) return {};
    return quoted(text) + " cannot be stored in the box " + quoted(scoreBoxName(s, box)) +
           ": it takes a whole number from 0 to " + std::to_string(largestScore(box)) +
           ", in digits only. Please correct it, or empty the box for no score.";
}

uint8_t storedScore(const std::string& box) {
    const std::string text = trimSpaces(box);
    if (text.empty()) return 0;
    // "12" stores 13, "12.5" gives 13.5, which rounds to 14 under the default rounding mode; "-1"
    // gives 0, which the range check below turns into empty.
    const double stored = std::nearbyint(leadingNumber(text) + 1.0);  // halves go to the even neighbour
    // "255" would need 256, so it is stored as 0 (empty) rather than wrapped.
    if (!(stored >= 1.0 && stored <= 255.0)) return 0;
    return static_cast<uint8_t>(stored);
}

// Inverse of storedScore: 0 gives "" and 13 gives "12".
std::string scoreText(uint8_t stored) { return stored == 0 ? std::string() : std::to_string(stored - 1); }

std::string testPanelCaption(const AppState& s) {
    const std::string full = "Please enter scores/details for " + s.settings.headings.subjectHeadings[s.session.currentSubject].trimmed() +
                             " Test " + signPadded(testNumber(s) + 1) + ": " +
                             s.settings.testNames[s.session.currentSubject].testName[testNumber(s)].padded();
    // The caption is cut to 80 characters, then the trailing padding is trimmed.
    return trimSpaces(firstCharacters(full, 80));
}

void fillTestPanel(const AppState& s, TestPanel& panel) {
    const int t = testNumber(s);
    panel.visible = true;
    panel.caption = testPanelCaption(s);
    for (int k = 0; k < 6; ++k) panel.scores[k] = scoreText(s.session.reportBuffer.testScore(s.session.currentReport, s.session.currentSubject, t, k));
    // The snapshot scoresFit compares with, so only boxes the teacher changes are checked.
    panel.shownScores = panel.scores;
    for (int k = 0; k < 7; ++k) {
        // The first five labels keep four characters and the last two keep one.
        const std::size_t width = k < 5 ? 4 : 1;
        panel.labels[k] = trimSpaces(firstCharacters(s.settings.headings.testHeadings[k].padded(), width));
    }
    panel.ranges.clear();
    panel.ranges.push_back(s.settings.headings.testHeadings[7].padded() + ":");
    for (int r = 0; r < kRangeEntries - 1; ++r) panel.ranges.push_back(s.settings.headings.testRanges[r].padded());
    const int range = s.session.reportBuffer.testScore(s.session.currentReport, s.session.currentSubject, t, 6);
    // rangeIndex is read as a byte, so it is never negative; only values of 9 and up need the
    // fallback.
    panel.rangeIndex = range < kRangeEntries ? range : 0;  // a damaged byte shows the first entry
}

std::string testNameForEditing(const AppState& s) { return s.settings.testNames[s.session.currentSubject].testName[testNumber(s)].trimmed(); }

bool renameTest(AppState& s, SelectionDialog& d, const std::string& typed) {
    auto& name = s.settings.testNames[s.session.currentSubject].testName[testNumber(s)];
    auto renamed = name;
    renamed.set(trimSpaces(typed));
    // Trimmed text that equals the stored name changes nothing and asks nothing.
    if (renamed.chars == name.chars) return false;
    const std::string question =
        "The test name is shared: every pupil's report that has scores for this test uses it, in every class "
        "and pupil file set.\n\nRename " + quoted(name.trimmed()) + " to " + quoted(renamed.trimmed()) + " for all of them?";
    // On No the stored name stays as it was, and the panel caption is left unchanged.
    if (!s.ui->askYesNo(question, MessageIcon::None)) return false;
    name = renamed;
    // The caption includes the test name, so it is rebuilt after the rename, before the names are
    // saved for this subject.
    d.test.caption = testPanelCaption(s);
    saveTestNames(s, s.session.currentSubject);
    return true;
}

bool changeSharedSentence(AppState& s, int section, int alternative, const std::string& typed) {
    const int subject = s.session.currentSubject, item = s.session.currentItem;
    const std::string text = storeDialogText(typed);
    // Comparison is on the stored form, so text that differs only in what storeDialogText removes
    // changes nothing.
    if (text == s.commentBank.text(subject, section, item, alternative)) return false;
    // Emptying a sentence is asked as a removal rather than a change to an empty string.
    const std::string change = text.empty() ? std::string("Remove its text?") : "Change it to " + quoted(text) + "?";
    const std::string question =
        "This sentence is shared: changing it changes the report of every pupil who has it chosen, in every "
        "class and pupil file set.\n\n" + change;
    if (!s.ui->askYesNo(question, MessageIcon::None)) return false;
    s.commentBank.setText(subject, section, item, alternative, text);
    saveCommentFile(s, item, subject);  // asked and answered: kept however the dialog ends
    return true;
}

// k is 0-based here, unlike chooseAlternative's 1..10.
bool editSentence(AppState& s, SelectionDialog& d, int k, const std::string& typed) {
    if (k < 0 || k >= kAlternatives) return false;
    if (!changeSharedSentence(s, s.session.currentSection, k, typed)) return false;
    // Re-read from the bank so the dialog shows the stored form rather than the text as typed.
    d.texts[k] = s.commentBank.text(s.session.currentSubject, s.session.currentSection, s.session.currentItem, k);
    return true;
}

bool openLinking(AppState& s, SelectionDialog& d, int k, LinkDialog& link) {
    // Checked first, so a refused score sets up no linking dialog.
    if (!scoresFit(s, d)) return false;
    s.trackBankEdits = false;  // filling the linking dialog is no alteration
    setupLinkDialog(s, link, k);
    s.trackBankEdits = true;
    // This also stores the scores and hides the dialog; its own scoresFit passes because nothing
    // changed since the check above.
    return finishSelection(s, d);
}

}  // namespace tallowby
