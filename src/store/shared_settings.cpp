/*
 * Loads and saves the shared test names and headings record with fileio reads and writes at byte
 * offsets, on paths that ProgramFiles supplies. The test names file holds kSubjects fixed-length
 * records back to back, so subject s starts at s * kTestRecordLength. All subjects are read in one
 * go, but each one is written alone. The headings record is decoded and checked by
 * validateHeadings before it is assigned, so a damaged file leaves the headings already held
 * unchanged.
 */
#include "store/shared_settings.h"

#include <span>
#include <vector>

#include "store/file_io.h"
#include "store/records_codec.h"

namespace tallowby {

namespace {

// Returns an empty string when all four list positions hold a value from -1 to 3. Otherwise it
// returns the message for the first bad position, counted from 1.
std::string validateHeadings(const HeadingsRecord& headings) {
    for (int position = 0; position < 4; ++position) {
        const int field = headings.listOrder[position];
        if (field < -1 || field > 3) {
            return "Damaged record: pupil list position " + std::to_string(position + 1) + " names field " +
                   std::to_string(field) + ", which does not exist";
        }
    }
    return {};
}

}  // namespace

void SharedSettings::loadTestNames(const ProgramFiles& files) {
    const std::string path = files.testNamesPath();
    std::vector<uint8_t> bytes(kSubjects * kTestRecordLength);
    fileio::readAt(path, 0, bytes);
    for (int subject = 0; subject < kSubjects; ++subject) {
        testNames[subject] = decodeTestNames(
            std::span<const uint8_t, kTestRecordLength>(bytes.data() + subject * kTestRecordLength, kTestRecordLength));
    }
}

void SharedSettings::saveTestNames(const ProgramFiles& files, int subject) const {
    // at() throws std::out_of_range for a subject outside 0..kSubjects-1 before anything is
    // written. Subject 2 is written at byte 2 * kTestRecordLength.
    fileio::writeAt(files.testNamesPath(), subject * kTestRecordLength, encodeTestNames(testNames.at(subject)));
}

void SharedSettings::loadHeadings(const ProgramFiles& files) {
    const std::string path = files.headingsPath();
    std::vector<uint8_t> bytes(kHeadingsRecordLength);
    fileio::readAt(path, 0, bytes);
    HeadingsRecord loaded = decodeHeadings(std::span<const uint8_t, kHeadingsRecordLength>(bytes.data(), bytes.size()));
    std::string fault = validateHeadings(loaded);
    // The throw comes before the assignment, so a refused record never replaces the headings in
    // memory.
    if (!fault.empty()) throw IoError(kDamagedRecord, fault, path);
    headings = loaded;
}

void SharedSettings::saveHeadings(const ProgramFiles& files) const {
    fileio::writeAt(files.headingsPath(), 0, encodeHeadings(headings));
}

}  // namespace tallowby
