#pragma once
// What the class, pupil and report dialogs show: the texts of their boxes,
// exactly as typed (Windows-1252). The editing routines fill these before a
// dialog opens and read them back after "OK"; the dialogs only move them to
// and from their widgets.
#include <array>
#include <string>
#include <vector>

#include "store/records.h"

namespace tallowby {

// clform: the name of one class.
struct ClassForm {
    std::string caption;  // "Name for class:  3"
    std::string name;     // namein(0), at most 24 characters
};

// nform: "Pupil Details".
struct PupilForm {
    std::string christianName;  // namein(0): 24 may be typed, 16 are kept
    std::string surname;        // namein(1)
    std::string gender;         // namein(2)
    std::string day, month, year;  // namein(3..5), date of birth
    std::string stage;          // namein(6)
    std::vector<std::string> classLines;  // combo(0)
    int classSelected = 0;
};

// rform: "Report Details" of one report.
struct ReportForm {
    std::string frameCaption;        // "Report  2: "
    std::string day, month, year;    // namein(3..5), date of the report
    std::string stage;               // namein(6)
    std::string notes;               // Text1, without the stored padding
    std::array<std::string, kReports> transferCaptions;  // trcom(0..7)
    int report = 0;                  // its transfer button is disabled
};

// Input limits of the boxes, as the dialogs enforce them while typing.
inline constexpr int kClassNameTyped = 24;
inline constexpr int kChristianNameTyped = 24;
inline constexpr int kSurnameTyped = 16;
inline constexpr int kDateBoxTyped = 2;
inline constexpr int kOneCharacterTyped = 1;

}  // namespace tallowby
