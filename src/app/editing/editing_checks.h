#pragma once
// What the pupil and report dialogs refuse before "OK" closes them: a date
// that is no date, an SEN stage other than 0..5, a gender other than B or G,
// notes that do not fit. The dialog shows the message and stays open with
// everything as typed, its cursor in the box named.
#include <optional>
#include <string>

#include "app/editing/editing_forms.h"

namespace tallowby {

inline constexpr int kNotesBox = 7;  // the report's notes, after the name, date and stage boxes 0..6

struct FormProblem {
    std::string message;
    int box = 0;  // the box at fault (0..6), or kNotesBox
};

std::optional<FormProblem> pupilFormProblem(const PupilForm& form);
std::optional<FormProblem> reportFormProblem(const ReportForm& form);

// The gender box as stored: "b" and "g" become "B" and "G".
std::string genderFromBox(const std::string& typed);

}  // namespace tallowby
