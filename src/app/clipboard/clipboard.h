#pragma once
// Copy, cut and paste of pupils with all eight reports. The clipboard is the
// pair of files tempname (pupil entries) and temchild (report records) in the
// main SENDATA folder, holding clipboardPupils entries (AppState): record k + 1
// of each file holds entry k.
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

inline constexpr const char* kPasteQuestion = "Paste pupil names from clipboard into this class?";
inline constexpr const char* kPasteAllWhat = "paste all these pupil details";

std::string fullWarningText(const std::string& what);
void showFullWarning(AppState& s, const std::string& what);

// Writes the pupils (slots of the open set) to the clipboard and enables
// "Paste"; for a cut, then frees their slots in the open set. Both clipboard
// files are whole before any slot is cleared.
void copyToClipboard(AppState& s, const std::vector<int>& pupils, bool cut);

// pasteClicked: asks, then pastes. Returns the number of pupils pasted.
int pastePupils(AppState& s);

// Pastes the clipboard into free slots of the current class; with too few
// free slots it says so and pastes what fits, shortening the clipboard.
// Returns the number of pupils pasted.
int pasteIntoClass(AppState& s);

}  // namespace tallowby
