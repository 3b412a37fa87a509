#pragma once
// The working report record: the record of the pupil on screen, held in the
// session's reportBuffer, with its report on screen spread out in
// selectionGrid. Read and write failures end the program with their message.
#include <functional>
#include "app/app_state.h"

namespace tallowby {

void storeGridInReport(AppState& s);  // fold the grid into currentReport of reportBuffer
void showReportInGrid(AppState& s);  // unfold currentReport into the grid; damaged entries are a read error
// True when the report on screen already holds the most choices a report can
// store, so choosing one more cell (one that is now empty) must be refused.
bool reportIsFull(const AppState& s);
inline constexpr const char* kReportFullMessage =
    "Sorry, but this report is full: a report can hold at most 349 chosen comments. "
    "Please remove a comment before choosing another.";

// Clears report(s) of reportBuffer and their dates and stages in the pupil entry.
void clearPupilReport(AppState& s, int pupilSlot, int report);
void clearPupilReports(AppState& s, int pupilSlot);
void clearPupil(AppState& s, int pupilSlot);
void loadPupilReports(AppState& s, int pupilSlot);
void loadPupilReports(AppState& s, int pupilSlot, int report);  // with that report's choices in the grid
void savePupilReports(AppState& s, int pupilSlot, bool fold);
void writeRecordAt(AppState& s, int pupilSlot);  // reportBuffer into the slot's record
// Frees a slot on disc, through the buffer: the freed pupil entry first, then
// the cleared record, so no listed pupil ever holds a half-cleared record.
// freeSlot throws IoError naming the file; clearSlotOnDisc reports it.
void freeSlot(AppState& s, int pupilSlot);
void clearSlotOnDisc(AppState& s, int pupilSlot);
void goToPupilLine(AppState& s, int line, bool saveFirst);  // line of the main window's pupil list

// Save as you go, after each action of the teacher: the pupil on screen's
// record, with the grid folded in, is written in place when it differs from
// what the report store holds. It stays the pupil's working record (not
// marked saved), so leaving the pupil and exit save it as before. Nothing is
// written while the set is open to read only or the record is borrowed.
// beforeWriting runs only when there is something to write, just before it
// (the window finishes the set's opening backup there).
void savePupilAsYouGo(AppState& s, const std::function<void()>& beforeWriting = {});

}  // namespace tallowby
