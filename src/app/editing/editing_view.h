#pragma once
// "View All" and "View Part": the report on screen composed from the grid as
// it stands and shown in the "Report output" window, with its word count.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

void viewAll(AppState& s);   // every subject of the current report
void viewPart(AppState& s);  // currentSubject only

// Words of the composed lines, as a word processor counts them: runs of
// characters between spaces, tabs and line ends. Headings count too, since
// they stand in the report the teacher hands in.
int reportWordCount(const std::vector<std::string>& lines);

}  // namespace tallowby
