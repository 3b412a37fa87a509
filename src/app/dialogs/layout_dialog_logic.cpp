// Filling and confirming the report layout and test display dialogs.
#include "app/dialogs/layout_dialog_logic.h"

#include "app/data_files.h"
#include "app/editing/editing_dialogs.h"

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

void runLayoutDialog(AppState& s, EditingDialogs& dialogs) {
    LayoutForm form = layoutFormFrom(s.settings.headings);
    const bool confirmed = dialogs.showLayoutForm(form, [&] { testDisplayButtonClicked(s, dialogs); });
    if (!confirmed) return;
    applyLayoutOk(s.settings.headings, form.values);
    saveHeadings(s);
}

void testDisplayButtonClicked(AppState& s, EditingDialogs& dialogs) {
    TestDisplayForm form = testDisplayFormFrom(s.settings.headings);
    const bool confirmed = dialogs.showTestDisplayForm(form);
    if (!confirmed) return;
    applyTestDisplayOk(s.settings.headings, form.values);
    saveHeadings(s);
}

}  // namespace tallowby
