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

// pasteClicked: asks, then pastes; when a pupil on the clipboard already
// stands in the open set, asks again. Returns the number of pupils pasted.
int pastePupils(AppState& s);

// The clipboard's pupils who already stand in the open set: a pupil in use
// there with the same Christian name, surname and date of birth.
std::vector<PupilEntry> clipboardPupilsInSet(AppState& s);
// The question before such a paste; true when the teacher says Yes.
bool mayPastePupilsAlreadyInSet(AppState& s);

// After a restore: cut pupils waiting on the clipboard whom the restored
// files hold again, entry and reports byte for byte, would come back twice
// with Paste, so the clipboard is emptied and Paste switched off. True when
// it was; the caller says so.
bool forgetCutPupilsBackInSet(AppState& s);
inline constexpr const char* kCutPupilsBackWords =
    "The pupils you cut are in the restored pupil files again, so the clipboard has been emptied: "
    "pasting them would have made a second copy of each.";

// Pastes the clipboard into free slots of the current class; with too few
// free slots it says so and pastes what fits, shortening the clipboard.
// Returns the number of pupils pasted.
int pasteIntoClass(AppState& s);

}  // namespace tallowby
