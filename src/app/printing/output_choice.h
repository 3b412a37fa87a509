#pragma once
// Output files chosen in the window's save dialogs (reports, PDF, export).
#include <string>

#include "app/app_state.h"

namespace tallowby {

// The chosen file, unless it is one of the program's own files: then the user
// is told why and "" comes back, as when the dialog is cancelled.
std::string unlessProgramFile(AppState& s, const std::string& chosen);

}  // namespace tallowby
