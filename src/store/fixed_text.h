#pragma once
// A fixed-width text field as stored in the data files: exactly N single-byte
// (Windows-1252) characters, left-aligned and padded on the right with spaces.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tallowby {

std::string trimSpaces(std::string_view text);  // leading and trailing spaces removed
std::string_view trimmedView(std::string_view text);  // the same, without a copy

template <std::size_t N>
struct FixedText {
    std::array<char, N> chars;

    FixedText() { chars.fill(' '); }
    explicit FixedText(std::string_view text) { set(text); }

    // Stores text cut to N characters and padded with spaces.
    void set(std::string_view text) {
        chars.fill(' ');
        const std::size_t n = text.size() < N ? text.size() : N;
        for (std::size_t i = 0; i < n; ++i) chars[i] = text[i];
    }
    std::string str() const { return std::string(chars.data(), N); }  // all N characters
    std::string_view view() const { return {chars.data(), N}; }       // the same, without a copy
    std::string trimmed() const { return trimSpaces(std::string_view(chars.data(), N)); }
    static constexpr std::size_t width() { return N; }
    bool operator==(const FixedText&) const = default;
};

}  // namespace tallowby
