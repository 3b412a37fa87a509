/*
 * Maps a chooser button index to its editing action, after checking that the pupil, report or
 * class it needs is selected in the lists. Pupil and report buttons go through the two helpers
 * below, which read the session's list state. A button whose need is not met returns without a
 * call or a message. The two delete buttons also ask a confirmation question before acting, in
 * different orders relative to the selection check.
 */
#include "app/editing/editing_buttons.h"

#include "app/dialogs/list_order_logic.h"
#include "app/editing/editing_class.h"
#include "app/editing/editing_pupils.h"
#include "app/editing/editing_reports.h"
#include "app/editing/editing_view.h"
#include "app/shared_routines.h"

namespace tallowby {

namespace {

// A pupil counts as selected only when the pupil list has entries, a line of it is selected, and
// the session has a current pupil; all three must hold.
bool pupilSelected(const AppState& s) {
    return !s.session.lists.pupilEntries.empty() && s.session.lists.pupilSelected >= 0 && s.session.currentPupil != -1;
}

// The selected report line must lie within 0..maxReportIndex; -1 (no line) or a line past the last
// report fails.
bool reportSelected(const AppState& s) {
    return s.session.lists.reportSelected >= 0 && s.session.lists.reportSelected <= s.session.maxReportIndex;
}

}  // namespace

void chooserButtonClicked(AppState& s, EditingDialogs& dialogs, int index) {
    switch (index) {
        case kViewAllButton:
            if (pupilSelected(s)) viewAll(s);
            break;
        case kViewPartButton:
            if (pupilSelected(s)) viewPart(s);
            break;
        case kClassDetailsButton:
            // The class line is checked against maxClassIndex here, since there is no class
            // helper.
            if (s.session.lists.classSelected >= 0 && s.session.lists.classSelected <= s.set.maxClassIndex)
                alterClass(s, dialogs, s.session.lists.classSelected);
            break;
        case kAddPupilButton:
            // Adding a pupil needs no selection, so it is never skipped.
            addPupil(s, dialogs);
            break;
        case kAlterPupilButton:
            if (pupilSelected(s)) alterPupil(s, dialogs, s.session.currentPupil, false);
            break;
        case kDeletePupilButton:
            // The question comes first, so it is asked even with no pupil selected; a yes then
            // deletes nothing.
            if (confirmWarning(s, kDeletePupilQuestion) && pupilSelected(s)) deletePupil(s, s.session.currentPupil);
            break;
        case kDisplayButton:
            chooseListOrder(s, dialogs);
            break;
        case kReportDetailsButton:
            if (pupilSelected(s) && reportSelected(s)) {
                // currentReport is set from the report list before the call and stays set to that
                // report afterwards.
                s.session.currentReport = s.session.lists.reportSelected;
                alterReport(s, dialogs, s.session.currentPupil);
            }
            break;
        case kDeleteReportButton:
            // Here the selection is checked before the question, so no question is shown when
            // nothing is selected.
            if (pupilSelected(s) && reportSelected(s) && confirmWarning(s, kDeleteReportQuestion)) {
                s.session.currentReport = s.session.lists.reportSelected;
                deleteReport(s, s.session.currentPupil, s.session.currentReport);
            }
            break;
        // Any other index, such as 2, which has no button, does nothing.
        default:
            break;
    }
}

}  // namespace tallowby
