#pragma once
// Output files chosen in the window's save dialogs (reports, PDF, export),
// and the names they are proposed under.
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

// The chosen file, unless it is one of the program's own files: then the user
// is told why and "" comes back, as when the dialog is cancelled.
std::string unlessProgramFile(AppState& s, const std::string& chosen);

// The report's name in file names: the report title as typed, or "Report 3"
// (report 0..7) when there is none.
std::string reportName(const AppState& s, int report);
// "Jess Morgan - Autumn": the pupil's full name, " - ", the report's name,
// made safe for a file name; no extension.
std::string proposedReportName(const AppState& s, int pupil, int report);
// The name of a run's one file: the pupil's for a run of one report, else the
// class's ("Oak Class - Autumn"); the report's number is named only when the
// run has no title and holds one report number.
std::string proposedRunName(const AppState& s, const std::vector<PupilReportPair>& entries);

// name as a file name any common file system (and a USB stick) can hold:
// slashes, backslashes and the characters Windows refuses become "-", a
// double quote "'", control characters a space; runs of spaces are one,
// leading dots and spaces and trailing ones go, and a long name is cut to
// 200 bytes between two characters. Letters of every script stay as typed.
// Nothing left gives "Report".
std::string safeFileName(std::string_view name);

}  // namespace tallowby
