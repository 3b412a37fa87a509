#pragma once
// What the class, pupil and report dialogs show: the texts of their boxes,
// exactly as typed (UTF-8). The editing routines fill these before a
// dialog opens and read them back after "OK"; the dialogs only move them to
// and from their widgets.
#include <array>
#include <string>
#include <vector>

#include "store/records.h"

namespace tallowby {

// ClassForm: the name of one class.
struct ClassForm {
    std::string caption;  // "Name for class:  3"
    std::string name;     // box(0), at most what the 24-byte field holds
};

// PupilForm: "Pupil Details".
struct PupilForm {
    std::string christianName;  // at most what the 16-byte field holds
    std::string surname;
    std::string gender;
    std::string day, month, year;  // box(3..5), date of birth
    std::string stage;
    std::vector<std::string> classLines;  // combo(0)
    int classSelected = 0;
};

// ReportForm: "Report Details" of one report.
struct ReportForm {
    std::string frameCaption;        // "Report  2: "
    std::string day, month, year;    // box(3..5), date of the report
    std::string stage;
    std::string notes;               // notes, without the stored padding
    std::array<std::string, kReports> transferCaptions;
    int report = 0;                  // its transfer button is disabled
};

// Input limits of the date and stage boxes, in characters, as the dialogs
// enforce them while typing; name boxes stop at what their stored field holds.
inline constexpr int kDateBoxTyped = 2;
inline constexpr int kOneCharacterTyped = 1;

}  // namespace tallowby
