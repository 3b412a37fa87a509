#pragma once
// What the comment grid does when the mouse points at a cell or clicks it: the
// three texts of the status strip, and the flow around the selection dialog.
// Cell number n (0..179) stands for section n mod 6 and item n div 6.
#include <functional>
#include <string>

#include "app/app_state.h"

namespace tallowby {

struct SelectionDialog;

struct GridStatus {
    std::string subject;
    std::string section;
    std::string comment;
    int pictureCell = 0;   // cell of the plain picture strip for the pointed cell
};

inline constexpr int kGridCells = kSections * kItems;

// The alternative shown in a cell of the current subject: 0 without a pupil.
int cellValue(const AppState& s, int section, int item);
// The plain strip's picture cell of grid cell `cell` (drawSubjectGrid), empty when asked.
int gridPictureCell(const AppState& s, int cell, bool empty);

// pointAtCell: makes the cell current and describes it. Reads memory only.
GridStatus pointAtCell(AppState& s, int cell);

// clickCell: with a pupil, makes the cell current, fills the dialog and runs
// `showDialog` (modal), then finishes: trackBankEdits cleared, and the item's
// comment file written when a text was altered. Returns false when nothing
// was opened (no pupil).
bool clickCell(AppState& s, int cell, SelectionDialog& dialog, const std::function<void()>& showDialog);

}  // namespace tallowby
