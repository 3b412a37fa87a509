/*
 * Turns stored, space-padded notes into editable text, counts the room left against the record's
 * notes width, and builds the labels shown under the notes box.
 */
#include "app/editing/report_notes.h"

#include "store/records.h"
#include "store/stored_text.h"

namespace tallowby {

std::string notesForEditing(const std::string& stored) {
    // Empty notes, or notes of only spaces, give ""; "Good  " becomes "Good".
    const std::size_t end = stored.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : stored.substr(0, end + 1);
}

int notesRoomLeft(const std::string& notes) {
    return static_cast<int>(PupilReports::kNotesWidth) - static_cast<int>(storedLength(notes));
}

std::string notesRoomText(int left) { return "Characters left: " + std::to_string(left); }

std::string notesRefusedText(int tooMany, int left) {
    return "Not added: " + std::to_string(tooMany) + (tooMany == 1 ? " character" : " characters") +
           " too many for the notes. " + notesRoomText(left);
}

}  // namespace tallowby
