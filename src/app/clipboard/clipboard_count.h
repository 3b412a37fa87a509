#pragma once
// The clipboard outlives the program: beside its two record files the small
// text file tempcount says how many entries they hold and whether those
// pupils were cut and are not pasted yet. Two CR LF lines: the number of
// pupils (0..601), then 1 for cut pupils waiting to be pasted, else 0.
// Without the file (as before it existed) the clipboard starts empty.
#include <optional>
#include <string>

#include "app/app_state.h"

namespace tallowby {

inline constexpr const char* kClipboardCountName = "tempcount";

struct ClipboardCount {
    int pupils = 0;
    bool cutNotPasted = false;
};

std::string clipboardCountText(const ClipboardCount& count);
// nullopt when the bytes are not two such lines.
std::optional<ClipboardCount> parseClipboardCount(const std::string& bytes);

std::string clipboardCountPath(const AppState& s);

// Replaces tempcount with clipboardPupils and the flag; a failed write
// ends the program like every failed write of the clipboard (naming no file).
void keepClipboardCount(AppState& s, bool cutNotPasted);

// Start-up: clipboardPupils from tempcount when the clipboard files hold that many
// entries. A damaged count file is said and leaves the clipboard empty; the
// clipboard files themselves are left as they are.
void restoreClipboard(AppState& s);

// How many pupils the clipboard holds that were cut and not pasted since (0
// when none), as tempcount says.
int cutPupilsNotPasted(const AppState& s);

// Questions that guard cut pupils not yet pasted, each true when there are
// none or the teacher says Yes: before a copy or cut replaces them, before a
// paste that has room for only `fitting` of them, and before the program ends.
bool mayReplaceCutPupils(AppState& s);
bool mayPastePartOfCutPupils(AppState& s, int fitting);
bool mayExitWithCutPupils(AppState& s);

}  // namespace tallowby
