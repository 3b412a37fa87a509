#pragma once
// Upper and lower case of Windows-1252 text, byte by byte: ASCII letters and
// the accented letters of the code page (so "é" becomes "É" in a heading).
#include <string>
#include <string_view>

namespace tallowby {

std::string upperCase(std::string_view text);
void appendUpperCase(std::string& out, std::string_view text);  // without a string of its own
std::string lowerCase(std::string_view text);

}  // namespace tallowby
