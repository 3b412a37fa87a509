#pragma once
// The choices of the report on screen spread out over the whole grid, and
// their folding into a report record: at most 349 two-byte entries a report.
#include <array>
#include <cstdint>

#include "store/file_io.h"  // kDamagedRecord
#include "store/records.h"

namespace tallowby {

using SelectionGrid = std::array<uint8_t, kSubjects * kSections * kItems>;  // 0 none, 1..10 alternative
inline constexpr int gridIndex(int subject, int section, int item) { return item + 30 * section + 180 * subject; }

// Folds the grid into report `report` of the record (storeGridInReport).
void foldGrid(const SelectionGrid& grid, PupilReports& record, int report);
// Unfolds report `report` of the record into the grid (showReportInGrid); throws
// IoError(kDamagedRecord) naming reportStorePath when an entry cannot be right.
void unfoldReport(const PupilReports& record, int report, SelectionGrid& grid, const std::string& reportStorePath);

int chosenCellCount(const SelectionGrid& grid);

// Clears report `report` of a record and its date and stage in the pupil entry (clearPupilReport).
void clearReport(PupilReports& record, PupilEntry& pupil, int report);
void clearAllReports(PupilReports& record, PupilEntry& pupil);
void clearPupilEntry(PupilEntry& pupil);

}  // namespace tallowby
