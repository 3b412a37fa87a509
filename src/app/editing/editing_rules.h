#pragma once
// Small rules shared by the class, pupil and report dialogs.
#include <optional>
#include <string>

#include "app/app_state.h"

namespace tallowby {

// The SEN stage typed into a stage box: the whole number at the start of the
// text, no number counting as 0. Stages 0..5 are stored; anything else leaves
// the stored stage alone (nullopt).
std::optional<uint8_t> stageFromBox(const std::string& text);

// Today's date by the computer's clock, as a date value.
double todayDate();

}  // namespace tallowby
