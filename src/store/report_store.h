#pragma once
// The report store: one 12200-byte record per pupil slot, one of them held in
// reportBuffer, with the report on screen spread out in selectionGrid.
#include "app/app_state.h"

namespace tallowby {

void putrepscore(AppState& s);  // fold the grid into currentReport of reportBuffer
void getrepscore(AppState& s);  // unfold currentReport into the grid; damaged entries are a read error
void unfoldReport(AppState& s, int report);  // the same for any report of the buffer
int chosenCellCount(const SelectionGrid& grid);
// True when the report on screen already holds the most choices a report can
// store, so choosing one more cell (one that is now empty) must be refused.
bool reportIsFull(const AppState& s);
inline constexpr const char* kReportFullMessage =
    "Sorry, but this report is full: a report can hold at most 349 chosen comments. "
    "Please remove a comment before choosing another.";

void clreport(AppState& s, int pupilSlot, int report);
void clallreports(AppState& s, int pupilSlot);
void clpupil(AppState& s, int pupilSlot);
void loadpup(AppState& s, int pupilSlot);
void loadpup(AppState& s, int pupilSlot, int report);  // with that report's choices in the grid
void savepup(AppState& s, int pupilSlot, bool fold);
void writeRecordAt(AppState& s, int pupilSlot);
void newpup(AppState& s, int line, bool saveFirst);  // line of the main window's pupil list

}  // namespace tallowby
