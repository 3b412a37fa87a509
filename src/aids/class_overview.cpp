/*
 * Builds one overview row per pupil for one report of a class, then turns rows into text cells.
 * classOverview walks the class's pupils in main-list order through visitStoredReports, and
 * overviewOfLoadedReport reads each pupil's choices from the selection grid and test entries from
 * the report buffer, so both must already hold that pupil's record and that report. A row counts
 * chosen comments per subject, collects half-entered tests and counts the words of the composed
 * report. progressOf ranks a row against subjectsInUse, and overviewHeadings and overviewCells
 * share one column order.
 */
#include "aids/class_overview.h"

#include "aids/composed_report.h"
#include "aids/stored_reports.h"
#include "app/editing/editing_view.h"
#include "app/window/main_lists.h"
#include "store/dates.h"

namespace tallowby {

namespace {

// Value index 6 of a test holds its range; indices 0..5 hold its score values, which is why
// hasScore looks only below it.
constexpr int kRangeValue = 6;
constexpr int kHighestRange = 10;  // a range byte above this names nothing (a damaged record)

// A test counts as scored when any of its six score values is non-zero, so a score entered as 0
// reads as no score.
bool hasScore(const PupilReports& record, int report, int subject, int test) {
    for (int value = 0; value < kRangeValue; ++value)
        if (record.testScore(report, subject, test, value) != 0) return true;
    return false;
}

// Only 1..10 counts as a range: 0 is none, and a higher byte also reads as none, so range 11 with
// a score lists that test under scores without range.
bool hasRange(const PupilReports& record, int report, int subject, int test) {
    const int range = record.testScore(report, subject, test, kRangeValue);
    return range >= 1 && range <= kHighestRange;
}

// A space goes before a part only once out holds text, so an empty leading part adds nothing: {"",
// "Smith"} gives "Smith".
std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += (out.empty() ? "" : " ") + part;
    return out;
}

// Subjects and tests are numbered from 1 for the reader: {subject 0, test 1} becomes "1.2".
std::string testList(const std::vector<TestRef>& tests) {
    std::vector<std::string> parts;
    for (const TestRef& t : tests) parts.push_back(std::to_string(t.subject + 1) + "." + std::to_string(t.test + 1));
    return joined(parts);
}

}  // namespace

OverviewRow overviewOfLoadedReport(AppState& s, int pupil, int report) {
    OverviewRow row;
    const PupilEntry& entry = s.set.pupilTable[pupil];
    row.slot = pupil;
    row.pupil = joined({entry.christianName.trimmed(), entry.surname.trimmed()});
    row.date = entry.reportDates[report];
    for (int subject = 0; subject < kSubjects; ++subject) {
        for (int section = 0; section < kSections; ++section)
            for (int item = 0; item < kItems; ++item) {
                // A grid value v picks alternative v of that item; 0 or any value outside
                // 1..kAlternatives is not a chosen comment.
                const int v = s.session.selectionGrid[gridIndex(subject, section, item)];
                if (v >= 1 && v <= kAlternatives) ++row.comments[subject];
            }
        if (row.comments[subject] == 0) row.subjectsWithoutComments.push_back(subject);
        for (int test = 0; test < kTests; ++test) {
            const bool score = hasScore(s.session.reportBuffer, report, subject, test);
            const bool range = hasRange(s.session.reportBuffer, report, subject, test);
            // Each test with exactly one of range and score is listed once, in subject then test
            // order; a test with both or neither is not listed.
            if (range && !score) row.rangeWithoutScore.push_back({subject, test});
            if (score && !range) row.scoresWithoutRange.push_back({subject, test});
        }
    }
    // The word count is of the report as a print run would compose it, so it matches the printed
    // text rather than the grid alone.
    row.words = reportWordCount(composeLoadedReport(s, pupil, report));
    return row;
}

// Rows come in main-list order, one for each pupil visitStoredReports calls back for, with buffer
// and grid loaded for that pupil before the callback.
std::vector<OverviewRow> classOverview(AppState& s, int classIndex, int report) {
    std::vector<OverviewRow> rows;
    const std::vector<int> pupils = pupilsOfClassInListOrder(s, classIndex);
    visitStoredReports(s, pupils, report, [&](int pupil) { rows.push_back(overviewOfLoadedReport(s, pupil, report)); });
    return rows;
}

// With headings only on subjects 0 and 4 this gives {0, 4}; a heading of only spaces counts as
// none.
std::vector<int> subjectsInUse(const AppState& s) {
    std::vector<int> subjects;
    for (int subject = 0; subject < kSubjects; ++subject)
        if (!s.settings.headings.subjectHeadings[subject].trimmed().empty()) subjects.push_back(subject);
    // No heading at all means every subject counts as in use, so progress is judged over all
    // kSubjects.
    if (subjects.empty())
        for (int subject = 0; subject < kSubjects; ++subject) subjects.push_back(subject);
    return subjects;
}

// any looks at every subject, but every only at inUse, where an index outside 0..kSubjects-1 makes
// it false. Comments only in an unheaded subject give InProgress; with inUse {0, 4} and comments
// in both, EverySubject, whatever the other subjects hold; an empty inUse gives EverySubject as
// soon as any comment is chosen.
ReportProgress progressOf(const OverviewRow& row, const std::vector<int>& inUse) {
    bool any = false, every = true;
    for (int subject = 0; subject < kSubjects; ++subject) any = any || row.comments[subject] > 0;
    for (int subject : inUse) every = every && subject >= 0 && subject < kSubjects && row.comments[subject] > 0;
    if (!any) return ReportProgress::NotStarted;
    return every ? ReportProgress::EverySubject : ReportProgress::InProgress;
}

// InProgress, and any value not named in the switch, fall through to "in progress".
const char* progressText(ReportProgress progress) {
    switch (progress) {
        case ReportProgress::NotStarted: return "not started";
        case ReportProgress::EverySubject: return "has every subject";
        case ReportProgress::InProgress: break;
    }
    return "in progress";
}

std::string subjectName(const AppState& s, int subject) {
    const std::string heading = s.settings.headings.subjectHeadings[subject].trimmed();
    // A blank heading falls back to the subject's number from 1: subject 2 becomes "Subject 3".
    return heading.empty() ? "Subject " + std::to_string(subject + 1) : heading;
}

// Three fixed columns, one per subject at 3 + subject, then four summary columns ending at 6 +
// kSubjects, which is kOverviewColumns - 1; overviewCells must keep this same order.
std::array<std::string, kOverviewColumns> overviewHeadings(const AppState& s) {
    std::array<std::string, kOverviewColumns> h;
    h[0] = "Slot";
    h[1] = "Pupil";
    h[2] = "Date";
    for (int subject = 0; subject < kSubjects; ++subject) h[3 + subject] = subjectName(s, subject);
    h[3 + kSubjects] = "No comments in";
    h[4 + kSubjects] = "Range but no score";
    h[5 + kSubjects] = "Scores but no range";
    h[6 + kSubjects] = "Words";
    return h;
}

std::array<std::string, kOverviewColumns> overviewCells(const OverviewRow& row) {
    std::array<std::string, kOverviewColumns> c;
    c[0] = std::to_string(row.slot);
    c[1] = row.pupil;
    c[2] = dateText(row.date);
    // Each subject's cell is its comment count; the summary columns list subject numbers from 1
    // and tests as subject.test.
    for (int subject = 0; subject < kSubjects; ++subject) c[3 + subject] = std::to_string(row.comments[subject]);
    std::vector<std::string> subjects;
    for (int subject : row.subjectsWithoutComments) subjects.push_back(std::to_string(subject + 1));
    c[3 + kSubjects] = joined(subjects);
    c[4 + kSubjects] = testList(row.rangeWithoutScore);
    c[5 + kSubjects] = testList(row.scoresWithoutRange);
    c[6 + kSubjects] = std::to_string(row.words);
    return c;
}

}  // namespace tallowby
