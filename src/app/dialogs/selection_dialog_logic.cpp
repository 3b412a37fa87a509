// The comment selection dialog: filling it for the clicked cell, the choice,
// the alterations of texts, the test panel and the test's name.
#include "app/dialogs/selection_dialog_logic.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/data_files.h"
#include "app/dialogs/link_dialog_logic.h"
#include "app/report_buffer.h"
#include "app/ui_port.h"
#include "comments/comment_files.h"
#include "store/dates.h"

namespace tallowby {

namespace {

constexpr int kFirstTestItem = 25;
constexpr int kRangeEntries = 9;

int testNumber(const AppState& s) { return s.session.currentItem - kFirstTestItem; }

uint8_t& cellOf(AppState& s) {
    return s.session.selectionGrid[gridIndex(s.session.currentSubject, s.session.currentSection, s.session.currentItem)];
}

void storeAlteredTexts(AppState& s, const SelectionDialog& d) {
    for (int k = 0; k < kAlternatives; ++k) {
        if (d.altEdited[k])
            s.commentBank.setText(s.session.currentSubject, s.session.currentSection, s.session.currentItem, k, storeDialogText(d.texts[k]));
    }
}

// The number a score box starts with: sign, digits, a decimal point and an
// exponent, as a user would type them; anything else ends the number.
double leadingNumber(const std::string& text) {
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
    return std::strtod(text.substr(0, i).c_str(), nullptr);
}

}  // namespace

bool isTestCell(int section, int item) { return section == 0 && item >= kFirstTestItem; }

int shownAlternative(int value) { return value >= 0 && value <= kAlternatives ? value : 0; }

int stripCell(int alternative, int section) { return alternative * kSections + section; }

bool openSelectionDialog(AppState& s, SelectionDialog& d) {
    if (s.session.currentPupil == -1) return false;
    d.chosen = cellOf(s);
    for (int k = 0; k < kAlternatives; ++k)
        d.texts[k] = s.commentBank.text(s.session.currentSubject, s.session.currentSection, s.session.currentItem, k);
    d.test = TestPanel{};
    if (isTestCell(s.session.currentSection, s.session.currentItem)) fillTestPanel(s, d.test);
    d.altEdited.fill(false);
    s.trackBankEdits = true;
    const std::string where = isTestCell(s.session.currentSection, s.session.currentItem)
                                  ? std::string("Test Results")
                                  : s.settings.headings.sectionHeadings[s.session.currentSection].trimmed();
    d.caption = "Select Comment from: " + s.settings.headings.subjectHeadings[s.session.currentSubject].trimmed() + " - " + where +
                " - Column " + std::to_string(s.session.currentItem + 1);
    d.shown = true;
    return true;
}

void commentTextChanged(AppState& s, SelectionDialog& d, int k, const std::string& text) {
    if (k < 0 || k >= kAlternatives) return;
    d.texts[k] = text;
    if (!s.trackBankEdits) return;
    s.bankChanged = true;
    d.altEdited[k] = true;
}

bool chooseAlternative(AppState& s, SelectionDialog& d, int k) {
    if (k < 0 || k > kAlternatives) return false;
    uint8_t& cell = cellOf(s);
    // A report stores at most 349 choices; one more would be lost at the next fold.
    if (k != 0 && cell == 0 && reportIsFull(s)) {
        s.ui->showMessage(kReportFullMessage, kProgramTitle, MessageIcon::Information);
        return false;
    }
    cell = static_cast<uint8_t>(k);
    finishSelection(s, d, true);
    return true;
}

void confirmSelection(AppState& s, SelectionDialog& d) { finishSelection(s, d, true); }

void finishSelection(AppState& s, SelectionDialog& d, bool saveTexts) {
    if (d.test.visible) {
        const int t = testNumber(s);
        for (int k = 0; k < 6; ++k)
            s.session.reportBuffer.setTestScore(s.session.currentReport, s.session.currentSubject, t, k, storedScore(d.test.scores[k]));
        s.session.reportBuffer.setTestScore(s.session.currentReport, s.session.currentSubject, t, 6,
                                    static_cast<uint8_t>(d.test.rangeIndex));
    }
    if (saveTexts) storeAlteredTexts(s, d);
    d.shown = false;
}

uint8_t storedScore(const std::string& box) {
    const std::string text = trimSpaces(box);
    if (text.empty()) return 0;
    const double stored = std::nearbyint(leadingNumber(text) + 1.0);  // halves go to the even neighbour
    if (!(stored >= 1.0 && stored <= 255.0)) return 0;
    return static_cast<uint8_t>(stored);
}

std::string scoreText(uint8_t stored) { return stored == 0 ? std::string() : std::to_string(stored - 1); }

std::string testPanelCaption(const AppState& s) {
    const std::string full = "Please enter scores/details for " + s.settings.headings.subjectHeadings[s.session.currentSubject].trimmed() +
                             " Test " + signPadded(testNumber(s) + 1) + ": " +
                             s.settings.testNames[s.session.currentSubject].testName[testNumber(s)].str();
    return trimSpaces(std::string_view(full).substr(0, 80));
}

void fillTestPanel(const AppState& s, TestPanel& panel) {
    const int t = testNumber(s);
    panel.visible = true;
    panel.caption = testPanelCaption(s);
    for (int k = 0; k < 6; ++k) panel.scores[k] = scoreText(s.session.reportBuffer.testScore(s.session.currentReport, s.session.currentSubject, t, k));
    for (int k = 0; k < 7; ++k) {
        const std::size_t width = k < 5 ? 4 : 1;
        panel.labels[k] = trimSpaces(std::string_view(s.settings.headings.testHeadings[k].str()).substr(0, width));
    }
    panel.ranges.clear();
    panel.ranges.push_back(s.settings.headings.testHeadings[7].str() + ":");
    for (int r = 0; r < kRangeEntries - 1; ++r) panel.ranges.push_back(s.settings.headings.testRanges[r].str());
    const int range = s.session.reportBuffer.testScore(s.session.currentReport, s.session.currentSubject, t, 6);
    panel.rangeIndex = range < kRangeEntries ? range : 0;  // a damaged byte shows the first entry
}

std::string testNameForEditing(const AppState& s) { return s.settings.testNames[s.session.currentSubject].testName[testNumber(s)].trimmed(); }

void renameTest(AppState& s, SelectionDialog& d, const std::string& typed) {
    s.settings.testNames[s.session.currentSubject].testName[testNumber(s)].set(trimSpaces(typed));
    d.test.caption = testPanelCaption(s);
    saveTestNames(s, s.session.currentSubject);
}

void openLinking(AppState& s, SelectionDialog& d, int k, LinkDialog& link) {
    s.trackBankEdits = false;
    storeAlteredTexts(s, d);
    d.altEdited.fill(false);
    setupLinkDialog(s, link, k);
    s.trackBankEdits = true;
    finishSelection(s, d, false);
}

}  // namespace tallowby
