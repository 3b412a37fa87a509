#pragma once
// The logic of the main window's three choosers (class, pupil, report) and the
// subject buttons. The GUI shows these lists; the batch tool uses the pupil
// list order. Selecting from code runs the selection handling at once.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

std::string classLine(const AppState& s, int classSlot);
std::string pupilLine(AppState& s, int pupilSlot);   // built with appendWord into listLine
std::string reportLine(const AppState& s, int pupilSlot, int report);
int slotOfLine(const std::string& line);
// The pupil lists sort without regard to case: bytes compared after ASCII
// lower-casing, so a space sorts before any letter ("Smith " before "Smithson").
bool listOrderLess(const std::string& a, const std::string& b);             // numeric value of the last three characters
std::vector<int> pupilsOfClassInListOrder(AppState& s, int classSlot);

void senclud(AppState& s, int hl);
void senpupud(AppState& s, int hl);
void senrepud(AppState& s, int hl);
int combofind(AppState& s, int slot);
void classChosen(AppState& s, int index);   // combo_Click(0)
void pupilChosen(AppState& s, int index);   // combo_Click(1)
void reportChosen(AppState& s, int index);  // combo_Click(2)
void subjectChosen(AppState& s, int subject);  // subicon_Click
void newsub(AppState& s, bool empty);
void subheads(AppState& s);
void mainicons(AppState& s, bool puton);

}  // namespace tallowby
