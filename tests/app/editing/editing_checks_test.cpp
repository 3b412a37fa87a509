// What the pupil and report dialogs refuse, with the field named, and what
// they let through unchanged.
#include <gtest/gtest.h>

#include "app/editing/editing_checks.h"
#include "app/editing/report_notes.h"

namespace tallowby {
namespace {

PupilForm pupilTyped(std::string gender, std::string day, std::string month, std::string year, std::string stage) {
    PupilForm form;
    form.gender = std::move(gender);
    form.day = std::move(day);
    form.month = std::move(month);
    form.year = std::move(year);
    form.stage = std::move(stage);
    return form;
}

// Each refused form has one bad field, so the problem must name that field and point to its box.
// The test expects box 2 for gender, 3 for the date and 6 for the stage. The year box "15" reads
// as 2015, which is why 29 February is refused there.
TEST(EditingChecks, PupilDetailsNameTheWrongFieldAndItsBox) {
    struct Case { PupilForm form; const char* field; int box; };
    const Case refused[] = {
        {pupilTyped("G", "31", "2", "15", "2"), "date of birth", 3},
        {pupilTyped("G", "29", "2", "15", "2"), "date of birth", 3},  // 2015 had no 29 February
        {pupilTyped("G", "1", "x", "15", "2"), "date of birth", 3},
        {pupilTyped("G", "1", "2", "", "2"), "date of birth", 3},
        {pupilTyped("G", "31", "12", "30", "2"), "date of birth", 3},  // the no-date marker
        {pupilTyped("G", "", "", "", "6"), "SEN stage", 6},
        {pupilTyped("G", "", "", "", "x"), "SEN stage", 6},
        {pupilTyped("", "", "", "", "1"), "gender", 2},
        {pupilTyped("Boy", "", "", "", "1"), "gender", 2},
    };
    for (const Case& c : refused) {
        const auto problem = pupilFormProblem(c.form);
        ASSERT_TRUE(problem) << c.field;
        EXPECT_NE(problem->message.find(c.field), std::string::npos) << problem->message;
        EXPECT_EQ(problem->box, c.box) << problem->message;
    }
    // These forms pass: spaces around a box are ignored, a small-letter gender passes, empty date
    // boxes and an empty stage are allowed, and 29/2/04 passes because 2004 was a leap year. The
    // message after the expectation is only built when the expectation fails, so it is read only
    // for a form that was refused.
    for (const PupilForm& fine : {pupilTyped("B", "29", "2", "04", "5"), pupilTyped(" g ", "", "", "", ""),
                                  pupilTyped("b", " 7", "3 ", "29", "0")})
        EXPECT_FALSE(pupilFormProblem(fine)) << pupilFormProblem(fine)->message;
}

TEST(EditingChecks, GenderBoxTakesSmallLetters) {
    // genderFromBox trims both ends and upper-cases the letter, as each of the three boxes shows.
    EXPECT_EQ(genderFromBox(" b"), "B");
    EXPECT_EQ(genderFromBox("g"), "G");
    EXPECT_EQ(genderFromBox("G "), "G");
}

TEST(EditingChecks, ReportNotesMustFitWhenStored) {
    ReportForm form;
    form.stage = "0";
    // The stored length is 296 + 2 = 298, exactly the room a report keeps, so the notes pass. One
    // more character makes 299, which the message reports as 1 too long.
    form.notes = std::string(296, 'n') + "\r\n";  // 298 as stored
    EXPECT_FALSE(reportFormProblem(form));
    form.notes += "!";
    const auto problem = reportFormProblem(form);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->box, kNotesBox);
    EXPECT_EQ(problem->message, "The notes are 1 character too long: a report keeps 298. Please shorten them.");
    // Notes with a character Windows-1252 lacks are stored as a mark and UTF-8:
    // "ł" takes two bytes there, and "é" too.
    form.notes = std::string(290, 'n') + "łé" + "nn";  // 1 + 290 + 2 + 2 + 2 = 297
    EXPECT_FALSE(reportFormProblem(form));
    // Room is counted in stored bytes, so 298 - 297 = 1 is left. Adding "ł" makes 299, one over.
    EXPECT_EQ(notesRoomLeft(form.notes), 1);
    form.notes += "ł";
    EXPECT_EQ(reportFormProblem(form)->message, "The notes are 1 character too long: a report keeps 298. Please shorten them.");
    // No character here needs the mark, so each character is one byte: 290 + 2 = 292, leaving 6.
    EXPECT_EQ(notesRoomLeft(std::string(290, 'n') + "éé"), 6);  // Windows-1252: a byte a character
    // The notes are emptied so that only the date can be refused: 31 April does not exist.
    form.notes.clear();
    form.day = "31";
    form.month = "4";
    form.year = "05";
    EXPECT_NE(reportFormProblem(form)->message.find("date of the report"), std::string::npos);
}

}  // namespace
}  // namespace tallowby
