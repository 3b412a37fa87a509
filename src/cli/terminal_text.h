#pragma once
// The listings a person reads at a terminal (pupils, classes) are printed in
// the terminal's own encoding: the code set of the user's locale (LC_ALL,
// LC_CTYPE, LANG), UTF-8 on today's terminals. A character that code set has
// no form for is printed as "?". That is for the listing only: it is read,
// not stored, and every file the tool writes keeps the whole text.
#include <string>
#include <string_view>

namespace tallowby::cli {

// UTF-8 text in the terminal's code set.
std::string forTerminal(std::string_view utf8);

}  // namespace tallowby::cli
