#pragma once
// The class overview: for each pupil of a class, how far one report has got.
// Its date, the comments chosen in each subject, the subjects still without
// a comment, tests half entered (a range without a score, or scores without
// a range) and the word count of the report as it would be printed.
#include <array>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

struct TestRef {
    int subject = 0;  // 0..14
    int test = 0;     // 0..4
    bool operator==(const TestRef&) const = default;
};

struct OverviewRow {
    int slot = 0;
    std::string pupil;  // Christian name and surname
    double date = 0;    // the report's date value; shown with dateText
    std::array<int, kSubjects> comments{};
    std::vector<int> subjectsWithoutComments;  // 0..14
    std::vector<TestRef> rangeWithoutScore;
    std::vector<TestRef> scoresWithoutRange;
    int words = 0;
};

// The pupils of classIndex in the order of the main window's pupil list,
// for report 0..7, read from the report store (see visitStoredReports).
std::vector<OverviewRow> classOverview(AppState& s, int classIndex, int report);

// One row from the record in the buffer and the choices in the grid.
OverviewRow overviewOfLoadedReport(AppState& s, int pupil, int report);

// How far a report has got. "Every subject" is every subject with a heading
// (the subjects the school uses); with no heading at all, all fifteen.
enum class ReportProgress { NotStarted, InProgress, EverySubject };
std::vector<int> subjectsInUse(const AppState& s);  // 0..14
ReportProgress progressOf(const OverviewRow& row, const std::vector<int>& subjectsInUse);
const char* progressText(ReportProgress progress);  // "not started", "in progress", "has every subject"
// The subject's heading, or "Subject 3" when it has none.
std::string subjectName(const AppState& s, int subject);

// The overview as text, one cell per column, for the window and the batch
// tool alike. Subjects are listed by number ("3 7"), tests as subject.test
// ("1.2" is test 2 of subject 1).
inline constexpr int kOverviewColumns = 3 + kSubjects + 4;
std::array<std::string, kOverviewColumns> overviewHeadings(const AppState& s);
std::array<std::string, kOverviewColumns> overviewCells(const OverviewRow& row);

}  // namespace tallowby
