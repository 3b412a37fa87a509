// The comment grid's pointing and clicking: status texts and the click flow.
#include "app/grid_status.h"

#include "comments/comment_files.h"
#include "comments/selection_dialog_logic.h"

namespace tallowby {

namespace {

// A cell is valid only from 0 to kGridCells-1.
bool validCell(int cell) { return cell >= 0 && cell < kGridCells; }

}  // namespace

int cellValue(const AppState& s, int section, int item) {
    // With no pupil shown, every cell reads as 0.
    if (s.currentPupil == -1) return 0;
    return shownAlternative(s.selectionGrid[gridIndex(s.currentSubject, section, item)]);
}

// A cell number is item * kSections + section, so consecutive cells step through the sections of
// one item. When empty is set, the picture is taken for value 0 whatever the cell holds.
int gridPictureCell(const AppState& s, int cell, bool empty) {
    const int section = cell % kSections;
    const int item = cell / kSections;
    return stripCell(empty ? 0 : cellValue(s, section, item), section);
}

GridStatus pointAtCell(AppState& s, int cell) {
    GridStatus status;
    // An invalid cell gives an empty status and leaves the current section and item unchanged.
    if (!validCell(cell)) return status;
    s.currentSection = cell % kSections;
    s.currentItem = cell / kSections;
    const int value = cellValue(s, s.currentSection, s.currentItem);
    status.subject = s.headings.subjectHeadings[s.currentSubject].str().substr(0, 12);
    status.section = isTestCell(s.currentSection, s.currentItem) ? std::string("Test Results")
                                                                  : s.headings.sectionHeadings[s.currentSection].str();
    // A value of 0 (nothing chosen) shows alternative 0's text; any other value shows alternative
    // value-1.
    const int alternative = value > 0 ? value - 1 : 0;
    const std::string& text = s.commentBank.text(s.currentSubject, s.currentSection, s.currentItem, alternative);
    status.comment = std::to_string(s.currentItem + 1) + ": " + text.substr(0, 85);
    status.pictureCell = stripCell(value, s.currentSection);
    return status;
}

bool clickCell(AppState& s, int cell, SelectionDialog& dialog, const std::function<void()>& showDialog) {
    // This returns false without a dialog when no pupil is shown or the cell is invalid.
    if (s.currentPupil == -1 || !validCell(cell)) return false;
    s.currentSection = cell % kSections;
    s.currentItem = cell / kSections;
    if (!openSelectionDialog(s, dialog)) return false;
    showDialog();
    // Tracking of bank edits stops once the dialog has closed. The bank is saved only when it
    // changed, and the flag is reset either way.
    s.trackBankEdits = false;
    if (s.bankChanged) savecom(s, s.currentItem, s.currentSubject);
    s.bankChanged = false;
    return true;
}

}  // namespace tallowby
