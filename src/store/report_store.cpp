// The report store: one 12200-byte record per pupil slot. The record of the
// pupil on screen sits in reportBuffer; its report on screen is spread out in
// selectionGrid and folded back into at most 349 two-byte entries.
#include "app/report_buffer.h"

#include <algorithm>
#include <stdexcept>

#include "app/main_lists.h"
#include "app/shared_routines.h"
#include "app/data_files.h"

namespace tallowby {

namespace {

// readingFile is set first so that the error which follows names the report store. Because this is
// [[noreturn]], callers go on as if control never comes back.
[[noreturn]] void damagedReportStore(AppState& s, const std::string& fault) {
    s.readingFile = s.set.reportStorePath;
    reportReadError(s, IoError(kDamagedRecord, fault));
}

}  // namespace

void putrepscore(AppState& s) {
    const int report = s.session.currentReport;
    // -1 means no report is on screen, so there is nothing to fold.
    if (report == -1) return;
    int k = 0;
    // Item-major order: when more than 349 cells are chosen, the highest items
    // are the ones left out.
    for (int item = 0; item < kItems; ++item)
        for (int section = 0; section < kSections; ++section)
            for (int subject = 0; subject < kSubjects; ++subject) {
                const uint8_t value = s.session.selectionGrid[gridIndex(subject, section, item)];
                // Empty cells are skipped. Once k reaches 349, every later cell is skipped too,
                // though the loops still run to the end.
                if (value == 0 || k >= kMaxSelections) continue;
                // Subject 2 with choice 5 packs to 37; item 4 with section 3 packs to 35.
                s.session.reportBuffer.setSelection(report, k, static_cast<uint8_t>(subject * 16 + value),
                                            static_cast<uint8_t>(item * 8 + section));
                ++k;
            }
    // The count is written last. Places from k onward keep their old bytes, and readers go only as
    // far as the count.
    s.session.reportBuffer.setSelectionCount(report, static_cast<int16_t>(k));
}

void getrepscore(AppState& s) { unfoldReport(s, s.session.currentReport); }

void unfoldReport(AppState& s, int report) {
    // The grid is cleared first, so any cell with no entry in the record reads as 0.
    s.session.selectionGrid.fill(0);
    const int count = s.session.reportBuffer.selectionCount(report);
    // The count is checked before any entry is read, so a count of 400 or -1 never indexes the
    // arrays.
    if (count < 0 || count > kMaxSelections) {
        damagedReportStore(s, "Damaged record: report " + std::to_string(report + 1) + " claims " +
                                  std::to_string(count) + " chosen comments, more than a report can hold");
    }
    for (int k = 0; k < count; ++k) {
        const uint8_t a = s.session.reportBuffer.selSubjectChoice(report, k);
        const uint8_t b = s.session.reportBuffer.selItemSection(report, k);
        const int subject = a / 16, value = a % 16, item = b / 8, section = b % 8;
        // A value above 10 would name a comment that does not exist.
        if (subject >= kSubjects || section >= kSections || item >= kItems || value > kAlternatives) {
            damagedReportStore(s, "Damaged record: report " + std::to_string(report + 1) + " entry " +
                                      std::to_string(k + 1) + " names a cell or comment that does not exist");
        }
        s.session.selectionGrid[gridIndex(subject, section, item)] = static_cast<uint8_t>(value);
    }
}

int chosenCellCount(const SelectionGrid& grid) {
    return static_cast<int>(std::count_if(grid.begin(), grid.end(), [](uint8_t v) { return v != 0; }));
}

// Full at 349 chosen cells, the most putrepscore will store.
bool reportIsFull(const AppState& s) { return chosenCellCount(s.session.selectionGrid) >= kMaxSelections; }

void clreport(AppState& s, int pupilSlot, int report) {
    PupilReports& buffer = s.session.reportBuffer;
    buffer.setSelectionCount(report, 0);
    buffer.setNotes(report, "");
    // All 350 places are cleared, k = 0..349, one beyond kMaxSelections.
    for (int k = 0; k <= kMaxSelections; ++k) buffer.setSelection(report, k, 0, 0);
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int test = 0; test < kTests; ++test)
            for (int value = 0; value < kTestValues; ++value) buffer.setTestScore(report, subject, test, value, 0);
    // Only memory changes here; nothing is written to file.
    PupilEntry& pupil = s.set.pupilTable.at(pupilSlot);
    pupil.reportDates.at(report) = 0.0;
    pupil.reportStages.at(report) = 0;
}

void clallreports(AppState& s, int pupilSlot) {
    // maxReportIndex is inclusive.
    for (int report = 0; report <= s.session.maxReportIndex; ++report) clreport(s, pupilSlot, report);
}

void clpupil(AppState& s, int pupilSlot) {
    // reportDates and reportStages are left as they are; clallreports clears those.
    PupilEntry& pupil = s.set.pupilTable.at(pupilSlot);
    pupil.christianName.set("");
    pupil.surname.set("");
    pupil.gender.set("");
    pupil.dateOfBirth = kNoDate;
    pupil.senStage = 0;
    pupil.classIndex = 0;
    pupil.inUse = 0;
}

void loadpup(AppState& s, int pupilSlot) { loadpup(s, pupilSlot, s.session.currentReport); }

void loadpup(AppState& s, int pupilSlot, int report) {
    s.readingFile = s.set.reportStorePath;
    fileExistsOrQuit(s, s.set.reportStorePath, true);
    PupilReports record;
    try {
        // The read goes into a local record, which becomes reportBuffer only after the read.
        fileio::readAt(s.set.reportStorePath, static_cast<uint64_t>(pupilSlot) * kReportRecordLength, record.bytes);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
    s.session.reportBuffer = record;
    unfoldReport(s, report);
    // Marked unsaved, so the next savepup writes the buffer back even if nothing changed.
    s.session.reportBufferSaved = false;
    s.readingFile.clear();
}

void writeRecordAt(AppState& s, int pupilSlot) {
    s.savingFile = s.set.reportStorePath;
    try {
        fileio::writeAt(s.set.reportStorePath, static_cast<uint64_t>(pupilSlot) * kReportRecordLength,
                        s.session.reportBuffer.bytes);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    s.session.reportBufferSaved = true;
    s.savingFile.clear();
}

void savepup(AppState& s, int pupilSlot, bool fold) {
    // -1 means no pupil. A buffer already written is not written again.
    if (pupilSlot == -1 || s.session.reportBufferSaved) return;
    // Fold only when the grid holds currentReport of this buffer.
    if (fold) putrepscore(s);
    writeRecordAt(s, pupilSlot);
}

void newpup(AppState& s, int line, bool saveFirst) {
    const int slot = slotOfLine(s.session.lists.pupilEntries.at(line));
    // The line is checked before any session state changes.
    if (slot < 0 || slot > s.set.maxPupilIndex) throw std::out_of_range("pupil list line names no pupil slot");
    s.session.currentPupil = slot;
    // Choosing the same pupil again loads and saves nothing and keeps the current report.
    if (slot != s.session.previousPupil) {
        // The previous pupil's grid is folded and written before loadpup replaces the buffer.
        if (saveFirst && s.session.previousPupil >= 0) savepup(s, s.session.previousPupil, true);
        // Reset before loadpup, so report 0 is the one unfolded into the grid.
        s.session.currentReport = 0;
        loadpup(s, slot);
        newsub(s, false);
    }
    s.session.previousPupil = s.session.currentPupil;
}

}  // namespace tallowby
