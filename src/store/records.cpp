/*
 * Reads and writes the selection counts and notes of a PupilReports record in place in its bytes.
 * Each count is a 16-bit little-endian value at byte 2 × report, and each notes field is 298 bytes
 * from 16 + 298 × report, so the eighth ends at 2400, where the selections begin.
 */
#include "store/records.h"

#include "store/stored_text.h"

namespace tallowby {

int16_t PupilReports::selectionCount(int report) const {
    const std::size_t at = 2 * static_cast<std::size_t>(report);
    // Bytes 0x34, 0x01 give 308; a high byte of 0xFF gives a negative count, which readers must
    // reject.
    return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void PupilReports::setSelectionCount(int report, int16_t count) {
    const std::size_t at = 2 * static_cast<std::size_t>(report);
    const auto u = static_cast<uint16_t>(count);
    bytes[at] = static_cast<uint8_t>(u & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>(u >> 8);
}

std::span<const char> PupilReports::notesField(int report) const {
    const std::size_t at = kNotesStart + kNotesWidth * static_cast<std::size_t>(report);
    return {reinterpret_cast<const char*>(bytes.data() + at), kNotesWidth};
}

std::string PupilReports::notes(int report) const { return textOfField(notesField(report)); }

bool PupilReports::setNotes(int report, std::string_view text) {
    const std::size_t at = kNotesStart + kNotesWidth * static_cast<std::size_t>(report);
    return fillField(std::span<char>(reinterpret_cast<char*>(bytes.data() + at), kNotesWidth), text);
}

}  // namespace tallowby
