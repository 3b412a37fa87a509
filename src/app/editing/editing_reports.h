#pragma once
// Report Details (date, stage and notes of one report), the transfer of a
// whole report into it, and deleting a report. Date and stage belong to the
// pupil entry and are written at once; notes, choices and test values live in
// the report buffer, which the window saves as soon as the action ends.
#include <string>

#include "app/app_state.h"
#include "app/editing/editing_forms.h"

namespace tallowby {

class EditingDialogs;

// A report without a date proposes today's.
ReportForm reportFormFrom(const AppState& s, int pupilSlot, int report);
void storeReportForm(AppState& s, int pupilSlot, int report, const ReportForm& form);
// transferClicked: report `from` replaces the choices, test values and notes of
// currentReport at once (not its date or stage); returns the notes to show.
std::string transferReport(AppState& s, int from);

void alterReport(AppState& s, EditingDialogs& dialogs, int pupilSlot);  // report currentReport
void deleteReport(AppState& s, int pupilSlot, int report);

}  // namespace tallowby
