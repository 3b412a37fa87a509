// Spoken descriptions of grid cells. Score bytes hold the score + 1 (0 = none);
// the range byte v = 1..10 names testRanges[v - 1].
#include "app/window/cell_description.h"

#include "app/dialogs/selection_dialog_logic.h"
#include "app/window/grid_status.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// Test columns follow the comment columns 0..24, so an item minus this is the test number 0..4.
constexpr int kFirstTestItem = 25;
// Value kinds of one test: 0..3 are scores, 4 and 5 the age in years and months, and 6 the range
// byte.
constexpr int kAgeYears = 4, kAgeMonths = 5, kRange = 6;

// A blank heading becomes the kind plus a 1-based number, e.g. subject index 2 with no heading
// becomes "Subject 3".
std::string orNumbered(const std::string& heading, const char* kind, int number) {
    return heading.empty() ? std::string(kind) + " " + std::to_string(number) : heading;
}

std::string subjectName(const AppState& s) {
    return orNumbered(s.settings.headings.subjectHeadings[s.session.currentSubject].trimmed(), "Subject", s.session.currentSubject + 1);
}

std::string spokenHeading(const AppState& s, int k) { return lowerCase(s.settings.headings.testHeadings[k].trimmed()); }

bool hasReport(const AppState& s) {
    return s.session.currentPupil != -1 && s.session.currentReport >= 0 && s.session.currentReport < kReports;
}

std::string joined(const std::string& a, const std::string& b) { return a.empty() ? b : a + ", " + b; }

// A blank heading leaves the value alone, without a leading space.
std::string labelled(const std::string& heading, const std::string& value) {
    return heading.empty() ? value : heading + " " + value;
}

}  // namespace

// Example: score byte 13 gives "12" after lower-cased heading 0. Years byte 8 and months byte 4,
// with unit headings "y" and "m", give "7y 3m" after heading 4. The pieces are joined with commas.
std::string testValuesSpoken(const AppState& s, int subject, int test) {
    if (!hasReport(s) || subject < 0 || subject >= kSubjects || test < 0 || test >= kTests) return "no scores";
    auto byte = [&](int kind) { return s.session.reportBuffer.testScore(s.session.currentReport, subject, test, kind); };
    std::string spoken;
    for (int kind = 0; kind < kAgeYears; ++kind)
        if (byte(kind) != 0) spoken = joined(spoken, labelled(spokenHeading(s, kind), std::to_string(byte(kind) - 1)));
    std::string age;
    // Unit headings 5 and 6 follow the number directly and are not lower-cased; months get a
    // separating space only after years.
    if (byte(kAgeYears) != 0) age = std::to_string(byte(kAgeYears) - 1) + s.settings.headings.testHeadings[5].trimmed();
    if (byte(kAgeMonths) != 0) {
        if (!age.empty()) age += " ";
        age += std::to_string(byte(kAgeMonths) - 1) + s.settings.headings.testHeadings[6].trimmed();
    }
    if (!age.empty()) spoken = joined(spoken, labelled(spokenHeading(s, kAgeYears), age));
    const int range = byte(kRange);
    // A range byte of 0, or one past the range names, adds nothing; otherwise the range name is
    // spoken before heading 7.
    if (range >= 1 && range <= static_cast<int>(s.settings.headings.testRanges.size())) {
        const std::string text = lowerCase(s.settings.headings.testRanges[range - 1].trimmed());
        spoken = joined(spoken, labelled(text, spokenHeading(s, 7)));
    }
    return spoken.empty() ? "no scores" : spoken;
}

// Cell 14 is section 2, item 2, spoken as "column 3". An out-of-range cell or subject gives an
// empty name.
std::string cellAccessibleName(const AppState& s, int cell) {
    if (cell < 0 || cell >= kGridCells || s.session.currentSubject < 0 || s.session.currentSubject >= kSubjects) return {};
    const int section = cell % kSections, item = cell / kSections;
    if (isTestCell(section, item)) {
        const int test = item - kFirstTestItem;
        std::string name = subjectName(s) + ", Test " + std::to_string(test + 1);
        // The test's own name, unless it is only the number again.
        const std::string testName = s.settings.testNames[s.session.currentSubject].testName[test].trimmed();
        // A blank test name, or one reading "Test N" in any case, is skipped so that the number is
        // not said twice.
        if (!testName.empty() && lowerCase(testName) != "test " + std::to_string(test + 1)) name += ", " + testName;
        return name + ": " + testValuesSpoken(s, s.session.currentSubject, test);
    }
    const std::string sectionName = orNumbered(s.settings.headings.sectionHeadings[section].trimmed(), "Section", section + 1);
    const int chosen = cellValue(s, section, item);
    const std::string choice = chosen > 0 ? "alternative " + std::to_string(chosen) + " chosen" : "no comment chosen";
    return subjectName(s) + ", " + sectionName + ", column " + std::to_string(item + 1) + ": " + choice;
}

// Uses the chosen alternative (values are 1-based), or alternative 0 when none is chosen or no
// pupil is open, as the status strip previews it.
std::string cellAccessibleDescription(const AppState& s, int cell) {
    if (cell < 0 || cell >= kGridCells || s.session.currentSubject < 0 || s.session.currentSubject >= kSubjects) return {};
    const int section = cell % kSections, item = cell / kSections;
    if (isTestCell(section, item)) return {};
    const int chosen = cellValue(s, section, item);
    return std::string(s.commentBank.text(s.session.currentSubject, section, item, chosen > 0 ? chosen - 1 : 0));
}

}  // namespace tallowby
