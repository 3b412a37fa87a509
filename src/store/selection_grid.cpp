/*
 * Converts between a report's grid of chosen comments and the packed selection list kept in a
 * pupil's record, and blanks reports and pupil entries. foldGrid packs each chosen cell into two
 * bytes, and unfoldReport reverses this, rejecting any count or cell outside the grid's bounds
 * with kDamagedRecord. A cell value of 0 means nothing is chosen, so only nonzero cells take list
 * entries.
 */
#include "store/selection_grid.h"

#include <algorithm>

#include "store/file_io.h"

namespace tallowby {

void foldGrid(const SelectionGrid& grid, PupilReports& record, int report) {
    // k counts the entries written so far and becomes the stored selection count.
    int k = 0;
    // Item-major order: when more than 349 cells are chosen, the highest items
    // are the ones left out.
    for (int item = 0; item < kItems; ++item)
        for (int section = 0; section < kSections; ++section)
            for (int subject = 0; subject < kSubjects; ++subject) {
                const uint8_t value = grid[gridIndex(subject, section, item)];
                if (value == 0 || k >= kMaxSelections) continue;
                // The first byte holds subject times 16 plus the comment value, and the second
                // holds item times 8 plus section. For example, subject 2 with value 5 gives 37,
                // and item 3 with section 4 gives 28.
                record.setSelection(report, k, static_cast<uint8_t>(subject * 16 + value),
                                    static_cast<uint8_t>(item * 8 + section));
                ++k;
            }
    record.setSelectionCount(report, static_cast<int16_t>(k));
}

void unfoldReport(const PupilReports& record, int report, SelectionGrid& grid, const std::string& reportStorePath) {
    // The grid is zeroed first so that cells missing from the list read as unchosen. A throw
    // further down leaves the entries before the bad one filled in.
    grid.fill(0);
    const int count = record.selectionCount(report);
    if (count < 0 || count > kMaxSelections) {
        throw IoError(kDamagedRecord,
                      "Damaged record: report " + std::to_string(report + 1) + " claims " + std::to_string(count) +
                          " chosen comments, more than a report can hold",
                      reportStorePath);
    }
    for (int k = 0; k < count; ++k) {
        const uint8_t a = record.selSubjectChoice(report, k);
        const uint8_t b = record.selItemSection(report, k);
        // Decoding 37 and 28 gives back subject 2, value 5, item 3 and section 4. A stored value
        // of 0 passes the check and leaves its cell unchosen.
        const int subject = a / 16, value = a % 16, item = b / 8, section = b % 8;
        // A value above 10 would name a comment that does not exist.
        if (subject >= kSubjects || section >= kSections || item >= kItems || value > kAlternatives) {
            throw IoError(kDamagedRecord,
                          "Damaged record: report " + std::to_string(report + 1) + " entry " + std::to_string(k + 1) +
                              " names a cell or comment that does not exist",
                          reportStorePath);
        }
        grid[gridIndex(subject, section, item)] = static_cast<uint8_t>(value);
    }
}

int chosenCellCount(const SelectionGrid& grid) {
    // This count may exceed kMaxSelections, and foldGrid keeps only the first kMaxSelections of
    // them.
    return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](uint8_t v) { return v != 0; }));
}

void clearReport(PupilReports& record, PupilEntry& pupil, int report) {
    record.setSelectionCount(report, 0);
    record.setNotes(report, "");
    for (int k = 0; k <= kMaxSelections; ++k) record.setSelection(report, k, 0, 0);
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int test = 0; test < kTests; ++test)
            for (int value = 0; value < kTestValues; ++value) record.setTestScore(report, subject, test, value, 0);
    // at() throws std::out_of_range when report lies outside these arrays.
    pupil.reportDates.at(report) = 0.0;
    pupil.reportStages.at(report) = 0;
}

void clearAllReports(PupilReports& record, PupilEntry& pupil) {
    // Every byte of a record belongs to one of its reports: all of them
    // cleared is zeros with blank notes, written in two strokes.
    // The notes follow the eight two-byte selection counts.
    constexpr std::size_t kNotesStart = 2 * kReports;
    record.bytes.fill(0);
    std::fill_n(record.bytes.begin() + kNotesStart, kReports * PupilReports::kNotesWidth, uint8_t{' '});
    // The dates and stages belong to the pupil entry rather than the record's bytes, so they are
    // cleared separately.
    pupil.reportDates.fill(0.0);
    pupil.reportStages.fill(0);
}

void clearPupilEntry(PupilEntry& pupil) {
    pupil.christianName.set("");
    pupil.surname.set("");
    pupil.gender.set("");
    pupil.dateOfBirth = kNoDate;
    pupil.senStage = 0;
    pupil.classIndex = 0;
    pupil.inUse = 0;
}

}  // namespace tallowby
