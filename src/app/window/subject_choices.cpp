/*
 * Counts the comments and scored tests that each subject holds in the report on screen, reading
 * comments from the selection grid and scores from the report buffer, and finds the comment
 * columns the bank leaves empty so that keyboard movement skips them.
 */
#include "app/window/subject_choices.h"

#include "report/composer.h"

namespace tallowby {

namespace {

constexpr int kFirstTestItem = 25;
// Only score values are examined, so a test with just a range set does not count.
constexpr int kScoresPerTest = kTestValues - 1;  // the seventh value is the range

bool hasPupilAndReport(const AppState& s) {
    return s.session.currentPupil >= 0 && s.session.currentPupil < kPupilSlots && s.session.currentReport >= 0 &&
           s.session.currentReport < kReports;
}

}  // namespace

std::array<int, kSubjects> choicesPerSubject(const AppState& s) {
    std::array<int, kSubjects> counts{};
    if (!hasPupilAndReport(s)) return counts;
    const int report = s.session.currentReport;
    for (int subject = 0; subject < kSubjects; ++subject) {
        for (int section = 0; section < kSections; ++section)
            for (int item = 0; item < kItems; ++item)
                if (ReportComposer::chosenAlternative(s.session.selectionGrid, subject, section, item) >= 0) ++counts[subject];
        for (int test = 0; test < kTests; ++test)
            for (int value = 0; value < kScoresPerTest; ++value)
                if (s.session.reportBuffer.testScore(report, subject, test, value) != 0) {
                    ++counts[subject];
                    break;
                }
    }
    return counts;
}

bool emptyColumn(const AppState& s, int subject, int item) {
    if (subject < 0 || subject >= kSubjects || item < 0 || item >= kFirstTestItem) return false;
    return s.commentBank.itemPresent(subject, item) == 0;
}

// Example: from item 3 with step 1, and with columns 4 and 5 empty, the result is 6. Test columns
// are never empty, so stepping forward from 24 stops at 25.
int nextUsedColumn(const AppState& s, int subject, int item, int step) {
    for (int next = item + step; next >= 0 && next < kItems; next += step)
        if (!emptyColumn(s, subject, next)) return next;
    return item;
}

}  // namespace tallowby
