#pragma once
// Putting the pupil into a comment: the placeholder "X" becomes the name or a
// pronoun, and for a girl the masculine pronouns become feminine.
#include <string>

#include "app/app_state.h"

namespace tallowby {

// inserts: the word due for the placeholder (the name, or "he"/"she").
std::string doname(const AppState& s, const std::string& b, const std::string& inserts);
std::string heshe(const AppState& s, const std::string& b);

}  // namespace tallowby
