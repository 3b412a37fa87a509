// Filling and confirming the report layout and test display dialogs.
#include "report/layout_dialog_logic.h"

#include "app/editing_dialogs.h"
#include "store/data_files.h"

namespace tallowby {

LayoutForm layoutFormFrom(const HeadingsRecord& h) {
    LayoutForm form;
    form.values = layoutDialogValues(h);
    for (int section = 0; section < kSections; ++section)
        form.sectionCaptions[section] = sectionBoxCaption(h, section);
    return form;
}

TestDisplayForm testDisplayFormFrom(const HeadingsRecord& h) {
    TestDisplayForm form;
    form.values = testDisplayValues(h);
    for (int section = 0; section < kSections; ++section) form.positionLabels[section] = positionLabel(h, section);
    for (int box = 0; box < 6; ++box) {
        form.valueCaptions[box] = valueBoxCaption(h, box);
        form.valueToolTips[box] = valueBoxToolTip(h, box);
    }
    return form;
}

// The layout dialog can open the test display dialog itself, which saves its own changes at once.
// Only a confirmed layout form is applied and saved; a cancel leaves the headings as they were.
void senprsetup(AppState& s, EditingDialogs& dialogs) {
    LayoutForm form = layoutFormFrom(s.headings);
    s.dialogResult = false;
    const bool confirmed = dialogs.showLayoutForm(form, [&] { testsetcomClick(s, dialogs); });
    if (!confirmed) return;
    applyLayoutOk(s.headings, form.values);
    saveheadn(s);
}

void testsetcomClick(AppState& s, EditingDialogs& dialogs) {
    TestDisplayForm form = testDisplayFormFrom(s.headings);
    s.dialogResult = false;
    // dialogResult is false while the dialog is open and afterwards holds whether it was
    // confirmed.
    s.dialogResult = dialogs.showTestDisplayForm(form);
    if (!s.dialogResult) return;
    applyTestDisplayOk(s.headings, form.values);
    saveheadn(s);
}

}  // namespace tallowby
