#pragma once
// Pupil file sets: the file check, setup of a new set and opening a set.
#include <string>

#include "app/app_state.h"

namespace tallowby {

SetSize measureSet(const AppState& s);  // 0/0 when a file is missing
void checkSetFiles(AppState& s, const std::string& label, bool showMessage);

// Setup dialog lists: line l of the class list is (l+1)*10 classes, of the pupil list (l+1)*20 pupils.
inline constexpr int kDefaultClassLine = 5;
inline constexpr int kDefaultPupilLine = 5;
std::string spaceEstimate(const AppState& s, int classLine, int pupilLine);  // estimate text, e.g. " 1488K"
void setUpPupilFiles(AppState& s, bool additional, int classLine, int pupilLine);
void loadMainSet(AppState& s);
void loadAdditionalSet(AppState& s);  // asks for the folder through the UI

}  // namespace tallowby
