#include "store/stored_text.h"

#include <algorithm>

#include "store/unicode_text.h"

namespace tallowby {

namespace {

// Whether bytes (after the mark) are a text only the UTF-8 form can hold.
bool holdsMarkedUtf8(std::string_view bytes) {
    if (!isWellFormedUtf8(bytes)) return false;
    return !windows1252FromUtf8(bytes).has_value();
}

// The stored bytes for text: the Windows-1252 form when it can be written so,
// else the mark and UTF-8. Cut to width by whole characters.
std::string storedBytes(std::string_view text, std::size_t width, bool& whole) {
    const std::string utf8 = utf8FromUnknownBytes(text);
    const std::string_view cut = firstCharacters(utf8, width);
    if (auto bytes = windows1252FromUtf8(cut)) {
        whole = cut.size() == utf8.size();
        return *bytes;
    }
    const std::string_view fitting = wholeCharactersWithin(utf8, width - 1);
    whole = fitting.size() == utf8.size();
    if (auto bytes = windows1252FromUtf8(fitting)) return *bytes;  // what was cut away was all that needed UTF-8
    return kUtf8FieldMark + std::string(fitting);
}

}  // namespace

std::string textOfField(std::span<const char> field) {
    const std::string_view bytes(field.data(), field.size());
    if (!bytes.empty() && bytes.front() == kUtf8FieldMark) {
        std::string_view rest = bytes.substr(1);
        while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
        if (holdsMarkedUtf8(rest)) return std::string(bytes.substr(1));
    }
    return utf8FromWindows1252(bytes);
}

bool fillField(std::span<char> field, std::string_view text) {
    std::fill(field.begin(), field.end(), ' ');
    if (field.empty()) return text.empty();
    bool whole = true;
    const std::string bytes = storedBytes(text, field.size(), whole);
    std::copy(bytes.begin(), bytes.end(), field.begin());
    return whole;
}

bool fitsField(std::string_view text, std::size_t width) {
    bool whole = true;
    if (width > 0) storedBytes(text, width, whole);
    return width > 0 ? whole : text.empty();
}

std::size_t storedLength(std::string_view text) {
    const std::string utf8 = utf8FromUnknownBytes(text);
    if (auto bytes = windows1252FromUtf8(utf8)) return bytes->size();
    return 1 + utf8.size();
}

}  // namespace tallowby
