#pragma once
// Where the teacher is: which pupil file set is open, and which class, pupil
// and report the window shows. The main window keeps this in sight, so that
// work in an additional set is never taken for work in the main one.
#include <string>

#include "app/app_state.h"

namespace tallowby {

struct WhereYouAre {
    std::string pupilFiles;  // "Main pupil files" or "Additional pupil files: " + the set's folder
    std::string pupilClass;  // "Class 3: 4B"; "Class 3" for a class without a name
    std::string pupil;       // "Amy Adams"; "No pupil" when the class has none
    std::string report;      // "Report 2: 5/ 3/ 2000"; "Report 2" without a date; empty without a pupil
};

// The folder of the open set: the folder that holds its report store.
std::string openSetFolder(const AppState& s);
bool mainSetOpen(const AppState& s);

WhereYouAre whereYouAre(const AppState& s);
// The parts above joined into one line: "Main pupil files - Class 1: Oak - Amy Adams - Report 1".
std::string whereYouAreLine(const WhereYouAre& where);

}  // namespace tallowby
