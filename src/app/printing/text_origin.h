#pragma once
// Where a character of a composed report or of an export line came from, for
// the message saying the chosen encoding cannot write it: the pupil's own
// fields first, then the texts every report shares, then the comments.
#include <string>

#include "app/app_state.h"

namespace tallowby {

// "the first name of Łucja Wiśniewska", "the notes of report 2 of Siân
// Jones", "the heading of subject 3 (report 1 of Elif Yılmaz)", "a comment
// in report 1 of Elif Yılmaz". The pupil's record is the one in reportBuffer.
std::string whereInReport(const AppState& s, int pupilSlot, int report, char32_t character);
// The same for a pupil's line of an export.
std::string whereInExport(const AppState& s, int pupilSlot, char32_t character);

}  // namespace tallowby
