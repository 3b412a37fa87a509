#include "store/fixed_text.h"

#include "store/unicode_text.h"

namespace tallowby {

// On the composer's path for every line and heading, so kept to two plain scans.
std::string_view trimmedView(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string trimSpaces(std::string_view text) { return std::string(trimmedView(text)); }

std::string paddedToCharacters(std::string text, std::size_t count) {
    const std::size_t have = characterCount(text);
    if (have < count) text.append(count - have, ' ');
    return text;
}

}  // namespace tallowby
