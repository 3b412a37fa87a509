/*
 * Sends a click on one of the editing buttons, chosen by index, to its action. Pupil and report
 * buttons first check that a pupil, and for report buttons a report, is selected in the lists. The
 * report buttons copy the selected row into currentReport before calling their routine. Any other
 * index does nothing.
 */
#include "app/editing_buttons.h"

#include "app/editing_class.h"
#include "app/editing_pupils.h"
#include "app/editing_reports.h"
#include "app/editing_view.h"
#include "app/list_order_logic.h"
#include "app/shared_routines.h"

namespace tallowby {

namespace {

bool pupilSelected(const AppState& s) {
    // A pupil counts as selected only when the list has lines, a row is chosen and a current pupil
    // is set.
    return !s.lists.pupilEntries.empty() && s.lists.pupilSelected >= 0 && s.currentPupil != -1;
}

bool reportSelected(const AppState& s) {
    // Valid rows run from 0 to maxReportIndex inclusive.
    return s.lists.reportSelected >= 0 && s.lists.reportSelected <= s.maxReportIndex;
}

}  // namespace

void chcomClick(AppState& s, EditingDialogs& dialogs, int index) {
    switch (index) {
        case kViewAllButton:
            if (pupilSelected(s)) viewAll(s);
            break;
        case kViewPartButton:
            if (pupilSelected(s)) viewPart(s);
            break;
        case kClassDetailsButton:
            // The class button needs a class row in 0..maxClassIndex; adding a pupil and the
            // display button need no selection.
            if (s.lists.classSelected >= 0 && s.lists.classSelected <= s.maxClassIndex)
                classalter(s, dialogs, s.lists.classSelected);
            break;
        case kAddPupilButton:
            pupadd(s, dialogs);
            break;
        case kAlterPupilButton:
            if (pupilSelected(s)) pupalter(s, dialogs, s.currentPupil, false);
            break;
        case kDeletePupilButton:
            if (confirmWarning(s, kDeletePupilQuestion) && pupilSelected(s)) pupdelete(s, s.currentPupil);
            break;
        case kDisplayButton:
            disorder(s, dialogs);
            break;
        case kReportDetailsButton:
            if (pupilSelected(s) && reportSelected(s)) {
                s.currentReport = s.lists.reportSelected;
                repalter(s, dialogs, s.currentPupil);
            }
            break;
        case kDeleteReportButton:
            // The deletion question is asked only once both a pupil and a report are selected.
            if (pupilSelected(s) && reportSelected(s) && confirmWarning(s, kDeleteReportQuestion)) {
                s.currentReport = s.lists.reportSelected;
                repdelete(s, s.currentPupil, s.currentReport);
            }
            break;
        default:
            break;
    }
}

}  // namespace tallowby
