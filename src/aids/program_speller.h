#pragma once
// The speller the window and the batch tool share: the British dictionary,
// the word list in the program folder and the names of the open set's pupils.
#include "aids/speller.h"
#include "app/app_state.h"

namespace tallowby {

// Throws IoError when the word list is there but cannot be read. Without the
// dictionary (Dictionary::british() is null) the speller flags nothing.
Speller programSpeller(const AppState& s);

}  // namespace tallowby
