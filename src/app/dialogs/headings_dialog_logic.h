#pragma once
// The headings dialog (menu "Headings"): the report title and header labels,
// the subject, section and test headings and the first eight test ranges.
#include <array>
#include <string>

#include "app/app_state.h"

namespace tallowby {

class EditingDialogs;

struct HeadingsForm {
    std::array<std::string, 6> reportText;   // reportText(0) title, reportText(1..5) header labels
    std::array<std::string, 37> headingText; // 15 subjects, 6 sections, 8 tests, 8 ranges
};

// Where each group of headingText boxes starts.
inline constexpr int kSubjectBoxes = 0;
inline constexpr int kSectionBoxes = 15;
inline constexpr int kTestHeadingBoxes = 21;
inline constexpr int kTestRangeBoxes = 29;

HeadingsForm headingsFormFrom(const HeadingsRecord& h);
// Every box trimmed and cut to its field's width; ranges 9 and 10 keep their values.
void storeHeadingsForm(HeadingsRecord& h, const HeadingsForm& form);

// headingsClick: show the dialog; on "OK" store, write the headings file and
// put the headings on the main window. "Quit" changes nothing. A change of any
// heading is asked about first (every pupil's report shows them); No keeps them.
void headingsClick(AppState& s, EditingDialogs& dialogs);

}  // namespace tallowby
