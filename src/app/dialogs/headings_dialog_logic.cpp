// The headings dialog: filled from the headings record, stored back on "OK".
#include "app/dialogs/headings_dialog_logic.h"

#include "app/data_files.h"
#include "app/editing/editing_dialogs.h"
#include "app/window/main_lists.h"

namespace tallowby {

HeadingsForm headingsFormFrom(const HeadingsRecord& h) {
    HeadingsForm form;
    form.reportText[0] = h.reportTitle.trimmed();
    for (int k = 0; k < 5; ++k) form.reportText[k + 1] = h.headerLabels[k].trimmed();
    for (int k = 0; k < kSubjects; ++k) form.headingText[kSubjectBoxes + k] = h.subjectHeadings[k].trimmed();
    for (int k = 0; k < kSections; ++k) form.headingText[kSectionBoxes + k] = h.sectionHeadings[k].trimmed();
    for (int k = 0; k < 8; ++k) form.headingText[kTestHeadingBoxes + k] = h.testHeadings[k].trimmed();
    for (int k = 0; k < 8; ++k) form.headingText[kTestRangeBoxes + k] = h.testRanges[k].trimmed();
    return form;
}

void storeHeadingsForm(HeadingsRecord& h, const HeadingsForm& form) {
    h.reportTitle.set(trimSpaces(form.reportText[0]));
    for (int k = 0; k < 5; ++k) h.headerLabels[k].set(trimSpaces(form.reportText[k + 1]));
    for (int k = 0; k < kSubjects; ++k) h.subjectHeadings[k].set(trimSpaces(form.headingText[kSubjectBoxes + k]));
    for (int k = 0; k < kSections; ++k) h.sectionHeadings[k].set(trimSpaces(form.headingText[kSectionBoxes + k]));
    for (int k = 0; k < 8; ++k) h.testHeadings[k].set(trimSpaces(form.headingText[kTestHeadingBoxes + k]));
    for (int k = 0; k < 8; ++k) h.testRanges[k].set(trimSpaces(form.headingText[kTestRangeBoxes + k]));
}

void headingsClick(AppState& s, EditingDialogs& dialogs) {
    HeadingsForm form = headingsFormFrom(s.settings.headings);
    const bool confirmed = dialogs.showHeadingsForm(form);
    if (!confirmed) return;
    storeHeadingsForm(s.settings.headings, form);
    saveHeadings(s);
    showSubjectHeadings(s);
}

}  // namespace tallowby
