#pragma once
// The pupils' names are never spelling mistakes: every word of a Christian
// name or surname of a pupil of the open set, in any letter case.
#include <string_view>

#include "app/app_state.h"

namespace tallowby {

bool isPupilNameWord(const AppState& s, std::string_view word);

}  // namespace tallowby
