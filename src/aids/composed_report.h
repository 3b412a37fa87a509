#pragma once
// The one place where the writing aids call the report composer.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

// Report r of pupil p as a print run writes it, line by line (an empty line
// is a paragraph break). The buffer must hold p's record and the grid the
// choices of r, as inside visitStoredReports.
std::vector<std::string> composeLoadedReport(AppState& s, int pupil, int report);

}  // namespace tallowby
