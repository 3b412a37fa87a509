#pragma once
// The modal dialogs of record editing, headings, list order and report layout,
// as the core asks for them. Each show* fills the dialog from its form, waits
// until it is closed and returns true only for its confirming button ("OK"),
// having written the edited texts back into the form. The Qt dialogs
// implement it for the program; tests script it.
#include <functional>
#include <string>

#include "app/dialogs/headings_dialog_logic.h"
#include "app/dialogs/layout_dialog_logic.h"
#include "app/dialogs/list_order_logic.h"
#include "app/editing/editing_forms.h"

namespace tallowby {

class EditingDialogs {
public:
    virtual ~EditingDialogs() = default;

    virtual bool showClassForm(ClassForm& form) = 0;
    virtual bool showPupilForm(PupilForm& form) = 0;
    // transfer(i) copies report i into the report being edited at once and
    // returns the notes the notes box must now show.
    virtual bool showReportForm(ReportForm& form, const std::function<std::string(int)>& transfer) = 0;
    // check runs on "OK"; while it names a box the dialog stays open (HeadingsCheck).
    virtual bool showHeadingsForm(HeadingsForm& form, const HeadingsCheck& check) = 0;
    // The dialog drives the step machine with boxClicked, alterClicked and
    // okClicked (list_order_logic.h) and closes as confirmed only after okClicked.
    virtual bool showListOrderForm(ListOrderDialog& dialog) = 0;
    // setupTestDisplay runs the button "Setup Test Display".
    virtual bool showLayoutForm(LayoutForm& form, const std::function<void()>& setupTestDisplay) = 0;
    virtual bool showTestDisplayForm(TestDisplayForm& form) = 0;
};

}  // namespace tallowby
