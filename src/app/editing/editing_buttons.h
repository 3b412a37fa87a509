#pragma once
// The buttons of the class, pupil and report frames of the main window
// (chooserButtonClicked). A button whose need is not met does nothing and says nothing.
#include "app/app_state.h"

namespace tallowby {

class EditingDialogs;

enum ChooserButton {
    kViewAllButton = 0,
    kClassDetailsButton = 1,
    kAddPupilButton = 3,
    kAlterPupilButton = 4,
    kDeletePupilButton = 5,
    kDisplayButton = 6,
    kReportDetailsButton = 7,
    kDeleteReportButton = 8,
    kViewPartButton = 9,
};

inline constexpr const char* kDeletePupilQuestion = "Are you sure you want to delete this pupil's name and data?";
inline constexpr const char* kDeleteReportQuestion = "Are you sure you want to delete the data in this report?";

void chooserButtonClicked(AppState& s, EditingDialogs& dialogs, int index);

}  // namespace tallowby
