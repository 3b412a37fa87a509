#pragma once
// The headings dialog (menu "Headings"): the report title and header labels,
// the subject, section and test headings and the first eight test ranges.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/app_state.h"

namespace tallowby {

class EditingDialogs;

struct HeadingsForm {
    std::array<std::string, 6> reportText;   // reportText(0) title, reportText(1..5) header labels
    std::array<std::string, 37> headingText; // 15 subjects, 6 sections, 8 tests, 8 ranges
    bool operator==(const HeadingsForm&) const = default;
};

// Where each group of headingText boxes starts.
inline constexpr int kSubjectBoxes = 0;
inline constexpr int kSectionBoxes = 15;
inline constexpr int kTestHeadingBoxes = 21;
inline constexpr int kTestRangeBoxes = 29;
// A box as a check names it: 0..5 are reportText(0..5), kFirstHeadingBox + k is headingText(k).
inline constexpr int kFirstHeadingBox = 6;

// Runs when "OK" is pressed, on the boxes as typed: nullopt lets the dialog
// close; a box number keeps it open with everything as typed, the cursor in that box.
using HeadingsCheck = std::function<std::optional<int>(const HeadingsForm& typed)>;

HeadingsForm headingsFormFrom(const HeadingsRecord& h);
// Every box trimmed and cut to its field's width; ranges 9 and 10 keep their values.
void storeHeadingsForm(HeadingsRecord& h, const HeadingsForm& form);

// The headings are printed in every pupil's report: a typed change is asked
// about. nullopt when nothing would change or the teacher says yes; on No
// (the default) the first changed box, where the dialog stays open.
std::optional<int> headingsChangeRefused(AppState& s, const HeadingsForm& typed);

// headingsClick: show the dialog; its "OK" asks first (headingsChangeRefused),
// and only then are the headings stored, the headings file written and the
// headings put on the main window. "Quit" changes nothing.
void headingsClick(AppState& s, EditingDialogs& dialogs);

}  // namespace tallowby
