#pragma once
// Pupil file sets: the file check, setup of a new set and opening a set.
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

SetSize measureSet(const AppState& s);  // 0/0 when a file is missing
void checkSetFiles(AppState& s, const std::string& label, bool showMessage);

// Setup dialog lists: line l of the class list is (l+1)*10 classes, of the pupil list (l+1)*20 pupils.
inline constexpr int kDefaultClassLine = 5;
inline constexpr int kDefaultPupilLine = 5;
std::string spaceEstimate(const AppState& s, int classLine, int pupilLine);  // estimate text, e.g. " 1488K"
void setUpPupilFiles(AppState& s, bool additional, int classLine, int pupilLine);

// The Custom Setup dialog as data. The Qt dialog shows the two lists and the
// estimate, and puts the lines chosen and the click on "OK" back here.
struct SetupForm {
    std::vector<std::string> classLines;  // "10" .. "60", sign-padded
    std::vector<std::string> pupilLines;  // "20" .. "200"
    int classLine = kDefaultClassLine;    // -1 when no line is chosen
    int pupilLine = kDefaultPupilLine;
    bool confirmed = false;               // "OK" was clicked
};
SetupForm setupForm();
// The estimate for the lines chosen; "" while a list has no line chosen.
std::string spaceEstimate(const AppState& s, const SetupForm& form);

// Runs the dialog modally: shows the form and returns when it is closed.
using ShowSetup = std::function<void(SetupForm&)>;
// The menu "Setup": on "OK" with a line chosen in both lists, sets up the
// main set or an additional one; "Cancel Setup" changes nothing.
void runSetup(AppState& s, bool additional, const ShowSetup& show);
void loadMainSet(AppState& s);
void loadAdditionalSet(AppState& s);  // asks for the folder through the UI
void openAdditionalSet(AppState& s, const std::string& folder);  // a folder named SENDATA, as Load does
// The demonstration set that comes with the program, opened as an additional
// set: what a teacher can look around in before making pupil files.
std::string demonstrationSetFolder(const AppState& s);
bool hasDemonstrationSet(const AppState& s);

}  // namespace tallowby
