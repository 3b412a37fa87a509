#pragma once
// A fixed-width text field as stored in the data files: N bytes, left-aligned
// and padded on the right with spaces, in the form store/stored_text.h
// describes. Its text, in and out, is UTF-8.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "store/stored_text.h"

namespace tallowby {

std::string trimSpaces(std::string_view text);  // leading and trailing spaces removed
std::string_view trimmedView(std::string_view text);  // the same, without a copy
std::string paddedToCharacters(std::string text, std::size_t count);  // spaces added up to count characters

template <std::size_t N>
struct FixedText {
    std::array<char, N> chars;  // the stored bytes

    FixedText() { chars.fill(' '); }
    explicit FixedText(std::string_view text) { set(text); }

    // Stores text cut to what fits and padded with spaces; false when cut.
    bool set(std::string_view text) { return fillField(chars, text); }
    std::string trimmed() const { return trimSpaces(textOfField(chars)); }
    // The text padded with spaces to N characters, for lists set in columns.
    std::string padded() const { return paddedToCharacters(textOfField(chars), N); }
    std::string_view storedBytes() const { return {chars.data(), N}; }
    static constexpr std::size_t width() { return N; }
    static bool fits(std::string_view text) { return fitsField(text, N); }
    bool operator==(const FixedText&) const = default;
};

}  // namespace tallowby
