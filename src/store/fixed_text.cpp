#include "store/fixed_text.h"

namespace tallowby {

// On the composer's path for every line and heading, so kept to two plain scans.
std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string trimSpaces(std::string_view text) { return std::string(trimmedView(text)); }

}  // namespace tallowby
