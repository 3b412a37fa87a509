#pragma once
// What the subject buttons and the grid's keyboard need to know of the
// current report: how many comments each subject holds, and which columns of
// the grid have no comments in the bank at all.
#include <array>

#include "app/app_state.h"

namespace tallowby {

// Comments chosen in each subject of the current report as it stands on
// screen; tests with scores count too. All 0 without a pupil.
std::array<int, kSubjects> choicesPerSubject(const AppState& s);

// A comment column (item 0..24) of `subject` whose item has no texts in the
// comment bank: nothing can be chosen there, so the keyboard passes it by.
// The five test columns are never empty: scores are entered there.
bool emptyColumn(const AppState& s, int subject, int item);

// The column the keyboard reaches from `item` going `step` (-1 or 1) in
// `subject`, passing empty columns; `item` itself when there is none.
int nextUsedColumn(const AppState& s, int subject, int item, int step);

}  // namespace tallowby
