/*
 * Changes the case of single-byte Windows-1252 text one byte at a time. It covers ASCII letters,
 * the accented letters at 0xC0..0xFE and the four letters Windows-1252 keeps at 0x8A..0x9F. Every
 * other byte passes through unchanged.
 */
#include "report/text_case.h"

#include <cstdint>

namespace tallowby {

namespace {

char upper(char c) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
    // Lowercase accented letters sit 32 above their capitals, so é 0xE9 becomes É 0xC9. ÷ at 0xF7
    // is not a letter.
    if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);  // à..þ, not ÷
    switch (b) {
        case 0x9A: return static_cast<char>(0x8A);  // š
        case 0x9C: return static_cast<char>(0x8C);  // œ
        case 0x9E: return static_cast<char>(0x8E);  // ž
        case 0xFF: return static_cast<char>(0x9F);  // ÿ
        default: return c;
    }
}

char lower(char c) {
    const auto b = static_cast<uint8_t>(c);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
    // ß at 0xDF lies outside this range and stays as it is, as × at 0xD7 does.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);  // À..Þ, not ×
    switch (b) {
        case 0x8A: return static_cast<char>(0x9A);
        case 0x8C: return static_cast<char>(0x9C);
        case 0x8E: return static_cast<char>(0x9E);
        case 0x9F: return static_cast<char>(0xFF);
        default: return c;
    }
}

}  // namespace

std::string upperCase(std::string_view text) {
    std::string out;
    appendUpperCase(out, text);
    return out;
}

void appendUpperCase(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    out += text;
    // Only the newly appended bytes are converted; what out already held is left unchanged.
    for (std::size_t i = start; i < out.size(); ++i) out[i] = upper(out[i]);
}

std::string lowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

}  // namespace tallowby
