#pragma once
// The text fields of the data files hold a fixed number of bytes, padded on
// the right with spaces. A text that Windows-1252 can write is stored in
// that code page, one byte a character, exactly as files of the old kind
// hold it (so older copies of the program read it). Any other text is stored
// as the byte ESC (0x1B) followed by its UTF-8, cut by whole characters.
// A field is read as UTF-8 only when it starts with ESC and the rest is
// well-formed UTF-8 holding a character Windows-1252 cannot write; no field
// of the old kind is like that, since its text came from typing, pasting or
// importing, none of which ever puts ESC at the start of a field.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace tallowby {

inline constexpr char kUtf8FieldMark = '\x1B';

// The text of a field as UTF-8, padding included.
std::string textOfField(std::span<const char> field);
// Stores text (UTF-8) in the field, padded with spaces; false when it had to
// be cut to fit. Bytes that are not UTF-8 are taken as Windows-1252.
bool fillField(std::span<char> field, std::string_view text);
// Whether text fits a field of width bytes whole.
bool fitsField(std::string_view text, std::size_t width);
// The bytes text takes stored whole: one a character in Windows-1252, else
// the mark and its UTF-8.
std::size_t storedLength(std::string_view text);

}  // namespace tallowby
