#pragma once
// The notes of a report as the Details dialog edits them. The report record
// keeps 298 characters, left-aligned and padded with spaces; the notes box
// shows them without that padding, so a click after the text lands right
// after it, and counts what is left so that nothing typed is ever cut.
#include <string>

namespace tallowby {

// The stored notes without their trailing padding.
std::string notesForEditing(const std::string& stored);

// How many more characters fit (negative when over), for notes as they are
// stored: one byte a character in Windows-1252, a line break being CR LF.
// Notes with a character that code page lacks are stored as UTF-8 after a
// mark, where "ł" takes two bytes and "ễ" three: the count is then of bytes,
// which is what limits them.
int notesRoomLeft(const std::string& notes);

// The label under the notes box: "Characters left: 12".
std::string notesRoomText(int left);
// The same label when a typed or pasted text did not fit and was refused whole:
// how much too long it was, and what is still left.
std::string notesRefusedText(int tooMany, int left);

}  // namespace tallowby
