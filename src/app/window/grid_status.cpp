// The comment grid's pointing and clicking: status texts and the click flow.
#include "app/startup/comment_bank_files.h"
#include "app/window/grid_status.h"

#include "app/dialogs/selection_dialog_logic.h"
#include "comments/comment_files.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

// Cells run from 0 to kGridCells - 1, with six sections for each item.
bool validCell(int cell) { return cell >= 0 && cell < kGridCells; }

}  // namespace

// Reads the current subject's selection grid; with no pupil open the grid is not consulted, and 0
// means nothing is chosen.
int cellValue(const AppState& s, int section, int item) {
    if (s.session.currentPupil == -1) return 0;
    return shownAlternative(s.session.selectionGrid[gridIndex(s.session.currentSubject, section, item)]);
}

// When empty is set, the section's picture for value 0 is used whatever is chosen.
int gridPictureCell(const AppState& s, int cell, bool empty) {
    const int section = cell % kSections;
    const int item = cell / kSections;
    return stripCell(empty ? 0 : cellValue(s, section, item), section);
}

// An invalid cell returns blank texts and leaves the current section and item unchanged. Otherwise
// they are set first, so later calls act on this cell. For example, cell 13 is section 1, item 2,
// and its comment text reads "3: " plus at most 85 characters.
GridStatus pointAtCell(AppState& s, int cell) {
    GridStatus status;
    if (!validCell(cell)) return status;
    s.session.currentSection = cell % kSections;
    s.session.currentItem = cell / kSections;
    const int value = cellValue(s, s.session.currentSection, s.session.currentItem);
    status.subject = std::string(firstCharacters(s.settings.headings.subjectHeadings[s.session.currentSubject].padded(), 12));
    status.section = isTestCell(s.session.currentSection, s.session.currentItem) ? std::string("Test Results")
                                                                  : s.settings.headings.sectionHeadings[s.session.currentSection].padded();
    const int alternative = value > 0 ? value - 1 : 0;
    const std::string_view text = s.commentBank.text(s.session.currentSubject, s.session.currentSection, s.session.currentItem, alternative);
    status.comment = std::to_string(s.session.currentItem + 1) + ": ";
    status.comment += firstCharacters(text, 85);
    status.pictureCell = stripCell(value, s.session.currentSection);
    return status;
}

// The dialog is filled before showDialog runs. Afterwards edit tracking stops, the item's comment
// file is saved only if the bank changed, and bankChanged is reset for the next click. Also
// returns false when openSelectionDialog declines.
bool clickCell(AppState& s, int cell, SelectionDialog& dialog, const std::function<void()>& showDialog) {
    if (s.session.currentPupil == -1 || !validCell(cell)) return false;
    s.session.currentSection = cell % kSections;
    s.session.currentItem = cell / kSections;
    if (!openSelectionDialog(s, dialog)) return false;
    showDialog();
    s.trackBankEdits = false;
    if (s.bankChanged) saveCommentFile(s, s.session.currentItem, s.session.currentSubject);
    s.bankChanged = false;
    return true;
}

}  // namespace tallowby
