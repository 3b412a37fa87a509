#include "store/records.h"

namespace tallowby {

int16_t PupilReports::selectionCount(int report) const {
    const std::size_t at = 2 * static_cast<std::size_t>(report);
    return static_cast<int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

void PupilReports::setSelectionCount(int report, int16_t count) {
    const std::size_t at = 2 * static_cast<std::size_t>(report);
    const auto u = static_cast<uint16_t>(count);
    bytes[at] = static_cast<uint8_t>(u & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>(u >> 8);
}

std::string PupilReports::notes(int report) const {
    const std::size_t at = 16 + kNotesWidth * static_cast<std::size_t>(report);
    return std::string(reinterpret_cast<const char*>(bytes.data() + at), kNotesWidth);
}

void PupilReports::setNotes(int report, const std::string& text) {
    const std::size_t at = 16 + kNotesWidth * static_cast<std::size_t>(report);
    for (std::size_t i = 0; i < kNotesWidth; ++i)
        bytes[at + i] = i < text.size() ? static_cast<uint8_t>(text[i]) : uint8_t{' '};
}

}  // namespace tallowby
