#pragma once
// The writing aids look at many pupils' stored reports. Only one record is in
// memory at a time, so each is borrowed in turn: the pupil on screen is saved
// first, each record is loaded into the buffer (with the chosen report's
// choices in the grid) and handed to visit, and the pupil on screen is loaded
// again at the end. Slots outside the open set are passed over.
#include <functional>
#include <span>

#include "app/app_state.h"

namespace tallowby {

void visitStoredReports(AppState& s, std::span<const int> pupils, int report,
                        const std::function<void(int pupil)>& visit);

}  // namespace tallowby
