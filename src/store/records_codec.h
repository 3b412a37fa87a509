#pragma once
// Field-by-field little-endian encoding of the records. decode* never reads
// outside the given bytes; callers pass exactly one record length.
#include <array>
#include <cstdint>
#include <span>

#include "store/records.h"

namespace tallowby {

std::array<uint8_t, kClassRecordLength> encodeClass(const ClassEntry& entry);
ClassEntry decodeClass(std::span<const uint8_t, kClassRecordLength> bytes);

std::array<uint8_t, kPupilRecordLength> encodePupil(const PupilEntry& entry);
PupilEntry decodePupil(std::span<const uint8_t, kPupilRecordLength> bytes);

std::array<uint8_t, kTestRecordLength> encodeTestNames(const TestNames& names);
TestNames decodeTestNames(std::span<const uint8_t, kTestRecordLength> bytes);

std::array<uint8_t, kHeadingsRecordLength> encodeHeadings(const HeadingsRecord& headings);
HeadingsRecord decodeHeadings(std::span<const uint8_t, kHeadingsRecordLength> bytes);

}  // namespace tallowby
