#pragma once
// The logic of the main window's three choosers (class, pupil, report) and the
// subject buttons. The GUI shows these lists; the batch tool uses the pupil
// list order. Selecting from code runs the selection handling at once.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

std::string classLine(const AppState& s, int classSlot);
std::string pupilLine(const AppState& s, int pupilSlot);  // the list order's fields, then the slot far right
std::string reportLine(const AppState& s, int pupilSlot, int report);
int slotOfLine(const std::string& line);
// The pupil lists sort without regard to case: bytes compared after ASCII
// lower-casing, so a space sorts before any letter ("Smith " before "Smithson").
bool listOrderLess(const std::string& a, const std::string& b);             // numeric value of the last three characters
std::vector<int> pupilsOfClassInListOrder(AppState& s, int classSlot);

// Refill a chooser and select in it: the class or report of that index; for
// the pupils 0 selects the first line, otherwise the pupil in slot toSelect - 1.
void fillClassList(AppState& s, int toSelect);
void fillPupilList(AppState& s, int toSelect);
void fillReportList(AppState& s, int toSelect);
int pupilListIndex(AppState& s, int slot);
void classChosen(AppState& s, int index);
void pupilChosen(AppState& s, int index);
void reportChosen(AppState& s, int index);
void subjectChosen(AppState& s, int subject);
void drawSubjectGrid(AppState& s, bool empty);
void showSubjectHeadings(AppState& s);
void enableDataControls(AppState& s, bool on);

}  // namespace tallowby
