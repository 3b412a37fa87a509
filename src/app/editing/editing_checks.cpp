/*
 * Checks a pupil form and a report form before they are stored, returning the first problem found
 * or nothing. A problem carries the message to show and the index of the box to go back to. The
 * pupil form is checked in the order gender, date of birth, then stage. The report form is checked
 * in the order date, stage, then notes length. Only the first failing check is reported.
 */
#include "app/editing/editing_checks.h"

#include "app/editing/report_notes.h"
#include "store/dates.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

// Box indexes returned with a problem, so the view can put the cursor back into the offending box.
constexpr int kDayBox = 3;
constexpr int kStageBox = 6;
constexpr int kGenderBox = 2;

// Three empty boxes leave the date as it is; anything else must be a date.
bool dateAccepted(const std::string& day, const std::string& month, const std::string& year) {
    // All three boxes empty is accepted, but a partly filled date must pass validDate, so a day
    // alone is refused.
    if (trimSpaces(day).empty() && trimSpaces(month).empty() && trimSpaces(year).empty()) return true;
    return validDate(day, month, year).has_value();
}

std::string dateMessage(const std::string& field) {
    return "The " + field +
           " is not a date. Please type the day, month and year (for example 29, 2 and 04), "
           "or leave all three boxes empty.";
}

// An empty stage box stores 0; otherwise one digit 0 to 5.
bool stageAccepted(const std::string& typed) {
    const std::string stage = trimSpaces(typed);
    // After trimming, " 3 " is accepted, while "6", "12" or "a" are refused.
    return stage.empty() || (stage.size() == 1 && stage[0] >= '0' && stage[0] <= '5');
}

const char* const kStageMessage = "The SEN stage must be a number from 0 to 5.";

}  // namespace

// Only a lone lower-case b or g is upper-cased; anything else comes back trimmed but unchanged, so
// "boy" stays "boy" and is then refused by pupilFormProblem.
std::string genderFromBox(const std::string& typed) {
    const std::string gender = trimSpaces(typed);
    if (gender == "b") return "B";
    if (gender == "g") return "G";
    return gender;
}

std::optional<FormProblem> pupilFormProblem(const PupilForm& form) {
    const std::string gender = genderFromBox(form.gender);
    if (gender != "B" && gender != "G") return FormProblem{"The gender must be B (boy) or G (girl).", kGenderBox};
    if (!dateAccepted(form.day, form.month, form.year)) return FormProblem{dateMessage("date of birth"), kDayBox};
    if (!stageAccepted(form.stage)) return FormProblem{kStageMessage, kStageBox};
    return std::nullopt;
}

std::optional<FormProblem> reportFormProblem(const ReportForm& form) {
    if (!dateAccepted(form.day, form.month, form.year)) return FormProblem{dateMessage("date of the report"), kDayBox};
    if (!stageAccepted(form.stage)) return FormProblem{kStageMessage, kStageBox};
    // notesRoomLeft is negative when the notes are too long, so with room -3 the message reads "3
    // characters too long". notesRoomLeft("") gives the full room a report has.
    const int over = -notesRoomLeft(form.notes);
    if (over > 0)
        return FormProblem{"The notes are " + std::to_string(over) + (over == 1 ? " character" : " characters") +
                               " too long: a report keeps " + std::to_string(notesRoomLeft("")) +
                               ". Please shorten them.",
                           kNotesBox};
    return std::nullopt;
}

}  // namespace tallowby
